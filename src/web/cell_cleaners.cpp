#include "web/cell_cleaners.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/ascii_case.h"
#include "common/format.h"
#include "common/number_parse.h"
#include "web/html_alt.h"
#include "web/page_date.h"

namespace kestro {
namespace {

constexpr std::string_view::size_type kNone = std::string_view::npos;
// A page's text is read at most this far where the cell holds a single value.
constexpr std::size_t kValueLength = 255;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

[[nodiscard]] std::string Trimmed(std::string_view text) {
  return std::string(Trim(text));
}

// The characters from `from` up to `to`; empty when the range is empty or lies beyond the text.
[[nodiscard]] std::string_view Range(std::string_view text, std::size_t from, std::size_t to) {
  if (from >= to || from >= text.size()) return {};
  return text.substr(from, std::min(to, text.size()) - from);
}

// The amount written right after a "$", blanks before it skipped: digits with at most one
// decimal point (commas between digits are group separators). Nothing when no digit follows.
[[nodiscard]] std::optional<double> AmountAfterDollar(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  std::string number;
  bool point = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == '.' && !point) {
      point = true;
      number += c;
    } else if (c == ',' && !point && !number.empty() && i + 1 < text.size() && text[i + 1] >= '0' &&
               text[i + 1] <= '9') {
      continue;
    } else {
      break;
    }
  }
  if (number.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  return ParseDouble(number);
}

}  // namespace

std::string JoinLineBreaks(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (const char c : text) {
    if (c != '\n') joined += c == '\r' ? ' ' : c;
  }
  ReplaceAll(joined, "  ", " ");
  return joined;
}

std::string CellName(std::string_view text, std::string_view html) {
  // A logo followed by a line break gives a text of a line break alone: that is no name.
  if (std::string name = Trimmed(JoinLineBreaks(text)); !name.empty()) return name;
  const std::string alt = FirstImageAlt(html);
  return Trimmed(JoinLineBreaks(std::string_view(alt).substr(0, kValueLength)));
}

std::string CellContact(std::string_view text) {
  std::string result(text);
  ReplaceAll(result, "\r", ", ");
  ReplaceAll(result, "\n", "");
  ReplaceAll(result, "[web site]", "");
  ReplaceAll(result, "[email]", "");
  return Trimmed(result);
}

std::string CellComment(std::string_view text) {
  std::string result = JoinLineBreaks(text);
  std::size_t tail = result.find("More info about");
  if (tail == kNone) tail = result.find("More info and photos of");
  if (tail != kNone) result.erase(tail);
  if (result.find("o information available") != kNone) return "No info";
  return Trimmed(result);
}

std::string CellPrice(std::string_view text) {
  const std::string joined = JoinLineBreaks(text);
  std::string_view rest(joined);
  const std::size_t first = rest.find('$');
  if (first == kNone) return {};
  rest.remove_prefix(first);
  double lowest = 1000.0;
  while (!rest.empty() && rest.front() == '$') {
    rest.remove_prefix(1);
    if (const std::optional<double> amount = AmountAfterDollar(rest)) {
      if (*amount < lowest) lowest = *amount;
    }
    const std::size_t next = rest.find('$');
    rest = next == kNone ? std::string_view() : rest.substr(next);
  }
  if (lowest >= 1000.0) return {};
  return Format("$%.2f", lowest);
}

FuelCellParts SplitFuelCell(std::string_view cell, DateTime today) {
  std::string text = JoinLineBreaks(cell);
  // The date starts at b: where "Updated" stood, or where "GUARANTEED" stood, replaced by today.
  std::size_t b = kNone;
  if (const std::size_t updated = text.find("Updated"); updated != kNone) {
    text.erase(updated, std::string_view("Updated").size());
    b = updated;
  } else if (const std::size_t guaranteed = text.find("GUARANTEED"); guaranteed != kNone) {
    text.erase(guaranteed);
    text += ' ' + FormatMonthDayYear(today);
    b = guaranteed;
  }
  std::size_t m = text.find("Mogas");
  std::size_t j = text.find("Jet A");
  std::size_t l = text.find("100LL");
  std::size_t c = kNone;
  for (const std::string_view code : {"FS", "AS", "SS", "PS", "RA"}) {
    if ((c = text.find(code)) != kNone) break;
  }
  if (b == kNone) {
    // No date word: the date follows the first fuel label's price.
    b = 4;
    for (const std::size_t label : {m, j, l}) {
      if (label != kNone) {
        b = label + 12;
        break;
      }
    }
  }
  // A missing fuel ends where the next one begins, so its text is empty.
  if (m == kNone) m = b;
  if (j == kNone) j = m;
  if (l == kNone) l = j;
  constexpr std::size_t kLabel = 5;  // "100LL", "Jet A", "Mogas"
  FuelCellParts parts;
  if (c != kNone) parts.service = Trimmed(Range(text, c, c + 2));
  parts.text100LL = Trimmed(Range(text, l + kLabel, j));
  parts.textJetA = Trimmed(Range(text, j + kLabel, m));
  parts.textMogas = Trimmed(Range(text, m + kLabel, b));
  const std::string dateText = Trimmed(Range(text, b, b + kValueLength));
  const std::optional<DateTime> date = ReadPageDate(dateText);
  if (!date) throw PageLayoutError("'" + dateText + "' is not a valid date");
  parts.date = FormatMonthDayYear(*date);
  return parts;
}

}  // namespace kestro
