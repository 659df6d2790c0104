#include <array>
#include <fstream>

#include "app/cli/chart_setup.h"
#include "app/cli/png/png_writer.h"
#include "app/cli/stream_messages.h"
#include "charts/chart_image_bmp.h"
#include "charts/prepare_chart_image.h"
#include "common/ascii_case.h"
#include "common/data_error.h"
#include "common/number_parse.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "chart";
constexpr OptionSpec kDiagramsOption{"--diagrams", "", "airport-diagram mode"};
constexpr OptionSpec kZoomOption{"--zoom", "Z",
                                 "chart pixels per screen pixel (default 1.416667, the window's)"};
constexpr OptionSpec kSizeOption{"--size", "WxH", "picture size in screen pixels (1280x1000)"};
constexpr OptionSpec kOutOption{"--out", "FILE", "write the picture as .bmp (8-bit) or .png"};
constexpr std::array kOptions{kSettingsOption, kDataOption, kDiagramsOption,
                              kZoomOption,     kSizeOption, kOutOption};
constexpr std::string_view kDescription =
    "Selects the chart for the position as the chart window does, loads the window of W x H\n"
    "screen pixels centred on it and prints \"chart<TAB>NAME\" and \"pixel<TAB>X<TAB>Y\" (the\n"
    "centre pixel). With --out it writes the picture, (W + 1) x (H + 1) as the reader makes it.\n"
    "Exit status 1 when no chart covers the position.\n";

// The chart window's start: ZoomTrack in the middle of its eight steps.
constexpr double kDefaultZoom = 1.0 + 2.5 / 6.0;
constexpr std::int32_t kMaxPictureSide = 20000;

struct PictureSize {
  std::int32_t width = 1280;
  std::int32_t height = 1000;
};

[[nodiscard]] std::optional<PictureSize> ParseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = ParseInt(text.substr(0, x));
  const auto height = ParseInt(text.substr(x + 1));
  if (!width || !height || *width < 1 || *height < 1 || *width > kMaxPictureSide ||
      *height > kMaxPictureSide) {
    return std::nullopt;
  }
  return PictureSize{*width, *height};
}

[[nodiscard]] bool EndsWithFolded(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && SameTextFolded(text.substr(text.size() - end.size()), end);
}

[[nodiscard]] std::string WritePicture(const ChartImage& image, const std::string& path) {
  if (EndsWithFolded(path, ".png")) return WriteChartImagePng(image, path);
  if (!EndsWithFolded(path, ".bmp")) return "the picture's name must end in .bmp or .png";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = EncodeChartImageBmp(image);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return "cannot write " + path;
  return {};
}

}  // namespace

int RunChartImageCommand(CliContext& context, std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, "LAT LON", kDescription, kOptions}, parsed)) {
    return *done;
  }
  const ParsedOptions& options = parsed.options;
  if (options.Positional().size() != 2) return UsageError(context, kCommand, "give LAT LON");
  const auto lat = ParseDouble(options.Positional()[0]);
  const auto lon = ParseDouble(options.Positional()[1]);
  if (!lat || !lon) return UsageError(context, kCommand, "LAT and LON must be numbers");
  double zoom = kDefaultZoom;
  if (auto text = options.Value(kZoomOption.name)) {
    const auto value = ParseDouble(*text);
    if (!value || !(*value > 0.01 && *value <= 100)) {
      return UsageError(context, kCommand, "--zoom needs a number above 0.01 and up to 100");
    }
    zoom = *value;
  }
  PictureSize size;
  if (auto text = options.Value(kSizeOption.name)) {
    const auto value = ParseSize(*text);
    if (!value) return UsageError(context, kCommand, "--size needs WxH, each 1 to 20000");
    size = *value;
  }
  const auto folder = ChartDataFolder(context, kCommand, options);
  if (!folder) return kExitUsage;

  ChartOnShow chart;
  ChartFileModel model;
  AirportDatabase noAirports;
  const FBOPriceFile noPrices;
  StreamMessages messages(context.err);
  ChartContext charts{chart, model, noAirports, noPrices, *folder, &messages, {}, {}};
  PreparedChart prepared;
  try {
    prepared = PrepareChartImage(charts, size.height, size.width, *lat, *lon, zoom,
                                 options.Has(kDiagramsOption.name));
  } catch (const DataError& failure) {
    context.err << "kestro-cli " << kCommand << ": " << failure.what() << "\n";
    return kExitFailed;
  }
  if (prepared.selection.result < 0) {
    context.err << "kestro-cli " << kCommand << ": no chart covers " << options.Positional()[0]
                << " " << options.Positional()[1] << "\n";
    return kExitNotFound;
  }
  if (!prepared.selection.apply.whole) {
    context.err << "kestro-cli " << kCommand << ": " << prepared.selection.apply.message << "\n";
    return kExitFailed;
  }
  const RasterMap& current = chart.CurrentChart;
  if (!prepared.centre) {
    context.err << "kestro-cli " << kCommand << ": " << ChartConversionMessage(current) << "\n";
    return kExitFailed;
  }
  context.out << "chart\t" << current.FileName << "\n"
              << "pixel\t" << prepared.centre->x << "\t" << prepared.centre->y << "\n";
  if (!current.Loaded) {
    context.err << "kestro-cli " << kCommand << ": the image of " << current.FileName
                << " failed to load\n";
    return kExitFailed;
  }
  if (auto out = options.Value(kOutOption.name)) {
    if (const std::string failure = WritePicture(current.Bitmap, *out); !failure.empty()) {
      context.err << "kestro-cli " << kCommand << ": " << failure << "\n";
      return kExitFailed;
    }
  }
  return kExitSuccess;
}

}  // namespace kestro::cli
