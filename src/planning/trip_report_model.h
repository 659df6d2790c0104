#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/date_time.h"

namespace kestro {

// The trip report prints the leg as a strip of chart panels. The leg is cut into n equal segments
// of at most 25 NM; one panel shows each segment boundary, from the departure (panel 0) to the
// destination (panel n), with the route drawn through its centre.

inline constexpr double kTripSegmentLimitNM = 25.0;
// Chart pixels per picture pixel of a panel.
inline constexpr double kTripPanelZoom = 2.0;

// What the report prints of the leg.
struct TripLeg {
  double fromLat = 0;
  double fromLon = 0;
  double courseDeg = 0;  // initial true course, the heading every panel shows
  double distanceNM = 0;
  double cruiseSpeedKt = 0;
  std::string fromText;  // FROM and TO as typed
  std::string toText;
};

// Why the leg cannot be printed, or nothing. A cruise speed of 0 (or less) would leave every
// minute figure undefined, so the report refuses it rather than print nonsense.
[[nodiscard]] std::optional<std::string> TripReportProblem(const TripLeg& leg);

struct TripSegments {
  int count = 1;        // n: grows from 1 while the distance / n is above 25 NM
  double lengthNM = 0;  // distance / n
  [[nodiscard]] int PanelCount() const noexcept { return count + 1; }
};
[[nodiscard]] TripSegments CutIntoSegments(double legDistanceNM);

// The distance from the departure of panel k: k segment lengths.
[[nodiscard]] double PanelPositionNM(const TripSegments& segments, int panel) noexcept;

// The stretch of the route a panel draws: from backNM behind its point to aheadNM ahead. Half a
// segment (rounded) each way, nothing back on the first panel and no further than the
// destination ahead.
struct RouteStretch {
  double backNM = 0;
  double aheadNM = 0;
};
[[nodiscard]] RouteStretch PanelRouteStretch(const TripLeg& leg, const TripSegments& segments,
                                             int panel) noexcept;

// The leg figures of panel k, in one of three forms: the whole leg on the first panel, "Arrive"
// on the last (found by its index: its distance may differ from the leg's in the last bit), the
// distances and minutes travelled and remaining on the others. Needs a cruise speed above 0.
[[nodiscard]] std::string MinutesLabel(const TripLeg& leg, const TripSegments& segments, int panel);

// The chart's name and date and the panel number (from 1), or, on a panel no chart covers, a
// text that says so with the panel number.
[[nodiscard]] std::string PanelPageLabel(const std::string& chartName, DateTime chartDate,
                                         bool covered, int panel);

// A point of a panel's picture, column and row from the upper-left corner.
struct PanelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const PanelPoint&) const = default;
};

// Where chart pixel (x, y) lies on a picture of width x height showing the chart around chart
// pixel (centreX, centreY) at the zoom: Round((x - centreX) / zoom) + Round(width / 2), and so
// for y. Rounding is half to even.
[[nodiscard]] PanelPoint PanelPointOfChartPixel(std::int32_t x, std::int32_t y,
                                                std::int32_t centreX, std::int32_t centreY,
                                                std::int32_t width, std::int32_t height,
                                                double zoom) noexcept;

// On a panel no chart covers, where a position lies relative to the panel's point at the
// picture's centre: north up, at pixelsPerNM picture pixels per nautical mile, on a local flat
// projection around the panel's point (which keeps the route's direction there).
[[nodiscard]] PanelPoint PanelPointWithoutChart(double lat, double lon, double pointLat,
                                                double pointLon, std::int32_t width,
                                                std::int32_t height, double pixelsPerNM) noexcept;

}  // namespace kestro
