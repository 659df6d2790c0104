#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/cli/cli_options.h"
#include "app/cli/subcommand.h"
#include "charts/chart_file.h"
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

}  // namespace kestro::cli
