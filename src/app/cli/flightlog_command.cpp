/*
 * Runs the flightlog subcommand. It reads the track, prepares a Trip from the settings and data
 * folder, and summarises the track with landings named after the nearest airport. The flight log's
 * name is built from that summary and the owner fields. Without --write only the name is printed;
 * with it, the log is saved into the data folder, and afterwards the data folder's own GPSLOG.TXT
 * is deleted if that was the track given.
 */
#include <array>
#include <filesystem>
#include <system_error>

#include "app/cli/track_argument.h"
#include "app/cli/trip_setup.h"
#include "common/profile_file.h"
#include "gps/flight_log.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "flightlog";
constexpr std::string_view kSynopsis = "TRACK";
constexpr std::string_view kDescription =
    "Runs the flight-log summary over a track file (GPSLOG.TXT layout) and prints the name of\n"
    "the flight log it gives, without its folder. Landings are named after the nearest airport\n"
    "in the data folder. The initials, aircraft type and tail default to the settings\n"
    "(PilotInitials, ACType, ACTail). Nothing is written or deleted unless --write is given,\n"
    "which saves the flight log into the data folder as the Yes answer does; the track file is\n"
    "then deleted only when it is the data folder's GPSLOG.TXT.\n";

constexpr OptionSpec kInitialsOption{"--initials", "I", "pilot initials (PilotInitials)"};
constexpr OptionSpec kTypeOption{"--type", "T", "aircraft type (ACType)"};
constexpr OptionSpec kTailOption{"--tail", "N", "aircraft tail number (ACTail)"};
constexpr OptionSpec kWriteOption{"--write", "", "save the flight log into the data folder"};
constexpr std::array kOptions{kSettingsOption, kDataOption, kInitialsOption,
                              kTypeOption,     kTailOption, kWriteOption};

// The Options fields that name the flight log: the settings file's, unless given here.
FlightLogOwner ReadOwner(const ParsedOptions& options) {
  const std::filesystem::path settingsFile = SettingsFileOf(options);
  FlightLogOwner owner;
  std::error_code error;
  // The settings file is read only when it exists. A missing file leaves the three fields empty
  // unless the options fill them.
  if (std::filesystem::exists(settingsFile, error)) {
    const ProfileFile profile(settingsFile);
    owner.pilotInitials = profile.ReadString("Options", "PilotInitials", "");
    owner.aircraftType = profile.ReadString("Options", "ACType", "");
    owner.aircraftTail = profile.ReadString("Options", "ACTail", "");
  }
  if (auto value = options.Value(kInitialsOption.name)) owner.pilotInitials = *value;
  if (auto value = options.Value(kTypeOption.name)) owner.aircraftType = *value;
  if (auto value = options.Value(kTailOption.name)) owner.aircraftTail = *value;
  return owner;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  // equivalent fails with an error when either path does not exist, which counts as a different
  // file, so nothing is deleted in that case.
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

int RunFlightLogCommand(CliContext& context, std::span<const std::string> arguments) {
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
  Trip trip(context.err);
  if (const int status = PrepareTrip(context, kCommand, parsed.options, trip);
      status != kExitSuccess) {
    return status;
  }
  SharedState& state = trip.state;
  // The lines are moved into the shared state, so later steps read them from state.GPSLogLines and
  // track.lines is no longer used.
  state.GPSLogLines = std::move(track.lines);
  const FlightSummary summary =
      SummariseFlight(state.GPSLogLines, NearestAirportFinder(state), NowLocal(), state.logTimes);
  const std::string name = FlightLogFileName(summary, ReadOwner(parsed.options));
  if (!parsed.options.Has(kWriteOption.name)) {
    context.out << name << "\n";
    return kExitSuccess;
  }
  // An empty track is refused only with --write; without it, the name is still printed and the
  // exit status is success.
  if (state.GPSLogLines.empty()) {
    context.err << "kestro-cli " << kCommand << ": " << track.path.string()
                << " holds no track; no flight log is saved\n";
    return kExitFailed;
  }
  const std::string error = WriteFlightLogFile(state.airports.DataFolder, name, state.GPSLogLines);
  if (!error.empty()) {
    context.err << "kestro-cli " << kCommand << ": " << error << "\n";
    return kExitFailed;
  }
  // The name is printed once the log is saved and before deletion is tried, so a failed delete
  // still shows it.
  context.out << name << "\n";
  const std::filesystem::path dataTrack = state.airports.GpsLogFile();
  // Only the data folder's own track file is deleted; a track given from elsewhere is kept.
  if (SameFile(track.path, dataTrack)) {
    std::error_code removeError;
    std::filesystem::remove(dataTrack, removeError);
    if (removeError) {
      context.err << "kestro-cli " << kCommand << ": the flight log is saved, but "
                  << dataTrack.string() << " could not be deleted (" << removeError.message()
                  << ")\n";
      // The exit status is failure even though the flight log was saved.
      return kExitFailed;
    }
  }
  return kExitSuccess;
}

}  // namespace kestro::cli
