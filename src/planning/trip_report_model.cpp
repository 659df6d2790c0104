/*
 * Does the trip report's arithmetic: it checks that the leg can be printed, cuts it into equal
 * segments, and derives each panel's route stretch, labels and pixel positions. Panels run from 0
 * to segments.count, with panel k placed k segment lengths from the departure, so the last panel
 * is the arrival.
 */
#include "planning/trip_report_model.h"

#include <cmath>
#include <numbers>

#include "common/format.h"
#include "common/rounding.h"

namespace kestro {

std::optional<std::string> TripReportProblem(const TripLeg& leg) {
  if (!std::isfinite(leg.distanceNM) || leg.distanceNM < 0) {
    return std::string("There is no leg to print: enter FROM and TO first.");
  }
  // Rejecting a non-positive or non-finite speed keeps the divisions by cruise speed in
  // MinutesLabel finite.
  if (!std::isfinite(leg.cruiseSpeedKt) || leg.cruiseSpeedKt <= 0) {
    return std::string(
        "The cruise speed is 0, so the trip report would have no times. Set the Cruise Speed in "
        "Options, then print again.");
  }
  return std::nullopt;
}

TripSegments CutIntoSegments(double legDistanceNM) {
  TripSegments segments;
  while (legDistanceNM / segments.count > kTripSegmentLimitNM) ++segments.count;
  segments.lengthNM = legDistanceNM / segments.count;
  return segments;
}

double PanelPositionNM(const TripSegments& segments, int panel) noexcept {
  return panel * segments.lengthNM;
}

RouteStretch PanelRouteStretch(const TripLeg& leg, const TripSegments& segments,
                               int panel) noexcept {
  const double position = PanelPositionNM(segments, panel);
  const auto half = static_cast<double>(RoundHalfEven(segments.lengthNM / 2));
  RouteStretch stretch;
  stretch.backNM = panel == 0 ? 0 : half;
  // Ahead stops at the destination: with 40 NM segments on a 120 NM leg, half is 20, so panel 2 at
  // 80 NM looks 20 ahead and panel 3 at 120 NM looks 0.
  stretch.aheadNM = half + position >= leg.distanceNM ? leg.distanceNM - position : half;
  return stretch;
}

std::string MinutesLabel(const TripLeg& leg, const TripSegments& segments, int panel) {
  const double position = PanelPositionNM(segments, panel);
  const auto legMinutes = RoundHalfEven(leg.distanceNM / leg.cruiseSpeedKt * 60);
  const auto heading = RoundHalfEvenInt(leg.courseDeg);
  if (panel == 0) {
    return Format("%s - %s    %.1fnm - ETE %lld min - Hdg %.3d", leg.fromText.c_str(),
                  leg.toText.c_str(), leg.distanceNM, static_cast<long long>(legMinutes), heading);
  }
  if (panel == segments.count) {
    return Format("Arrive %s    Hdg %.3d", leg.toText.c_str(), heading);
  }
  // ETA is the rounded leg time minus the rounded flown time, so the two always add up: at 100 kt
  // a 120 NM leg takes 72 min, and at 40 NM FT is 24 and ETA 48.
  const auto minutes = RoundHalfEven(position / leg.cruiseSpeedKt * 60);
  return Format("DT %.1fnm : FT %lld min - DR %.1fnm : ETA %lld min - Hdg %.3d", position,
                static_cast<long long>(minutes), leg.distanceNM - position,
                static_cast<long long>(legMinutes - minutes), heading);
}

std::string PanelPageLabel(const std::string& chartName, DateTime chartDate, bool covered,
                           int panel) {
  if (!covered) return Format("No chart covers this panel - %d", panel + 1);
  return chartName + " - " + FormatMonthDayYear(chartDate) + Format(" - %d", panel + 1);
}

PanelPoint PanelPointOfChartPixel(std::int32_t x, std::int32_t y, std::int32_t centreX,
                                  std::int32_t centreY, std::int32_t width, std::int32_t height,
                                  double zoom) noexcept {
  // The offset from the chart centre is shrunk by the zoom and placed about the panel centre: 100
  // right of centre at zoom 2 on a 400-wide panel gives 50 + 200 = 250.
  return {RoundHalfEvenInt((x - centreX) / zoom) + RoundHalfEvenInt(width / 2.0),
          RoundHalfEvenInt((y - centreY) / zoom) + RoundHalfEvenInt(height / 2.0)};
}

PanelPoint PanelPointWithoutChart(double lat, double lon, double pointLat, double pointLon,
                                  std::int32_t width, std::int32_t height,
                                  double pixelsPerNM) noexcept {
  constexpr double kNMPerDegree = 60.0;
  // One degree of latitude counts as 60 NM, and longitude shrinks by the cosine of the point's
  // latitude. North is subtracted because picture y grows downward.
  const double eastNM =
      (lon - pointLon) * kNMPerDegree * std::cos(pointLat * std::numbers::pi / 180.0);
  const double northNM = (lat - pointLat) * kNMPerDegree;
  return {RoundHalfEvenInt(width / 2.0) + RoundHalfEvenInt(eastNM * pixelsPerNM),
          RoundHalfEvenInt(height / 2.0) - RoundHalfEvenInt(northNM * pixelsPerNM)};
}

}  // namespace kestro
