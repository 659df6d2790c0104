/*
 * Writes the trip report and the chart page to PDF files with Qt printing, each call inside its
 * own OffscreenApplication.
 */
#include <string>

#include "app/cli/offscreen_application.h"
#include "app/cli/pdf/report_pdf.h"
#include "planning/ui/chart_print_guard.h"
#include "planning/ui/map_report.h"
#include "planning/ui/trip_report.h"

namespace kestro::cli {

bool WriteTripReportPdf(const TripLeg& leg, ChartContext& charts, const std::string& path,
                        UserMessages& messages) {
  // The application object exists before any painting and lives until the function returns, after
  // the PDF is finished.
  const OffscreenApplication application(OffscreenApplication::Use::Painting);
  WindowlessPrintGuard guard(charts.chart.CurrentChart, charts.model, charts.dataFolder);
  report::PdfFileTarget file(QString::fromStdString(path));
  // Only a Printed result counts as success; any other result returns false.
  return PrintTripReport(leg, charts, guard, file, messages).result == report::PrintResult::Printed;
}

bool WriteChartPagePdf(const RasterMap& chart, const std::string& path, UserMessages& messages) {
  const OffscreenApplication application(OffscreenApplication::Use::Painting);
  report::PdfFileTarget file(QString::fromStdString(path));
  return PrintChartPage(chart, file, messages).result == report::PrintResult::Printed;
}

}  // namespace kestro::cli
