#pragma once

#include <string>

#include "app/shared_state.h"
#include "common/date_time.h"

namespace kestro {

class UserMessages;

// When the track step may write a line.
struct TrackStepConditions {
  bool logging = false;           // the "Log GPS" option is ticked
  bool fixSourceRunning = false;  // the GPS port is open or the simulator runs
  // The clock the track interval is measured on: the computer clock, or the fix time (GPSTime)
  // while a recorded flight is replayed, so the replay logs a line per minute of the flight.
  DateTime clock = 0;
};

struct TrackStepResult {
  bool appended = false;   // a fix line (and perhaps an airport line) went into the track
  std::string writeError;  // GPSLOG.TXT could not be replaced; empty when it was
};

// The track step of the fix distribution. Once more than a track interval has passed on the
// clock since the last track line (or the clock went back, as a local clock does when summer
// time ends), it appends "// ID" when the nearest airport differs from the one last logged, then
// the fix line, and replaces DataFolder/GPSLOG.TXT with the whole track. Nothing happens while no
// receiver or simulator supplies fixes: the zero fix that refreshes the displays after a stop is
// no fix to log. nearestAirport is the nearest airport's identifier found for this fix.
[[nodiscard]] TrackStepResult TrackStep(SharedState& state, const std::string& nearestAirport,
                                        const TrackStepConditions& conditions);

// The track step as the fix distribution runs it: the nearest airport of the last search, the
// computer clock, or GPSTime while a recorded flight is replayed (fix.replaying). A GPSLOG.TXT
// that cannot be written is reported once; the track stays in memory and the next track line
// writes it again.
void RunTrackStep(SharedState& state, bool logging, bool fixSourceRunning, DateTime computerClock,
                  UserMessages& messages);

}  // namespace kestro
