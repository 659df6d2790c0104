/*
 * Runs the import-chart subcommand. It first rewrites the arguments so --box may be typed as four
 * words, then parses them and checks the two positional arguments and the box. ImportChart is
 * called with the image and the normalised data folder. On success, PrintResult reports the
 * written files and the calibration on out and any warnings on err; on failure, only the message
 * is printed.
 */
#include <array>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "app/cli/cli_options.h"
#include "app/cli/subcommand.h"
#include "app/settings_apply.h"
#include "chart_import/chart_import.h"
#include "common/format.h"
#include "common/number_parse.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "import-chart";
constexpr std::string_view kSynopsis = "TIF_OR_ZIP DATA_DIR [--name NAME] [--box S W N E]";
constexpr OptionSpec kNameOption{"--name", "NAME", "the chart's name (default: from the image)"};
constexpr OptionSpec kBoxOption{
    "--box", "\"S W N E\"",
    "the chart's limits in degrees, west negative (also as four arguments after --box)"};
constexpr std::array kOptions{kNameOption, kBoxOption};

constexpr std::string_view kDescription =
    "Adds an FAA VFR raster chart (a georeferenced 8-bit palette GeoTIFF, or the zip it comes\n"
    "in) to the data folder, calibrated: NAME.bmp, NAME.htm (the metadata page) and NAME.ini.\n"
    "A sectional \"Seattle SEC.tif\" becomes \"Seattle SEC YYYYMMDD Chart\", a terminal area\n"
    "chart \"Seattle TAC.tif\" becomes \"Seattle TAC YYYYMMDD\" (YYYYMMDD: the edition's\n"
    "beginning date); editions of one chart share their MapConfig.ini section.\n"
    "Without --box the chart box is the largest box on a 0.5 degree grid inside the image;\n"
    "narrow it to the limits printed on the chart with --box.\n";

// "--box S W N E" takes the four numbers as one value or as the value and the next three
// arguments; the options parser sees the one value.
[[nodiscard]] std::vector<std::string> JoinBoxArguments(std::span<const std::string> arguments) {
  std::vector<std::string> joined(arguments.begin(), arguments.end());
  for (std::size_t i = 0; i + 1 < joined.size(); ++i) {
    if (joined[i] != kBoxOption.name) continue;
    std::size_t taken = 0;
    // For example, "--box 47 -123 49 -120" becomes "--box" followed by "47 -123 49 -120". Up to
    // three words after the value are added, and each must parse as a number.
    std::string value = joined[i + 1];
    while (taken < 3 && i + 2 + taken < joined.size() &&
           ParseDouble(joined[i + 2 + taken]).has_value()) {
      value += " " + joined[i + 2 + taken];
      ++taken;
    }
    // With fewer than three numbers following, nothing changes, so a value already given as one
    // quoted word, like "47 -123 49 -120", is left for ParseBox.
    if (taken == 3) {
      joined[i + 1] = value;
      // Erases the three words that are now inside value, at positions i + 2 to i + 4.
      joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(i + 2),
                   joined.begin() + static_cast<std::ptrdiff_t>(i + 5));
    }
  }
  return joined;
}

[[nodiscard]] std::optional<ChartBox> ParseBox(const std::string& text) {
  std::istringstream words(text);
  std::vector<double> numbers;
  std::string word;
  while (words >> word) {
    const auto number = ParseDouble(word);
    // Any word that is not a number, or a count other than four, refuses the whole box. The four
    // numbers are taken in the order typed: south, west, north, east.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  if (numbers.size() != 4) return std::nullopt;
  return ChartBox{numbers[0], numbers[1], numbers[2], numbers[3]};
}

void PrintResult(CliContext& context, const ChartImportResult& result) {
  const RasterMap& chart = result.chart;
  // Written paths go to out first, followed by the chart's name, date, section and calibration
  // numbers. Warnings go to err.
  for (const auto& path : result.written) context.out << "Wrote " << path.string() << "\n";
  context.out << "Chart \"" << result.name << "\", dated " << result.date
              << ", MapConfig.ini section \"" << result.seriesName << "\"\n"
              << Format(
                     "Image %d x %d, Scale %.6f, Rotate %.6f, XLeft %d, YBottom %d, "
                     "XRight %d, YTop %d\n",
                     chart.ImageWidth, chart.ImageHeight, chart.Scale, chart.Rotate, chart.XLeft,
                     chart.YBottom, chart.XRight, chart.YTop)
              << Format("Box: south %.6f, west %.6f, north %.6f, east %.6f\n", result.box.south,
                        result.box.west, result.box.north, result.box.east)
              << Format(
                     "Largest difference from the image's own georeferencing at the box's "
                     "0.5 degree intersections: %.2f pixels\n",
                     result.modelErrorPixels);
  for (const auto& warning : result.warnings) context.err << "warning: " << warning << "\n";
  // boxFromGrid is reported as a warning on err, not as a failure, and the exit status stays
  // success.
  if (result.boxFromGrid) {
    context.err << "warning: the box was worked out as the largest on a 0.5 degree grid inside "
                   "the image. The image includes the sheet's margins, legends and insets, so "
                   "the box can claim positions the chart's main map does not show: import "
                   "again with --box S W N E set to the limits printed on the chart.\n";
  }
}

}  // namespace

int RunImportChartCommand(CliContext& context, std::span<const std::string> arguments) {
  // Joining runs before ParseOptions, since the parser would otherwise take the three extra
  // numbers, negative ones included, as positional arguments and fail the count of two.
  const std::vector<std::string> joined = JoinBoxArguments(arguments);
  const ParseOutcome parsed = ParseOptions(joined, kOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, kSynopsis, kDescription, kOptions}, parsed)) {
    return *done;
  }
  const ParsedOptions& options = parsed.options;
  const std::vector<std::string>& positional = options.Positional();
  if (positional.size() != 2) return UsageError(context, kCommand, "give TIF_OR_ZIP DATA_DIR");
  if (positional[0].empty() || positional[1].empty()) {
    return UsageError(context, kCommand, "an argument is empty");
  }
  ChartImportOptions importOptions;
  importOptions.name = options.Value(kNameOption.name);
  // If --box is given but does not hold four numbers, it is a usage error. Without --box,
  // importOptions.box stays unset.
  if (const auto box = options.Value(kBoxOption.name)) {
    importOptions.box = ParseBox(*box);
    if (!importOptions.box) {
      return UsageError(context, kCommand, "--box takes four numbers: south west north east");
    }
  }
  std::error_code error;
  // Only the image is checked here; the data folder is normalised and handed to ImportChart as
  // given.
  if (!std::filesystem::is_regular_file(positional[0], error)) {
    context.err << "kestro-cli import-chart: " << positional[0] << " does not exist.\n";
    return kExitNotFound;
  }

  const ChartImportResult result =
      ImportChart(positional[0], NormaliseDataFolder(positional[1]), importOptions);
  if (!result.ok) {
    context.err << "kestro-cli import-chart: " << result.message << "\nNothing was written.\n";
    return kExitFailed;
  }
  PrintResult(context, result);
  return kExitSuccess;
}

}  // namespace kestro::cli
