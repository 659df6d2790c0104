/*
 * Turns raw NASR field values into extract-file text: trimmed single-line strings, reordered
 * dates, printf-formatted numbers, whole feet, degree-minute-second angles and one-letter
 * conditions. ExtractText is the common fallback, so a value that fails a stricter parse is still
 * written as it stands. ParseDms checks every part before building a DmsAngle, which DmsText and
 * SecondsText then print in their two layouts.
 */
#include "nasr/nasr_text.h"

#include <cmath>

#include "common/ascii_case.h"
#include "common/format.h"
#include "common/number_parse.h"
#include "common/rounding.h"

namespace kestro::nasr {
namespace {

[[nodiscard]] bool AllDigits(std::string_view text) noexcept {
  // Empty parts are rejected, so "YYYY//DD" or a cut-off date falls through and stays unchanged.
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string ExtractText(std::string_view value) {
  std::string text(Trim(value));
  for (char& c : text) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

std::string ExtractDate(std::string_view value) {
  std::string text = ExtractText(value);
  const std::string_view v = text;
  if (v.size() == 10 && v[4] == '/' && v[7] == '/' && AllDigits(v.substr(0, 4)) &&
      AllDigits(v.substr(5, 2)) && AllDigits(v.substr(8, 2))) {
    return std::string(v.substr(5, 2)) + "/" + std::string(v.substr(8, 2)) + "/" +
           std::string(v.substr(0, 4));
  }
  if (v.size() == 7 && v[4] == '/' && AllDigits(v.substr(0, 4)) && AllDigits(v.substr(5, 2))) {
    return std::string(v.substr(5, 2)) + "/" + std::string(v.substr(0, 4));
  }
  return text;
}

std::string FormattedNumber(std::string_view value, const char* format) {
  const auto number = ParseDouble(value);
  if (!number) return ExtractText(value);
  return Format(format, *number);
}

std::optional<std::string> WholeFeet(std::string_view value) {
  // Empty input gives an empty string, which is kept apart from nullopt, the result for text that
  // is not a number.
  if (Trim(value).empty()) return std::string();
  const auto number = ParseDouble(value);
  // Magnitudes beyond 1e9 give nothing, just like text that is not a number.
  if (!number || std::fabs(*number) > 1e9) return std::nullopt;
  return std::to_string(RoundHalfEven(*number));
}

std::optional<DmsAngle> ParseDms(std::string_view degrees, std::string_view minutes,
                                 std::string_view seconds, std::string_view hemisphere,
                                 std::string_view signedDecimal, int maxDegrees, char positive,
                                 char negative) {
  const auto d = ParseInt(degrees);
  const auto m = ParseInt(minutes);
  const auto s = ParseDouble(seconds);
  if (!d || !m || !s) return std::nullopt;
  // The negated range test on the seconds also rejects NaN, since any comparison with NaN is
  // false.
  if (*d < 0 || *d > maxDegrees || *m < 0 || *m >= 60 || !(*s >= 0 && *s < 60)) {
    return std::nullopt;
  }
  DmsAngle angle{*d, *m, *s, positive};
  hemisphere = Trim(hemisphere);
  if (hemisphere.empty()) {
    const auto decimal = ParseDouble(signedDecimal);
    if (!decimal) return std::nullopt;
    // Zero or a positive decimal takes the positive letter; only a negative one takes the other
    // letter.
    angle.hemisphere = *decimal < 0 ? negative : positive;
  } else if (hemisphere.size() == 1 && AsciiUpper(hemisphere[0]) == positive) {
    angle.hemisphere = positive;
  } else if (hemisphere.size() == 1 && AsciiUpper(hemisphere[0]) == negative) {
    angle.hemisphere = negative;
  } else {
    return std::nullopt;
  }
  // Each part can be in range while the whole is not: with maxDegrees 90, 90-00-00.5 is 324000.5
  // s, above the 324000 limit, so it is rejected, while 90-00-00 passes.
  if (angle.TotalSeconds() > maxDegrees * 3600.0) return std::nullopt;
  return angle;
}

std::string DmsText(const DmsAngle& angle, bool longitude) {
  // The seconds field is zero-padded to seven characters: degrees 77, minutes 2, seconds 3.5, W
  // gives "077-02-03.5000W" as a longitude.
  return Format(longitude ? "%03d-%02d-%07.4f%c" : "%02d-%02d-%07.4f%c", angle.degrees,
                angle.minutes, angle.seconds, angle.hemisphere);
}

std::string SecondsText(const DmsAngle& angle) {
  // 1° 2' 3.5" N gives 3600 + 120 + 3.5 = "3723.5000N".
  return Format("%.4f%c", angle.TotalSeconds(), angle.hemisphere);
}

std::string ConditionLetter(std::string_view condition) {
  condition = Trim(condition);
  if (condition.empty()) return {};
  // FAILED is tested before the first-letter rule, which would give it F, the letter FAIR already
  // takes.
  if (SameTextFolded(condition, "FAILED")) return "L";
  return std::string(1, AsciiUpper(condition.front()));
}

}  // namespace kestro::nasr
