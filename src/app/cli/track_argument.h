#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli_options.h"
#include "app/cli/subcommand.h"

namespace kestro::cli {

// The one TRACK file that flightlog and gpx take, read as lines.
struct TrackArgument {
  std::filesystem::path path;
  std::vector<std::string> lines;
};

// Reads it; on failure writes the usage error or the message and returns the exit status to end
// with, kExitSuccess otherwise.
[[nodiscard]] int ReadTrackArgument(CliContext& context, std::string_view command,
                                    const ParsedOptions& options, TrackArgument& track);

}  // namespace kestro::cli
