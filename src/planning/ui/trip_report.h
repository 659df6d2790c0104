#pragma once

#include <QImage>
#include <string>

#include "app/report/banded_report.h"
#include "app/report/report_output.h"
#include "charts/prepare_chart_image.h"
#include "common/user_messages.h"
#include "planning/leg_state.h"
#include "planning/trip_panel.h"
#include "planning/ui/chart_print_guard.h"

namespace kestro {

// The trip report: two chart panels a page along the leg, each turned to run down the page with
// the leg figures along its right edge and the chart's name, date and panel number along its
// left.

// The report's bands and elements (ppImage1, ppMinutesLabel, PageLabel), the panel empty.
[[nodiscard]] report::ReportLayout TripReportLayout();

// The leg the main window shows, with the cruise speed and the FROM and TO texts.
[[nodiscard]] TripLeg TripLegOf(const LegState& leg, double cruiseSpeedKt, std::string fromText,
                                std::string toText);

// The panel's picture as printed: the chart in colour with the route (a black line 2 pixels
// wide) and the panel's point (a black filled circle 6 pixels across) drawn in, turned clockwise.
[[nodiscard]] QImage TripPanelPicture(const TripPanel& panel);

// Fills the detail band with a panel (ppDetailBand1BeforeGenerate's printing part).
void FillTripPanel(report::Band& detail, const TripPanel& panel);

// The report's just-in-time data: panel k made (MakeTripPanel, reading its chart) and filled into
// the detail band as it is generated. The picture's size comes from ppImage1.
[[nodiscard]] report::BeforeGenerate TripReportPanels(ChartContext& charts, const TripLeg& leg,
                                                      const TripSegments& segments);

// Print1Click: refuses a leg it cannot print (a cruise speed of 0) with a warning; otherwise asks
// the target for a device and prints one panel per segment boundary. While the panels read
// charts the guard keeps everything else off the chart; afterwards the chart window's view is
// put back, also when the dialog was cancelled or a chart could not be read (which is reported
// as an error).
report::PrintOutcome PrintTripReport(const TripLeg& leg, ChartContext& charts,
                                     ChartPrintGuard& guard, report::ReportTarget& target,
                                     UserMessages& messages);

}  // namespace kestro
