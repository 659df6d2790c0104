#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "charts/chart_image.h"
#include "charts/prepare_chart_image.h"
#include "planning/trip_report_model.h"

namespace kestro {

// A line of the route on a panel's picture.
struct PanelRouteLine {
  PanelPoint from;
  PanelPoint to;
};

// One panel of the trip report as the engine makes it: the chart around the panel's point, where
// the route and the point go on it, and the two labels. The picture is north up; the report turns
// it to run along the page.
struct TripPanel {
  ChartImage picture;
  bool covered = false;  // a chart covers the panel's point and converts it
  std::optional<PanelRouteLine> route;
  PanelPoint point;  // the panel's point, marked with a filled circle
  std::string minutesLabel;
  std::string pageLabel;
};

// Makes panel k: the chart covering the panel's point becomes current and its window of width x
// height picture pixels around the point is loaded at kTripPanelZoom, which gives a picture of
// (width + 1) x (height + 1). Where no chart covers the point the picture is white of that size
// and the route goes through its centre along the leg at the scale of the chart last on show, so
// the strip still reads continuously. Throws DataError as PrepareChartImage.
[[nodiscard]] TripPanel MakeTripPanel(ChartContext& charts, const TripLeg& leg,
                                      const TripSegments& segments, int panel, std::int32_t width,
                                      std::int32_t height);

}  // namespace kestro
