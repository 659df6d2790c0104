#include <QGuiApplication>
#include <array>
#include <memory>
#include <string>

#include "app/cli/pdf/report_pdf.h"
#include "planning/ui/chart_print_guard.h"
#include "planning/ui/map_report.h"
#include "planning/ui/trip_report.h"

namespace kestro::cli {
namespace {

// Fonts and painting need a GUI application; the command line makes one for the call when the
// process has none, on the off-screen platform unless another is set.
class PaintingApplication {
 public:
  PaintingApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    own_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
  }

 private:
  std::string name_ = "kestro-cli";
  std::array<char*, 2> argv_{name_.data(), nullptr};
  int argc_ = 1;
  std::unique_ptr<QGuiApplication> own_;
};

}  // namespace

bool WriteTripReportPdf(const TripLeg& leg, ChartContext& charts, const std::string& path,
                        UserMessages& messages) {
  const PaintingApplication application;
  WindowlessPrintGuard guard(charts.chart.CurrentChart, charts.model, charts.dataFolder);
  report::PdfFileTarget file(QString::fromStdString(path));
  return PrintTripReport(leg, charts, guard, file, messages).result == report::PrintResult::Printed;
}

bool WriteChartPagePdf(const RasterMap& chart, const std::string& path, UserMessages& messages) {
  const PaintingApplication application;
  report::PdfFileTarget file(QString::fromStdString(path));
  return PrintChartPage(chart, file, messages).result == report::PrintResult::Printed;
}

}  // namespace kestro::cli
