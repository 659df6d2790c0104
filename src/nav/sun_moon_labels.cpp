#include <cmath>

#include "common/format.h"
#include "common/rounding.h"
#include "nav/sun_moon.h"

namespace kestro {
namespace {

// The time from t to an event, or none when the event does not happen.
std::optional<DateTime> Until(std::optional<DateTime> event, DateTime t) {
  if (!event) return std::nullopt;
  return *event - t;
}

// Picks the earlier of two spans; a missing one counts as never.
bool FirstComesFirst(std::optional<DateTime> first, std::optional<DateTime> second) {
  if (!first) return false;
  if (!second) return true;
  return *first < *second;
}

}  // namespace

std::string FormatSpan(DateTime span) {
  // Whole milliseconds first, as a clock would read them, then whole minutes.
  const auto milliseconds = static_cast<long long>(std::llround(span * 86400000.0));
  const long long minutes = milliseconds / 60000;
  const long long hours = (minutes / 60) % 24;
  return Format("%02lld:%02lld", hours, minutes % 60);
}

void FillSunLabels(std::optional<DateTime> m, std::optional<DateTime> e, DateTime t,
                   SkyLabels& labels) {
  // The twilights of t's date: an evening already past belongs to tomorrow when the morning comes
  // later than it, and a morning already past is tomorrow's.
  if (m && e && *e < *m && t > *e) *e += 1;
  if (m && *m < t) *m += 1;
  const std::optional<DateTime> toLight = Until(m, t);
  std::optional<DateTime> toDark = Until(e, t);
  if (toDark && *toDark < 0) *toDark += 1;
  if (!toLight && !toDark) {
    labels.SunTitleLabel = "Sun";
    labels.SunLabel = kNoTime;
  } else if (FirstComesFirst(toLight, toDark)) {
    labels.SunTitleLabel = "Light in";
    labels.SunLabel = FormatSpan(*toLight);
  } else {
    labels.SunTitleLabel = "Dark in";
    labels.SunLabel = FormatSpan(*toDark);
  }
}

void FillMoonLabels(std::optional<DateTime> r, std::optional<DateTime> s, DateTime t,
                    double illuminated, SkyLabels& labels) {
  if (r && s && *s < *r && t > *s) *s += 1;
  if (r && *r < t) *r += 1;
  const std::optional<DateTime> toRise = Until(r, t);
  std::optional<DateTime> toSet = Until(s, t);
  if (toSet && *toSet < 0) *toSet += 1;
  const std::string percent = Format("%d", RoundHalfEvenInt(illuminated * 100));
  if (!toRise && !toSet) {
    labels.MoonTitleLabel = percent + "% full moon";
    labels.MoonLabel = kNoTime;
  } else if (FirstComesFirst(toRise, toSet)) {
    labels.MoonTitleLabel = percent + "% full moonrise in";
    labels.MoonLabel = FormatSpan(*toRise);
  } else {
    labels.MoonTitleLabel = percent + "% full moonset in";
    labels.MoonLabel = FormatSpan(*toSet);
  }
}

}  // namespace kestro
