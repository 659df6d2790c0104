#pragma once

#include <optional>
#include <string_view>

#include "common/date_time.h"

namespace kestro {

// Readers of the values inside sentence fields. Numbers use "." as the decimal point; nothing
// means the field does not convert, which ends a decoder with failure.

[[nodiscard]] std::optional<double> ReadNmeaNumber(std::string_view field) noexcept;
[[nodiscard]] std::optional<int> ReadNmeaInteger(std::string_view field) noexcept;

// Degrees and decimal minutes (ddmm.mmmm, dddmm.mmmm): the degrees are the characters before
// the two that precede the first ".", the minutes up to 10 characters from there. 4916.45 reads
// as 49.274166... A field without "." or without degree digits does not convert.
[[nodiscard]] std::optional<double> ReadNmeaCoordinate(std::string_view field) noexcept;

// The date-time of a date field (ddmmyy, the year in 2000-2099) and a time field (hhmmss,
// a fraction of a second ignored); -1 when any part is not a number or the date or time is
// impossible. That is no failure.
[[nodiscard]] DateTime ReadNmeaDateTime(std::string_view date, std::string_view time) noexcept;

}  // namespace kestro
