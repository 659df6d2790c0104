/*
 * Runs the chartpage subcommand. After option parsing it requires a non-empty --pdf value, then
 * loads the chart picture at LAT LON in ordinary (non-diagram) mode through LoadChartPictureOf.
 * The loaded chart goes to WriteChartPagePdf, whose messages are sent to err.
 */
#include <array>

#include "app/cli/chart_setup.h"
#include "app/cli/pdf/report_pdf.h"
#include "app/cli/stream_messages.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "chartpage";
constexpr OptionSpec kPdfOption{"--pdf", "FILE", "the PDF file to write (required)"};
constexpr std::array kOptions{kSettingsOption, kDataOption, kZoomOption, kSizeOption, kPdfOption};
constexpr std::string_view kDescription =
    "Loads the chart window's picture at the position as the chart command does and writes its\n"
    "chart page to a PDF file, as the chart window's Print button prints it: a picture wider than\n"
    "tall turned to fill the page, the chart's name and date beside it. Needs no display.\n";

}  // namespace

int RunChartPageCommand(CliContext& context, std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, "LAT LON", kDescription, kOptions}, parsed)) {
    return *done;
  }
  const ParsedOptions& options = parsed.options;
  const auto pdf = options.Value(kPdfOption.name);
  // This is checked before any chart work, so a missing or empty --pdf value (as in "--pdf=")
  // fails as a usage error without reading the data folder.
  if (!pdf || pdf->empty()) return UsageError(context, kCommand, "give --pdf FILE");
  ChartOnShow chart;
  ChartPixel centre;
  if (const int status = LoadChartPictureOf(context, kCommand, options, false, chart, centre);
      status != kExitSuccess) {
    return status;
  }
  if (!chart.CurrentChart.Loaded) return ImageNotLoaded(context, kCommand, chart.CurrentChart);
  StreamMessages messages(context.err);
  // The writer reports only success or failure; its details reach err through StreamMessages.
  return WriteChartPagePdf(chart.CurrentChart, *pdf, messages) ? kExitSuccess : kExitFailed;
}

}  // namespace kestro::cli
