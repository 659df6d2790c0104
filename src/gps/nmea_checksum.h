#pragma once

#include <string>
#include <string_view>

namespace kestro {

// The part of a sentence the checksum covers: everything after the first "$" (or, without one,
// after the first "!") and before the first "*" that follows.
[[nodiscard]] std::string_view StripNmeaSentence(std::string_view sentence) noexcept;

// The XOR of the character codes as two upper-case hexadecimal digits.
[[nodiscard]] std::string NmeaChecksumOf(std::string_view stripped);

// The two characters after the first "*" (the first two of the sentence when it has none) equal
// the checksum of the stripped text exactly. An empty stripped text fails.
[[nodiscard]] bool NmeaChecksumPasses(std::string_view sentence);

}  // namespace kestro
