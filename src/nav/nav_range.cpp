#include "nav/nav_range.h"

#include <cmath>

#include "common/format.h"
#include "common/rounding.h"

namespace kestro {

double ZoomNavRange(double range, int direction) noexcept {
  const double d = direction <= 0 ? -1 : 1;
  // Repeated steps of 0.2 do not add up exactly; the comparisons allow for that.
  constexpr double kSlack = 1e-9;
  double step = 1;
  if (range > 5 + kSlack || (std::fabs(range - 5) <= kSlack && d > 0)) {
    step = 5;
  } else if (range < 1 - kSlack || (std::fabs(range - 1) <= kSlack && d < 0)) {
    step = 0.2;
  }
  double next = range + d * step;
  if (next <= kNavRangeMin + kSlack) next = kNavRangeMin;
  if (next >= kNavRangeMax - kSlack) next = kNavRangeMax;
  if (next > 1 + kSlack) next = std::trunc(next + kSlack);
  // Below 1 the range stays on the 0.2 grid rather than collecting rounding errors.
  if (next < 1 + kSlack) next = std::round(next * 5) / 5;
  return next;
}

std::string NavScaleText(double range) {
  if (range >= 1) return Format("%d", RoundHalfEvenInt(range));
  return Format("%.1f", range);
}

int NavPlacementRange(double range) noexcept {
  const int whole = RoundHalfEvenInt(range);
  return whole == 0 ? 1 : whole;
}

}  // namespace kestro
