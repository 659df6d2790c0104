#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/cli/cli_options.h"
#include "app/cli/subcommand.h"
#include "charts/chart_file.h"
#include "charts/prepare_chart_image.h"
#include "charts/raster_map.h"

namespace kestro::cli {

// The data folder of a chart command: --data DIR, else the Path to data of the settings file
// (--settings FILE or Kestro.ini where the program keeps it). Nothing, with a usage error on err,
// when neither names one.
[[nodiscard]] std::optional<std::string> ChartDataFolder(CliContext& context,
                                                         std::string_view command,
                                                         const ParsedOptions& options);

// Makes the named chart current from its chart file, as opening it by name does. Returns
// kExitSuccess, kExitNotFound when the data folder has no chart file of that name, or kExitFailed
// when the file holds a value that does not convert (the message goes to err).
[[nodiscard]] int OpenChartByName(CliContext& context, std::string_view command,
                                  const std::string& dataFolder, const std::string& name,
                                  RasterMap& chart, ChartFileModel& model);

// The chart window's picture as the chart commands take it: W x H screen pixels (--size WxH,
// 1280 x 1000 by default) at a zoom of chart pixels per screen pixel (--zoom Z, by default the
// chart window's start, the zoom track in the middle of its eight steps).
inline constexpr OptionSpec kZoomOption{
    "--zoom", "Z", "chart pixels per screen pixel (default 1.416667, the window's)"};
inline constexpr OptionSpec kSizeOption{"--size", "WxH",
                                        "picture size in screen pixels (1280x1000)"};
struct ChartPicture {
  double lat = 0;
  double lon = 0;
  std::string position;  // LAT LON as typed, for messages
  std::int32_t width = 1280;
  std::int32_t height = 1000;
  double zoom = 1.0 + 2.5 / 6.0;
};

// LAT LON and the --size and --zoom options. Nothing, with a usage error on err, when they are
// not understood.
[[nodiscard]] std::optional<ChartPicture> ParseChartPicture(CliContext& context,
                                                            std::string_view command,
                                                            const ParsedOptions& options);

// Selects the chart for the picture's position as the chart window does and loads the picture
// around it into chart.CurrentChart.Bitmap. Returns kExitSuccess with the centre pixel, or the
// exit status after a message on err: kExitNotFound when no chart covers the position,
// kExitFailed when its chart file holds a value that does not convert or the position does not
// convert on it. Whether the image loaded is left to the caller (CurrentChart.Loaded).
[[nodiscard]] int LoadChartPicture(CliContext& context, std::string_view command,
                                   const std::string& dataFolder, const ChartPicture& picture,
                                   bool diagramMode, ChartOnShow& chart, ChartPixel& centre);

// The start of the LAT LON picture commands: ParseChartPicture, ChartDataFolder and
// LoadChartPicture in turn, ending at the first that fails with its status.
[[nodiscard]] int LoadChartPictureOf(CliContext& context, std::string_view command,
                                     const ParsedOptions& options, bool diagramMode,
                                     ChartOnShow& chart, ChartPixel& centre);

// A chart whose image did not load: the message on err and the exit status.
[[nodiscard]] int ImageNotLoaded(CliContext& context, std::string_view command,
                                 const RasterMap& chart);

}  // namespace kestro::cli
