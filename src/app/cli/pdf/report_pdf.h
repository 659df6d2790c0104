#pragma once

#include <string>

#include "charts/prepare_chart_image.h"
#include "charts/raster_map.h"
#include "common/user_messages.h"
#include "planning/trip_report_model.h"

namespace kestro::cli {

// The printed reports written to PDF files without a window. Built with Qt where the program has
// it (the off-screen platform when none is set, so no display is needed); without it every call
// fails and says so. Each returns true when the file was written; otherwise the reason went to
// messages.

// The trip report of the leg, the charts read through charts.
[[nodiscard]] bool WriteTripReportPdf(const TripLeg& leg, ChartContext& charts,
                                      const std::string& path, UserMessages& messages);

// The chart page of the chart's loaded picture.
[[nodiscard]] bool WriteChartPagePdf(const RasterMap& chart, const std::string& path,
                                     UserMessages& messages);

}  // namespace kestro::cli
