#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "charts/chart_catalogue.h"
#include "charts/chart_file.h"
#include "charts/georeference.h"
#include "charts/raster_map.h"
#include "common/event_pump.h"
#include "common/user_messages.h"
#include "data/airport_database.h"
#include "data/fbo_file.h"

namespace kestro {

// What PrepareChartImage did.
struct PreparedChart {
  ChartSelection selection;          // result -1: no chart covers the position, nothing changed
  std::optional<ChartPixel> centre;  // the position's pixel; nothing when it cannot convert
};

// The chart and the program's data that showing a chart at a position works on.
struct ChartContext {
  ChartOnShow& chart;
  ChartFileModel& model;
  AirportDatabase& airports;
  const FBOPriceFile& fbos;
  const std::string& dataFolder;
  UserMessages* messages = nullptr;
  EventPump pump;
  std::function<void(std::string_view)> status;  // "Loading Map...", "Loading Airports..."
};

// Makes the chart for the position current and loads its window of w x h screen pixels centred
// on the position at zoom; when the chart changed, reloads its airports (the box of its bounds).
// Throws DataError from the chart search or the airport query.
PreparedChart PrepareChartImage(ChartContext& context, std::int32_t h, std::int32_t w, double lat,
                                double lon, double zoom, bool diagramMode);

}  // namespace kestro
