/*
 * Used where the program is built without Qt: both PDF writers ignore their inputs, put the same
 * error into messages and return false, so every call fails.
 */
#include "app/cli/pdf/report_pdf.h"

namespace kestro::cli {
namespace {

constexpr const char* kNoQt = "this kestro-cli was built without Qt and cannot write PDF files";

}  // namespace

bool WriteTripReportPdf(const TripLeg& /*leg*/, ChartContext& /*charts*/,
                        const std::string& /*path*/, UserMessages& messages) {
  messages.Error(kNoQt);
  return false;
}

bool WriteChartPagePdf(const RasterMap& /*chart*/, const std::string& /*path*/,
                       UserMessages& messages) {
  messages.Error(kNoQt);
  return false;
}

}  // namespace kestro::cli
