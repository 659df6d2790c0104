#include "planning/report_rows.h"

#include <cmath>
#include <limits>

#include "common/format.h"
#include "common/number_parse.h"

namespace kestro {

std::optional<float> ShownPrice(double price100LL) {
  const auto shown = ParseDouble(Format("%.2f", price100LL));
  // A value beyond the float range cannot be carried; it is no price either.
  if (!shown || std::fabs(*shown) > static_cast<double>(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return static_cast<float>(*shown);
}

std::size_t ReportRows::Add(ReportRow row) {
  const std::size_t index = lines_.Add(row.line);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), std::move(row));
  return index;
}

void ReportRows::Clear() noexcept {
  lines_.Clear();
  rows_.clear();
}

}  // namespace kestro
