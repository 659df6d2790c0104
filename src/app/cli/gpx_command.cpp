#include <array>
#include <filesystem>
#include <system_error>

#include "app/cli/cli_options.h"
#include "app/cli/subcommand.h"
#include "app/settings_location.h"
#include "app/shared_state.h"
#include "common/number_parse.h"
#include "common/profile_file.h"
#include "common/text_file.h"
#include "gps/gpx.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "gpx";
constexpr std::string_view kSynopsis = "TRACK";
constexpr std::string_view kDescription =
    "Writes a track file (GPSLOG.TXT layout, or a flight log) as GPX 1.1 on standard output:\n"
    "one track named after the file, a new segment after every gap of more than two minutes,\n"
    "elevations in metres. Track times are local; they are written in UTC, taking the settings'\n"
    "Shift Time (ShiftTime, hours from UTC) as the offset they were logged with.\n";

constexpr std::array kOptions{kSettingsOption};

// The settings' ShiftTime; 0 when there are no settings or the value is no number.
int ReadShiftHours(const ParsedOptions& options) {
  std::optional<std::filesystem::path> explicitFile;
  if (auto file = options.Value(kSettingsOption.name)) explicitFile = *file;
  const std::filesystem::path settingsFile = SettingsFilePath(RunningProgramFolder(), explicitFile);
  std::error_code error;
  if (!std::filesystem::exists(settingsFile, error)) return 0;
  const ProfileFile profile(settingsFile);
  return ParseInt(profile.ReadString("Options", "ShiftTime", "0")).value_or(0);
}

}  // namespace

int RunGpxCommand(CliContext& context, std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, kSynopsis, kDescription, kOptions}, parsed)) {
    return *done;
  }
  const auto& positional = parsed.options.Positional();
  if (positional.size() != 1) return UsageError(context, kCommand, "give one TRACK file");
  const std::filesystem::path track = positional[0];
  const auto lines = ReadTextLines(track);
  if (!lines) {
    context.err << "kestro-cli " << kCommand << ": cannot read " << track.string() << "\n";
    return kExitNotFound;
  }
  if (auto file = parsed.options.Value(kSettingsOption.name);
      file && !std::filesystem::exists(*file)) {
    return UsageError(context, kCommand, "settings file " + *file + " not found");
  }
  context.out << TrackToGpx(*lines, track.stem().string(), ReadShiftHours(parsed.options),
                            LogTimes{}.flightLogMoving);
  return kExitSuccess;
}

}  // namespace kestro::cli
