#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sorted_text_list.h"

namespace kestro {

// One line of the route or fuel report with the values it was made from, so that the commands on
// a line and the fuel-stop planner never read them back out of its text.
struct ReportRow {
  std::string line;
  std::string identifier;
  // Fuel report: the 100LL price as the line shows it, with two decimals; nothing in a route
  // report, or when the shown text is no number.
  std::optional<float> price100LL;
};

// The 100LL price as a fuel report line shows it ("%.2f"), in single precision as the planner
// carries prices; nothing when that text is not a number.
[[nodiscard]] std::optional<float> ShownPrice(double price100LL);

// The rows of a report in the order of their lines (the order of Kestro's sorted lists).
class ReportRows {
 public:
  // Inserts the row at the sorted place of its line and returns that place.
  std::size_t Add(ReportRow row);
  [[nodiscard]] bool ContainsLine(std::string_view line) const noexcept {
    return lines_.ContainsExact(line);
  }
  [[nodiscard]] long IndexOfLine(std::string_view line) const noexcept {
    return lines_.IndexOfExact(line);
  }
  void Clear() noexcept;
  [[nodiscard]] std::size_t size() const noexcept { return rows_.size(); }
  [[nodiscard]] bool empty() const noexcept { return rows_.empty(); }
  [[nodiscard]] const ReportRow& operator[](std::size_t index) const { return rows_[index]; }
  [[nodiscard]] const std::vector<ReportRow>& rows() const noexcept { return rows_; }
  [[nodiscard]] const std::vector<std::string>& lines() const noexcept { return lines_.lines(); }

 private:
  SortedTextList lines_;
  std::vector<ReportRow> rows_;
};

}  // namespace kestro
