#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestro::nasr {

// How NASR values become extract-file text.

// A value as an extract field: TAB, CR and LF (which would break the line apart) become blanks,
// and blanks at both ends go.
[[nodiscard]] std::string ExtractText(std::string_view value);

// "YYYY/MM/DD" as "MM/DD/YYYY", "YYYY/MM" as "MM/YYYY"; anything else stays as it is.
[[nodiscard]] std::string ExtractDate(std::string_view value);

// A number written with its decimals as the extract writes it (printf format), or the value as
// it stands when it is not a number; empty stays empty.
[[nodiscard]] std::string FormattedNumber(std::string_view value, const char* format);

// A whole number of feet from a decimal one ("468.3" -> "468", rounding half to even); empty
// stays empty, and anything that is not a number gives nothing.
[[nodiscard]] std::optional<std::string> WholeFeet(std::string_view value);

// A latitude or longitude given as degrees, minutes, seconds and hemisphere letter.
struct DmsAngle {
  int degrees = 0;
  int minutes = 0;
  double seconds = 0;
  char hemisphere = 'N';  // N, S, E or W
  [[nodiscard]] double TotalSeconds() const noexcept {
    return degrees * 3600.0 + minutes * 60.0 + seconds;
  }
};

// Nothing when a part is missing or not a number, out of range (degrees up to maxDegrees,
// minutes and seconds below 60), or the letter is not one of the two allowed. An empty letter is
// taken from the sign of the decimal value when that is a number.
[[nodiscard]] std::optional<DmsAngle> ParseDms(std::string_view degrees, std::string_view minutes,
                                               std::string_view seconds,
                                               std::string_view hemisphere,
                                               std::string_view signedDecimal, int maxDegrees,
                                               char positive, char negative);

// "DD-MM-SS.SSSSH" (three-digit degrees for a longitude) and the seconds "SSSSSS.SSSSH".
[[nodiscard]] std::string DmsText(const DmsAngle& angle, bool longitude);
[[nodiscard]] std::string SecondsText(const DmsAngle& angle);

// The first letter of a condition word: EXCELLENT E, GOOD G, FAIR F, POOR P, FAILED L.
[[nodiscard]] std::string ConditionLetter(std::string_view condition);

}  // namespace kestro::nasr
