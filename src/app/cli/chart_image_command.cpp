/*
 * Runs the chart subcommand. LoadChartPictureOf selects the chart and loads the picture around LAT
 * LON, and the chart name and centre pixel are then printed on out. With --out, the loaded bitmap
 * is written by WritePicture, which picks the format from the file's ending, ignoring case. The
 * caller treats an empty string from WritePicture as success and any other text as a message to
 * prefix with the command name.
 */
#include <array>
#include <fstream>

#include "app/cli/chart_setup.h"
#include "app/cli/png/png_writer.h"
#include "charts/chart_image_bmp.h"
#include "common/ascii_case.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "chart";
constexpr OptionSpec kDiagramsOption{"--diagrams", "", "airport-diagram mode"};
constexpr OptionSpec kOutOption{"--out", "FILE", "write the picture as .bmp (8-bit) or .png"};
constexpr std::array kOptions{kSettingsOption, kDataOption, kDiagramsOption,
                              kZoomOption,     kSizeOption, kOutOption};
constexpr std::string_view kDescription =
    "Selects the chart for the position as the chart window does, loads the window of W x H\n"
    "screen pixels centred on it and prints \"chart<TAB>NAME\" and \"pixel<TAB>X<TAB>Y\" (the\n"
    "centre pixel). With --out it writes the picture, (W + 1) x (H + 1) as the reader makes it.\n"
    "Exit status 1 when no chart covers the position.\n";

// This is a case-folded suffix test, so "map.PNG" matches ".png". A text shorter than the ending
// never matches.
[[nodiscard]] bool EndsWithFolded(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && SameTextFolded(text.substr(text.size() - end.size()), end);
}

[[nodiscard]] std::string WritePicture(const ChartImage& image, const std::string& path) {
  // The .png test comes first. Any other ending except .bmp is refused before a file is opened, so
  // a bad name leaves no empty file behind.
  if (EndsWithFolded(path, ".png")) return WriteChartImagePng(image, path);
  if (!EndsWithFolded(path, ".bmp")) return "the picture's name must end in .bmp or .png";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = EncodeChartImageBmp(image);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // This is checked after close, so a failed open, a failed write or a failed flush on close all
  // end in this one message.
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
  ChartOnShow chart;
  ChartPixel centre;
  if (const int status = LoadChartPictureOf(context, kCommand, options,
                                            options.Has(kDiagramsOption.name), chart, centre);
      status != kExitSuccess) {
    return status;
  }
  const RasterMap& current = chart.CurrentChart;
  // The name and centre pixel are printed before the Loaded check, so they appear even when the
  // exit status reports an image that failed to load.
  context.out << "chart\t" << current.FileName << "\n"
              << "pixel\t" << centre.x << "\t" << centre.y << "\n";
  if (!current.Loaded) return ImageNotLoaded(context, kCommand, current);
  if (auto out = options.Value(kOutOption.name)) {
    if (const std::string failure = WritePicture(current.Bitmap, *out); !failure.empty()) {
      context.err << "kestro-cli " << kCommand << ": " << failure << "\n";
      return kExitFailed;
    }
  }
  return kExitSuccess;
}

}  // namespace kestro::cli
