#include "gps/track_log.h"

#include "common/atomic_file.h"
#include "common/text_file.h"
#include "common/user_messages.h"
#include "gps/track_file.h"

namespace kestro {

TrackStepResult TrackStep(SharedState& state, const std::string& nearestAirport,
                          const TrackStepConditions& conditions) {
  TrackStepResult result;
  if (!conditions.logging || !conditions.fixSourceRunning) return result;
  LogTimes& times = state.logTimes;
  const bool intervalPassed = conditions.clock > times.lastTrackLogEntry + times.trackLogInterval;
  const bool clockWentBack = conditions.clock < times.lastTrackLogEntry;
  if (!intervalPassed && !clockWentBack) return result;

  if (nearestAirport != state.LastLoggedAirport)
    state.GPSLogLines.push_back("// " + nearestAirport);
  state.LastLoggedAirport = nearestAirport;
  const FixState& fix = state.fix;
  state.GPSLogLines.push_back(
      FormatTrackLine({fix.GPSTime, fix.GPSLat, fix.GPSLon, fix.GPSAlt, fix.GPSCOG, fix.GPSSOG}));
  result.appended = true;
  result.writeError =
      state.GPSLogUnreadable
          ? "Cannot read file " + state.airports.GpsLogFile().string() + ", so it is not replaced."
          : WriteFileAtomic(state.airports.GpsLogFile(), JoinLinesCrLf(state.GPSLogLines));
  times.lastTrackLogEntry = conditions.clock;
  return result;
}

void RunTrackStep(SharedState& state, bool logging, bool fixSourceRunning, DateTime computerClock,
                  UserMessages& messages) {
  // A replay runs on the log's own time. A fix whose sentence held no readable date and time
  // (its time is before the calendar's start) gives no time to log by, so it writes no line.
  if (state.fix.replaying && state.fix.GPSTime <= 0) return;
  const DateTime clock = state.fix.replaying ? state.fix.GPSTime : computerClock;
  const TrackStepResult result =
      TrackStep(state, state.nearest.nearest.identifier, {logging, fixSourceRunning, clock});
  if (!result.appended) return;
  // In flight a full disk would otherwise raise a box every minute.
  if (!result.writeError.empty() && !state.TrackWriteFailing) {
    messages.Error(result.writeError +
                   "\nThe track is kept in memory and written again with the next track line.");
  }
  state.TrackWriteFailing = !result.writeError.empty();
}

}  // namespace kestro
