/*
 * Builds one trip-report panel. It finds the panel's point on the leg and the stretch of route
 * around it, and makes the chart covering that point current. It then places the point and the
 * route line either in that chart's pixels or, where no chart covers the point, on a blank picture
 * using a flat approximation at the last chart's scale.
 */
#include "planning/trip_panel.h"

#include "charts/georeference.h"
#include "geo/geodesy.h"
#include "geo/units.h"

namespace kestro {
namespace {

[[nodiscard]] GeoPoint RoutePointAt(const TripLeg& leg, double distanceNM) {
  // Follows the leg's course from its FROM end; the distance in nautical miles is converted to
  // metres for the geodesy call.
  return PointAtCourseDistance(leg.fromLat, leg.fromLon, leg.courseDeg, distanceNM * MetresPerNM);
}

// Picture pixels per nautical mile of the chart on show, or of a sectional chart when the chart
// on show has no usable scale.
[[nodiscard]] double PixelsPerNM(const RasterMap& chart) {
  // A chart with no positive scale falls back to the scale a default RasterMap carries.
  const double scale = chart.Scale > 0 ? chart.Scale : RasterMap{}.Scale;
  return scale * MetresPerNM / kTripPanelZoom;
}

void DrawRouteOnChart(TripPanel& panel, const RasterMap& chart, const ChartPixel& centre,
                      const GeoPoint& start, const GeoPoint& end) {
  const ChartImage& picture = panel.picture;
  const auto place = [&](const ChartPixel& pixel) {
    return PanelPointOfChartPixel(pixel.x, pixel.y, centre.x, centre.y, picture.width,
                                  picture.height, kTripPanelZoom);
  };
  panel.point = place(centre);
  const auto from = LatLonToPixel(chart, start.lat, start.lon);
  const auto to = LatLonToPixel(chart, end.lat, end.lon);
  // The route line is set only when both ends convert to chart pixels; otherwise the panel shows
  // just its point.
  if (from && to) panel.route = PanelRouteLine{place(*from), place(*to)};
}

void DrawRouteWithoutChart(TripPanel& panel, const RasterMap& lastChart, const GeoPoint& point,
                           const GeoPoint& start, const GeoPoint& end) {
  const ChartImage& picture = panel.picture;
  const double pixelsPerNM = PixelsPerNM(lastChart);
  const auto place = [&](const GeoPoint& at) {
    return PanelPointWithoutChart(at.lat, at.lon, point.lat, point.lon, picture.width,
                                  picture.height, pixelsPerNM);
  };
  panel.point = place(point);
  panel.route = PanelRouteLine{place(start), place(end)};
}

}  // namespace

TripPanel MakeTripPanel(ChartContext& charts, const TripLeg& leg, const TripSegments& segments,
                        int panel, std::int32_t width, std::int32_t height) {
  TripPanel made;
  made.minutesLabel = MinutesLabel(leg, segments, panel);
  const double position = PanelPositionNM(segments, panel);
  const RouteStretch stretch = PanelRouteStretch(leg, segments, panel);
  const GeoPoint point = RoutePointAt(leg, position);
  const GeoPoint start = RoutePointAt(leg, position - stretch.backNM);
  const GeoPoint end = RoutePointAt(leg, position + stretch.aheadNM);

  const PreparedChart prepared =
      PrepareChartImage(charts, height, width, point.lat, point.lon, kTripPanelZoom, false);
  const RasterMap& chart = charts.chart.CurrentChart;
  made.covered = prepared.selection.result >= 0 && prepared.centre.has_value();
  if (made.covered) {
    made.picture = chart.Bitmap;
    DrawRouteOnChart(made, chart, *prepared.centre, start, end);
  } else {
    // This is one pixel wider and taller than requested, matching the size a loaded chart window
    // gives.
    made.picture.Resize(width + 1, height + 1);
    DrawRouteWithoutChart(made, chart, point, start, end);
  }
  made.pageLabel = PanelPageLabel(chart.FileName, chart.ChartDate, made.covered, panel);
  return made;
}

}  // namespace kestro
