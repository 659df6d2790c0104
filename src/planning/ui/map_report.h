#pragma once

#include <QWidget>

#include "app/report/banded_report.h"
#include "app/report/report_output.h"
#include "charts/raster_map.h"
#include "common/user_messages.h"

namespace kestro {

// The chart page: the chart window's picture on one page with the chart's name and date. A
// picture wider than tall is turned clockwise to fill the page, its caption turned along the
// right edge (lDateLabel); any other prints upright with the caption at the top left
// (pDateLabel). mirrored says the picture is upside down (dashboard mode turns the display bitmap
// in place); the page shows it the right way up.
[[nodiscard]] report::ReportLayout ChartPageLayout(const RasterMap& chart, bool mirrored);

// PrintChartPage onto a target. Refuses, with a warning, when no chart picture is on show.
report::PrintOutcome PrintChartPage(const RasterMap& chart, bool mirrored,
                                    report::ReportTarget& target, UserMessages& messages);

// The chart window's Print button: the print dialog over parent, then the page. The picture is
// copied before the dialog opens, so nothing that runs while it is open changes the page.
report::PrintOutcome PrintChartPageWithDialog(QWidget* parent, const RasterMap& chart,
                                              bool mirrored, UserMessages& messages);

}  // namespace kestro
