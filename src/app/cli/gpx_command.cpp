/*
 * Runs the gpx subcommand. It reads the track, checks the --settings option, and writes
 * TrackToGpx's output to standard output. The track is named after the file's stem (GPSLOG.TXT
 * gives GPSLOG), and its times are shifted by the settings' ShiftTime.
 */
#include <array>
#include <filesystem>
#include <system_error>

#include "app/cli/track_argument.h"
#include "app/cli/trip_setup.h"
#include "common/number_parse.h"
#include "common/profile_file.h"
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
  const std::filesystem::path settingsFile = SettingsFileOf(options);
  std::error_code error;
  // exists with an error_code returns false on error, so an unreadable path also means no shift.
  if (!std::filesystem::exists(settingsFile, error)) return 0;
  const ProfileFile profile(settingsFile);
  // A value that does not parse as an integer falls back to 0, just as a missing file does.
  return ParseInt(profile.ReadString("Options", "ShiftTime", "0")).value_or(0);
}

}  // namespace

int RunGpxCommand(CliContext& context, std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, kSynopsis, kDescription, kOptions}, parsed)) {
    return *done;
  }
  TrackArgument track;
  if (const int status = ReadTrackArgument(context, kCommand, parsed.options, track);
      status != kExitSuccess) {
    return status;
  }
  // The settings check comes after the track is read, so a bad track is reported first.
  if (const int status = CheckSettingsOption(context, kCommand, parsed.options);
      status != kExitSuccess) {
    return status;
  }
  context.out << TrackToGpx(track.lines, track.path.stem().string(), ReadShiftHours(parsed.options),
                            LogTimes{}.flightLogMoving);
  return kExitSuccess;
}

}  // namespace kestro::cli
