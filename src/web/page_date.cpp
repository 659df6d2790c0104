/*
 * Reads the date forms the fuel tables use. ReadPageDate trims the text and splits it into exactly
 * three parts, first on '/' and then on '-'. Numeric parts must be one to four digits, and a month
 * name goes through MonthFromName. Civil then turns away any day, month and year that IsValidDate
 * refuses. Text that fits none of these forms gives nothing, never an exception.
 */
#include "web/page_date.h"

#include <array>
#include <string>

#include "common/ascii_case.h"
#include "common/number_parse.h"

namespace kestro {
namespace {

[[nodiscard]] bool AllDigits(std::string_view text) noexcept {
  // An empty part is not a number, so text such as "1//2024" fails.
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A whole number of one to four digits, nothing else.
[[nodiscard]] std::optional<int> SmallNumber(std::string_view text) {
  // A limit of four digits keeps ParseInt clear of overflow, and the digit check turns away signs
  // and inner blanks.
  if (text.size() > 4 || !AllDigits(text)) return std::nullopt;
  return ParseInt(text);
}

[[nodiscard]] std::optional<DateTime> Civil(int year, int month, int day) noexcept {
  if (!IsValidDate(year, month, day)) return std::nullopt;
  return EncodeDate(year, month, day);
}

// "Jan", "january", "SEPT" ...: the month's number, from its first three letters when the rest
// of the full name follows them.
[[nodiscard]] std::optional<int> MonthFromName(std::string_view name) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
      "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  const std::string upper = ToUpperAscii(name);
  // Two letters could name more than one month ("MA" fits both March and May), so at least three
  // are needed.
  if (upper.size() < 3) return std::nullopt;
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    // The written name must be a prefix of the full name. "SEP" and "SEPTEM" both give 9, while
    // "SEPX" and "JANUARYX" give nothing.
    if (kMonths[i].starts_with(upper) || (upper == "SEPT" && i == 8)) {
      return static_cast<int>(i) + 1;
    }
  }
  return std::nullopt;
}

// The three parts of a date written with one separator, or nothing when there are not three.
[[nodiscard]] std::optional<std::array<std::string_view, 3>> ThreeParts(std::string_view text,
                                                                        char separator) {
  const std::size_t first = text.find(separator);
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(separator, first + 1);
  // A third separator means four or more parts, so "1/2/3/4" is turned away.
  if (second == std::string_view::npos || text.find(separator, second + 1) != text.npos) {
    return std::nullopt;
  }
  return std::array<std::string_view, 3>{
      text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
}

}  // namespace

std::optional<DateTime> ReadPageDate(std::string_view text) {
  text = Trim(text);
  if (const auto parts = ThreeParts(text, '/')) {
    const auto month = SmallNumber((*parts)[0]);
    const auto day = SmallNumber((*parts)[1]);
    const auto year = SmallNumber((*parts)[2]);
    if (!month || !day || !year) return std::nullopt;
    // A two-digit year is read as 20yy, so a year written "07" gives 2007.
    if ((*parts)[2].size() == 2) return Civil(2000 + *year, *month, *day);
    // Years written with one or three digits are turned away.
    if ((*parts)[2].size() != 4) return std::nullopt;
    return Civil(*year, *month, *day);
  }
  if (const auto parts = ThreeParts(text, '-')) {
    // A first part of four characters marks the yyyy-mm-dd order. Any other length is read as
    // dd-Mon-yyyy.
    if ((*parts)[0].size() == 4) {
      const auto year = SmallNumber((*parts)[0]);
      const auto month = SmallNumber((*parts)[1]);
      const auto day = SmallNumber((*parts)[2]);
      if (!year || !month || !day) return std::nullopt;
      return Civil(*year, *month, *day);
    }
    const auto day = SmallNumber((*parts)[0]);
    const auto month = MonthFromName((*parts)[1]);
    const auto year = SmallNumber((*parts)[2]);
    // The month-name form accepts only a four-digit year.
    if (!day || !month || !year || (*parts)[2].size() != 4) return std::nullopt;
    return Civil(*year, *month, *day);
  }
  return std::nullopt;
}

}  // namespace kestro
