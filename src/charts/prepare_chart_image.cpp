/*
 * Shows a chart at a position: it selects the chart, converts the position to a pixel, loads the
 * visible window and, only when the chart changed, requeries its airports.
 */
#include "charts/prepare_chart_image.h"

#include "charts/chart_window_loader.h"

namespace kestro {
namespace {

void Say(const ChartContext& context, std::string_view text) {
  // The status callback is optional; without one the messages are dropped.
  if (context.status) context.status(text);
}

}  // namespace

PreparedChart PrepareChartImage(ChartContext& context, std::int32_t h, std::int32_t w, double lat,
                                double lon, double zoom, bool diagramMode) {
  PreparedChart prepared;
  RasterMap& chart = context.chart.CurrentChart;
  prepared.selection =
      SelectChartFor(context.dataFolder, chart, context.model, diagramMode, false, lat, lon);
  // With no chart covering the position, this returns before touching the image.
  if (prepared.selection.result < 0) return prepared;
  prepared.centre = LatLonToPixel(chart, lat, lon);
  // The selection has already happened, but no window loads when the position does not convert.
  if (!prepared.centre) return prepared;
  Say(context, "Loading Map...");
  LoadChartWindow(chart, h, w, prepared.centre->x, prepared.centre->y, zoom, context.dataFolder,
                  context.messages, context.pump);
  // Only result 1 reloads airports, so an unchanged chart keeps its table.
  if (prepared.selection.result == 1) {
    Say(context, "Loading Airports...");
    ChartAirports& airports = context.chart.airports;
    airports.AirportCount =
        QueryAirportsInRect(context.airports, context.fbos, airports.AirportTable, chart.LonLeft,
                            chart.LonRight, chart.LatTop, chart.LatBottom);
  }
  return prepared;
}

}  // namespace kestro
