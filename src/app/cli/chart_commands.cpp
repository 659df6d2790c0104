/*
 * Runs three chart commands: charts lists the data folder's chart files and the images not yet
 * configured, while pixel and position convert between a geographic position and an image point on
 * one chart. The pixel and position commands share RunConversion, which parses the options and the
 * three positional arguments, finds the chart folder, opens the chart by name and then calls a
 * conversion lambda. The lambda returns the output line or nothing. Nothing is reported through
 * ChartConversionMessage and ends in kExitFailed.
 */
#include <array>

#include "app/cli/chart_setup.h"
#include "charts/chart_catalogue.h"
#include "charts/georeference.h"
#include "common/data_error.h"
#include "common/format.h"
#include "common/number_parse.h"

namespace kestro::cli {
namespace {

// All three commands take only these two options; everything else is positional.
constexpr std::array kChartOptions{kSettingsOption, kDataOption};

constexpr std::string_view kChartsDescription =
    "Lists the chart files of the data folder in the order the chart search takes them:\n"
    "NAME, date, bottom, left, top and right bounds and \"calibrated\" or \"not calibrated\",\n"
    "separated by TABs; then each image that has no chart file yet, followed by TAB and\n"
    "\"not configured\".\n";
constexpr std::string_view kPixelDescription =
    "Prints the image column and row (from the top) of the position on the named chart,\n"
    "separated by a TAB.\n";
constexpr std::string_view kPositionDescription =
    "Prints the latitude and longitude (\"%.6f\") of the image column and row (from the top)\n"
    "on the named chart, separated by a TAB.\n";

// The parsed arguments of pixel and position: the chart's name and two numbers.
struct ChartPointArguments {
  std::string name;
  // LAT for pixel, X for position.
  double first = 0;
  // LON for pixel, Y for position.
  double second = 0;
};

// Prints its own usage error and returns nothing, so the caller only has to map nothing to
// kExitUsage. For example, "pixel SEC 40.5" has two positional arguments and fails with "give NAME
// LAT LON".
[[nodiscard]] std::optional<ChartPointArguments> ReadPointArguments(CliContext& context,
                                                                    std::string_view command,
                                                                    const ParsedOptions& options,
                                                                    std::string_view what) {
  const auto& positional = options.Positional();
  if (positional.size() != 3) {
    (void)UsageError(context, command, "give NAME " + std::string(what));
    return std::nullopt;
  }
  // Both numbers are parsed before either is checked, and one message covers both, for example "X
  // Y must be numbers".
  const auto first = ParseDouble(positional[1]);
  const auto second = ParseDouble(positional[2]);
  if (!first || !second) {
    (void)UsageError(context, command, std::string(what) + " must be numbers");
    return std::nullopt;
  }
  return ChartPointArguments{positional[0], *first, *second};
}

// pixel and position: the chart opened by name, then one conversion.
template <typename Convert>
int RunConversion(CliContext& context, std::span<const std::string> arguments,
                  std::string_view command, std::string_view synopsis, std::string_view description,
                  std::string_view what, Convert convert) {
  const ParseOutcome parsed = ParseOptions(arguments, kChartOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {command, synopsis, description, kChartOptions}, parsed)) {
    return *done;
  }
  // The arguments are checked before the chart folder is looked up, so a bad argument fails
  // without touching the data folder.
  const auto point = ReadPointArguments(context, command, parsed.options, what);
  if (!point) return kExitUsage;
  const auto folder = ChartDataFolder(context, command, parsed.options);
  if (!folder) return kExitUsage;
  RasterMap chart;
  ChartFileModel model;
  // Fills chart and model; any status other than kExitSuccess is passed back unchanged.
  if (const int status = OpenChartByName(context, command, *folder, point->name, chart, model);
      status != kExitSuccess) {
    return status;
  }
  const std::optional<std::string> line = convert(chart, point->first, point->second);
  if (!line) {
    context.err << "kestro-cli " << command << ": " << ChartConversionMessage(chart) << "\n";
    return kExitFailed;
  }
  context.out << *line << "\n";
  return kExitSuccess;
}

}  // namespace

int RunChartsCommand(CliContext& context, std::span<const std::string> arguments) {
  constexpr std::string_view kCommand = "charts";
  const ParseOutcome parsed = ParseOptions(arguments, kChartOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, "", kChartsDescription, kChartOptions}, parsed)) {
    return *done;
  }
  // The charts command takes no positional argument at all.
  if (!parsed.options.Positional().empty()) return UsageError(context, kCommand, "no arguments");
  const auto folder = ChartDataFolder(context, kCommand, parsed.options);
  if (!folder) return kExitUsage;
  // A DataError ends the command with kExitFailed before any image without a chart file is listed.
  try {
    for (const ChartFileSummary& chart : ListChartFiles(*folder)) {
      // Each bound is printed with six decimals; for example, 40.5 prints as "40.500000".
      context.out << chart.name << "\t" << FormatMonthDayYear(chart.date) << "\t"
                  << Format("%.6f\t%.6f\t%.6f\t%.6f", chart.latBottom, chart.lonLeft, chart.latTop,
                            chart.lonRight)
                  << "\t" << (chart.calibrated ? "calibrated" : "not calibrated") << "\n";
    }
  } catch (const DataError& failure) {
    context.err << "kestro-cli " << kCommand << ": " << failure.what() << "\n";
    return kExitFailed;
  }
  // These lines come after all chart files, each one an image name followed by TAB and "not
  // configured".
  for (const std::string& image : NonConfiguredCharts(*folder)) {
    context.out << image << "\tnot configured\n";
  }
  return kExitSuccess;
}

int RunPixelCommand(CliContext& context, std::span<const std::string> arguments) {
  return RunConversion(context, arguments, "pixel", "NAME LAT LON", kPixelDescription, "LAT LON",
                       [](const RasterMap& chart, double lat, double lon) {
                         std::optional<std::string> line;
                         // When the chart gives no pixel, line stays empty and RunConversion
                         // reports the failure.
                         if (const auto pixel = LatLonToPixel(chart, lat, lon)) {
                           line = std::to_string(pixel->x) + "\t" + std::to_string(pixel->y);
                         }
                         return line;
                       });
}

int RunPositionCommand(CliContext& context, std::span<const std::string> arguments) {
  return RunConversion(context, arguments, "position", "NAME X Y", kPositionDescription, "X Y",
                       [](const RasterMap& chart, double x, double y) {
                         std::optional<std::string> line;
                         if (const auto position = PixelToLatLon(chart, x, y)) {
                           // Same six-decimal layout as the charts listing, latitude first.
                           line = Format("%.6f\t%.6f", position->lat, position->lon);
                         }
                         return line;
                       });
}

}  // namespace kestro::cli
