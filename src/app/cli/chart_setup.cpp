/*
 * Turns the arguments of the LAT LON chart commands into a loaded chart picture. ParseChartPicture
 * checks the position, --zoom and --size. ChartDataFolder finds the data folder from --data or the
 * settings file. LoadChartPicture runs the chart preparation with no airports or prices and maps
 * its outcome onto exit statuses. LoadChartPictureOf chains the three in that order, and each
 * failure it handles writes a message to err before returning its status.
 */
#include "app/cli/chart_setup.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/cli/stream_messages.h"
#include "app/cli/trip_setup.h"
#include "app/settings_apply.h"
#include "common/data_error.h"
#include "common/number_parse.h"
#include "common/profile_file.h"

namespace kestro::cli {
namespace {

constexpr std::int32_t kMaxPictureSide = 20000;

// "WxH", each side 1 to 20000.
[[nodiscard]] bool ParseSize(std::string_view text, ChartPicture& picture) {
  // The first x or X splits the text, so "800x600" and "800X600" both give 800 and 600.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  const auto width = ParseInt(text.substr(0, x));
  const auto height = ParseInt(text.substr(x + 1));
  if (!width || !height || *width < 1 || *height < 1 || *width > kMaxPictureSide ||
      *height > kMaxPictureSide) {
    return false;
  }
  // The picture is changed only once both sides pass, so a refused size leaves the default 1280 x
  // 1000 in place.
  picture.width = *width;
  picture.height = *height;
  return true;
}

}  // namespace

std::optional<ChartPicture> ParseChartPicture(CliContext& context, std::string_view command,
                                              const ParsedOptions& options) {
  if (options.Positional().size() != 2) {
    (void)UsageError(context, command, "give LAT LON");
    return std::nullopt;
  }
  ChartPicture picture;
  const auto lat = ParseDouble(options.Positional()[0]);
  const auto lon = ParseDouble(options.Positional()[1]);
  if (!lat || !lon) {
    (void)UsageError(context, command, "LAT and LON must be numbers");
    return std::nullopt;
  }
  picture.lat = *lat;
  picture.lon = *lon;
  // The position is kept as typed, e.g. "47.5 -122.3", so the not-covered message echoes the
  // user's own text rather than a reformatted number.
  picture.position = options.Positional()[0] + " " + options.Positional()[1];
  if (auto text = options.Value(kZoomOption.name)) {
    const auto value = ParseDouble(*text);
    // The test is written as a negation so that NaN, which fails every comparison, is refused too.
    // The range is open at 0.01 and closed at 100.
    if (!value || !(*value > 0.01 && *value <= 100)) {
      (void)UsageError(context, command, "--zoom needs a number above 0.01 and up to 100");
      return std::nullopt;
    }
    picture.zoom = *value;
  }
  if (auto text = options.Value(kSizeOption.name); text && !ParseSize(*text, picture)) {
    (void)UsageError(context, command, "--size needs WxH, each 1 to 20000");
    return std::nullopt;
  }
  return picture;
}

int LoadChartPicture(CliContext& context, std::string_view command, const std::string& dataFolder,
                     const ChartPicture& picture, bool diagramMode, ChartOnShow& chart,
                     ChartPixel& centre) {
  ChartFileModel model;
  AirportDatabase noAirports;
  const FBOPriceFile noPrices;
  StreamMessages messages(context.err);
  // The context gets an empty airport database and an empty price file, and its messages go to
  // err.
  ChartContext charts{chart, model, noAirports, noPrices, dataFolder, &messages, {}, {}};
  PreparedChart prepared;
  try {
    prepared = PrepareChartImage(charts, picture.height, picture.width, picture.lat, picture.lon,
                                 picture.zoom, diagramMode);
  } catch (const DataError& failure) {
    context.err << "kestro-cli " << command << ": " << failure.what() << "\n";
    return kExitFailed;
  }
  // The checks run in this order: no chart selected, then a chart file that did not apply whole,
  // then a position that did not convert. centre is written only after all three pass.
  if (prepared.selection.result < 0) {
    context.err << "kestro-cli " << command << ": no chart covers " << picture.position << "\n";
    return kExitNotFound;
  }
  if (!prepared.selection.apply.whole) {
    context.err << "kestro-cli " << command << ": " << prepared.selection.apply.message << "\n";
    return kExitFailed;
  }
  if (!prepared.centre) {
    context.err << "kestro-cli " << command << ": " << ChartConversionMessage(chart.CurrentChart)
                << "\n";
    return kExitFailed;
  }
  centre = *prepared.centre;
  return kExitSuccess;
}

std::optional<std::string> ChartDataFolder(CliContext& context, std::string_view command,
                                           const ParsedOptions& options) {
  if (auto data = options.Value(kDataOption.name)) {
    // --data is made absolute against the current working folder before it is normalised, whereas
    // a DataPath from the settings is normalised as stored.
    return NormaliseDataFolder(std::filesystem::absolute(*data).string());
  }
  const std::filesystem::path settingsFile = SettingsFileOf(options);
  const ProfileFile settings(settingsFile);
  // An empty DataPath counts as none and leads to the usage error.
  if (auto folder = settings.Find("Options", "DataPath"); folder && !folder->empty()) {
    return NormaliseDataFolder(*folder);
  }
  (void)UsageError(context, command, NoDataFolderMessage(settingsFile));
  return std::nullopt;
}

int OpenChartByName(CliContext& context, std::string_view command, const std::string& dataFolder,
                    const std::string& name, RasterMap& chart, ChartFileModel& model) {
  std::error_code error;
  // The error_code overload keeps filesystem errors from throwing, and any such error also reads
  // as not found.
  if (!std::filesystem::is_regular_file(ChartFilePath(dataFolder, name, ".ini"), error)) {
    context.err << "kestro-cli " << command << ": chart " << name << " not found in " << dataFolder
                << "\n";
    return kExitNotFound;
  }
  // ResetChart runs before the model names the file, and ApplyChartFile then loads the chart from
  // the data folder under that name.
  ResetChart(chart);
  model[ChartKey::MapFileName] = name;
  const ChartApplyResult applied = ApplyChartFile(dataFolder, model, chart);
  if (!applied.whole) {
    context.err << "kestro-cli " << command << ": " << applied.message << "\n";
    return kExitFailed;
  }
  return kExitSuccess;
}

int LoadChartPictureOf(CliContext& context, std::string_view command, const ParsedOptions& options,
                       bool diagramMode, ChartOnShow& chart, ChartPixel& centre) {
  const auto picture = ParseChartPicture(context, command, options);
  if (!picture) return kExitUsage;
  const auto folder = ChartDataFolder(context, command, options);
  if (!folder) return kExitUsage;
  return LoadChartPicture(context, command, *folder, *picture, diagramMode, chart, centre);
}

int ImageNotLoaded(CliContext& context, std::string_view command, const RasterMap& chart) {
  context.err << "kestro-cli " << command << ": the image of " << chart.FileName
              << " failed to load\n";
  return kExitFailed;
}

}  // namespace kestro::cli
