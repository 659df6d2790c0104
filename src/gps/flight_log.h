#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "common/date_time.h"

namespace kestro {

class UserMessages;

// What the name of a flight log tells about the flight.
struct FlightSummary {
  std::string route;         // "KAAA-KBBB-", "AIR-KBBB-" when the track starts with a fix line
  int landings = 0;          // slow phases of more than ten seconds
  DateTime totalTime = 0;    // in days: the flight segments, without the gaps between them
  DateTime lastFixTime = 0;  // the time of the last fix line; 0 when there is none
};

// The identifier of the airport nearest to a landing, empty when none is found.
using NearestAirportLookup = std::function<std::string(double lat, double lon)>;

// The landing speed: slower than this, the aircraft is on the ground.
inline constexpr double kLandingSpeedKnots = 35;

// Reads the track lines (airport lines and blank lines are passed over). A gap of more than
// times.flightLogMoving between two fix lines (in whole seconds) ends a flight segment; a slow
// phase of more than times.flightLogStopped counts as one landing at the airport nearest to the
// first fix line that passes that time. A time that does not read stands for now, a number for 0.
[[nodiscard]] FlightSummary SummariseFlight(const std::vector<std::string>& lines,
                                            const NearestAirportLookup& nearestAirport,
                                            DateTime now, const LogTimes& times);

// The Options fields that name a flight log, as they stand.
struct FlightLogOwner {
  std::string pilotInitials;
  std::string aircraftType;
  std::string aircraftTail;
};

// "LOG - JD 060715 C172 N123AB KAAA-KBBB- NL2 TT1.53.TXT": initials, date of the last fix line
// (yymmdd), type, tail, route, landings and total hours.
[[nodiscard]] std::string FlightLogFileName(const FlightSummary& summary,
                                            const FlightLogOwner& owner);

// Writes the lines (CR LF) as the file name in the folder. A name the file system cannot take as
// one file (a "/" in it) and a flight log that already exists are refused, so an earlier flight
// is never overwritten. Returns an empty text on success, otherwise the message for the user.
[[nodiscard]] std::string WriteFlightLogFile(const std::string& folder, const std::string& name,
                                             const std::vector<std::string>& lines);

// The nearest-airport search of the flight log: the airports around the position from 10 NM.
[[nodiscard]] NearestAirportLookup NearestAirportFinder(SharedState& state);

struct FlightLogSaveResult {
  bool saved = false;
  std::string fileName;  // without its folder
  std::string error;     // why nothing was saved; the track is then left as it was
  std::string warning;   // saved, but GPSLOG.TXT could not be deleted
};

// The "Yes" answer: summarises GPSLogLines, writes the flight log into the data folder, empties
// the track and deletes GPSLOG.TXT. On an error GPSLogLines and GPSLOG.TXT stay as they were.
[[nodiscard]] FlightLogSaveResult SaveFlightLogNow(SharedState& state, const FlightLogOwner& owner,
                                                   DateTime now);

inline constexpr const char* kSaveFlightLogQuestion =
    "Save GPS Log? Click `No` if you want to continue this flight later.";

enum class FlightLogOffer { NothingToSave, Declined, Saved, Failed };

// SaveFlightLog: with a non-empty track, asks the question (Yes/No) and on Yes saves the flight
// log; an error or warning is shown in its box. Called after every GPS stop and when the main
// window closes.
FlightLogOffer SaveFlightLog(SharedState& state, UserMessages& messages,
                             const FlightLogOwner& owner);

}  // namespace kestro
