#pragma once

#include <QWidget>

#include "app/report/banded_report.h"
#include "app/report/report_output.h"
#include "charts/raster_map.h"
#include "common/user_messages.h"

namespace kestro {

// The chart page: the chart on show on one page with its name and date. A picture wider than tall
// is turned clockwise to fill the page, its caption turned along the right edge (lDateLabel); any
// other prints upright with the caption at the top left (pDateLabel). The page shows the chart's
// display bitmap, which stays the right way up in dashboard mode (only the window's picture is
// shown upside down), never that picture.
[[nodiscard]] report::ReportLayout ChartPageLayout(const RasterMap& chart);

// PrintChartPage onto a target. Refuses, with a warning, when no chart picture is on show.
report::PrintOutcome PrintChartPage(const RasterMap& chart, report::ReportTarget& target,
                                    UserMessages& messages);

// The chart window's Print button: the print dialog over parent, then the page. The picture is
// copied before the dialog opens, so nothing that runs while it is open changes the page.
report::PrintOutcome PrintChartPageWithDialog(QWidget* parent, const RasterMap& chart,
                                              UserMessages& messages);

}  // namespace kestro
