#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kestro {

// The comma-separated fields of a sentence, field 0 being its identifier without the "$"
// ("GPRMC"). Fields the sentence does not have are empty.
inline constexpr std::size_t kNmeaFieldCount = 21;
using TDataArray = std::array<std::string, kNmeaFieldCount>;

// Splits the stripped sentence (see StripNmeaSentence) at every comma; empty fields keep their
// place and a trailing comma gives an empty last field. A sentence with more than 21 fields keeps
// its first 21 and drops the rest: no sentence this program decodes has that many, and long
// sentences of other kinds stay accepted, as receivers send them.
[[nodiscard]] TDataArray SplitNmeaFields(std::string_view sentence);

}  // namespace kestro
