/*
 * Turns the recorded GPS track into a flight log. SummariseFlight scans the fix lines for flight
 * time, landings and a route of landing airports. FlightLogFileName builds the name from that
 * summary, and WriteFlightLogFile writes the file without overwriting an existing one.
 * SaveFlightLogNow chains these on the shared state and, only after a successful write, empties
 * the in-memory track and deletes the track file. SaveFlightLog wraps that in the user's Yes/No
 * question and reports the outcome.
 */
#include "gps/flight_log.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "common/atomic_file.h"
#include "common/format.h"
#include "common/rounding.h"
#include "common/text_file.h"
#include "common/user_messages.h"
#include "gps/track_file.h"
#include "planning/nearest_airports.h"

namespace kestro {
namespace {

// Track times are whole seconds; comparing them as such keeps a fraction of a second lost in the
// date-time arithmetic from deciding a rule.
std::int64_t WholeSeconds(DateTime span) {
  // A DateTime span is in days, hence 86400 seconds per day. For example, 10.9999 s lost to float
  // error rounds back to 11.
  return RoundHalfEven(span * 86400.0);
}

}  // namespace

FlightSummary SummariseFlight(const std::vector<std::string>& lines,
                              const NearestAirportLookup& nearestAirport, DateTime now,
                              const LogTimes& times) {
  FlightSummary summary;
  std::optional<DateTime> previous;
  std::optional<DateTime> segmentStart;
  std::optional<DateTime> slowSince;
  // A landing is counted once per slow phase, also when no airport is found near it.
  bool landingCounted = false;
  // Both limits are converted once, so every comparison below is between whole seconds.
  const std::int64_t segmentGap = WholeSeconds(times.flightLogMoving);
  const std::int64_t landingDwell = WholeSeconds(times.flightLogStopped);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsAirportLine(line) || IsBlankLine(line)) continue;
    const TrackPoint point = ReadTrackPoint(line);
    const DateTime t = point.time.value_or(now);
    if (!segmentStart) segmentStart = t;
    // A gap longer than segmentGap closes the segment at the previous fix, so the gap itself is
    // not counted. With a 5-minute limit, fixes at 10:00, 10:20 and 11:00 add 20 minutes and start
    // a new segment at 11:00.
    if (previous && WholeSeconds(t - *previous) > segmentGap) {
      summary.totalTime += *previous - *segmentStart;
      segmentStart = t;
    }
    // Any fix at or above the landing speed ends the slow phase and allows the next landing to be
    // counted.
    if (point.speedKnots >= kLandingSpeedKnots) {
      slowSince.reset();
      landingCounted = false;
    } else if (!slowSince) {
      slowSince = t;
    }
    // The test is strict, so a slow phase lasting exactly the dwell limit is not yet a landing.
    const bool landed = slowSince && WholeSeconds(t - *slowSince) > landingDwell;
    if (landed && !landingCounted) {
      // An empty identifier still appends "-", so the route becomes "AIR--" for example.
      const std::string airport = nearestAirport ? nearestAirport(point.lat, point.lon) : "";
      summary.route += airport + "-";
      ++summary.landings;
      landingCounted = true;
    }
    // A track that begins with a fix line began in the air (no landing can be seen on it).
    if (i == 0 && !landed) summary.route = "AIR-";
    previous = t;
  }
  // previous is set only when at least one fix line was read. A track of airport and blank lines
  // alone leaves totalTime and lastFixTime at 0.
  if (previous) {
    summary.totalTime += *previous - *segmentStart;
    summary.lastFixTime = *previous;
  }
  return summary;
}

std::string FlightLogFileName(const FlightSummary& summary, const FlightLogOwner& owner) {
  const CivilDateTime date = DecodeDateTime(summary.lastFixTime);
  // totalTime is in days and is multiplied by 24 for hours: 0.06375 days gives "TT1.53".
  return "LOG - " + owner.pilotInitials + " " +
         Format("%02d%02d%02d ", date.year % 100, date.month, date.day) +
         Format("%s %s %s ", owner.aircraftType.c_str(), owner.aircraftTail.c_str(),
                summary.route.c_str()) +
         Format("NL%d ", summary.landings) + Format("TT%.2f.TXT", summary.totalTime * 24.0);
}

std::string WriteFlightLogFile(const std::string& folder, const std::string& name,
                               const std::vector<std::string>& lines) {
  const std::string shown = folder + name;
  // shown is plain concatenation, used only in the messages. A "/" would make the path reach into
  // a sub-folder, so such a name is refused before any path is built.
  if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
    return "Cannot create file " + shown + ". A file name cannot contain \"/\".";
  }
  const std::filesystem::path path = std::filesystem::path(folder) / name;
  std::error_code error;
  // symlink_status does not follow links, so even a dangling link with this name counts as an
  // existing log.
  if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    return "Cannot create file " + shown + ". A flight log of that name already exists.";
  }
  return WriteFileAtomic(path, JoinLinesCrLf(lines));
}

// The lambda captures state by reference, so it must not be called after state is gone. Each call
// returns only the nearest airport's identifier.
NearestAirportLookup NearestAirportFinder(SharedState& state) {
  return [&state](double lat, double lon) {
    TAirportArray airports;
    return FindNearestAirports(state.airports, state.fbos, 10, airports, lat, lon, 360)
        .nearest.identifier;
  };
}

FlightLogSaveResult SaveFlightLogNow(SharedState& state, const FlightLogOwner& owner,
                                     DateTime now) {
  FlightLogSaveResult result;
  const FlightSummary summary =
      SummariseFlight(state.GPSLogLines, NearestAirportFinder(state), now, state.logTimes);
  result.fileName = FlightLogFileName(summary, owner);
  result.error = WriteFlightLogFile(state.airports.DataFolder, result.fileName, state.GPSLogLines);
  // On failure this returns before touching the track, so the lines and the file stay for another
  // attempt.
  if (!result.error.empty()) return result;
  result.saved = true;
  state.GPSLogLines.clear();
  // The next track begins with its airport line, as the first track of a run does.
  state.LastLoggedAirport.clear();
  const std::filesystem::path trackFile = state.airports.GpsLogFile();
  std::error_code error;
  // The error_code overload reports failure instead of throwing, and a file that is already gone
  // is not an error.
  std::filesystem::remove(trackFile, error);
  if (error) {
    result.warning = "The flight log " + result.fileName + " is saved, but " + trackFile.string() +
                     " could not be deleted (" + error.message() +
                     "). Delete it, or the next start continues this flight.";
  }
  return result;
}

FlightLogOffer SaveFlightLog(SharedState& state, UserMessages& messages,
                             const FlightLogOwner& owner) {
  if (state.GPSLogLines.empty()) return FlightLogOffer::NothingToSave;
  if (!messages.ConfirmYesNo(kSaveFlightLogQuestion)) return FlightLogOffer::Declined;
  // Window messages run while the question is open; a save answered in the meantime leaves
  // nothing to save here.
  if (state.GPSLogLines.empty()) return FlightLogOffer::NothingToSave;
  const FlightLogSaveResult result = SaveFlightLogNow(state, owner, NowLocal());
  if (!result.saved) {
    messages.Error(result.error + "\nThe GPS log is kept.");
    return FlightLogOffer::Failed;
  }
  if (!result.warning.empty()) messages.Warning(result.warning);
  return FlightLogOffer::Saved;
}

}  // namespace kestro
