/*
 * Reads the single TRACK file of the flightlog and gpx commands into lines.
 */
#include "app/cli/track_argument.h"

#include "common/text_file.h"

namespace kestro::cli {

int ReadTrackArgument(CliContext& context, std::string_view command, const ParsedOptions& options,
                      TrackArgument& track) {
  const auto& positional = options.Positional();
  if (positional.size() != 1) return UsageError(context, command, "give one TRACK file");
  // The path is stored before reading so the error message can name it; lines are filled only on
  // success.
  track.path = positional[0];
  auto lines = ReadTextLines(track.path);
  if (!lines) {
    context.err << "kestro-cli " << command << ": cannot read " << track.path.string() << "\n";
    return kExitNotFound;
  }
  track.lines = std::move(*lines);
  return kExitSuccess;
}

}  // namespace kestro::cli
