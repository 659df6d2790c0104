#pragma once

#include <string>
#include <vector>

#include "app/nav_point.h"
#include "charts/chart_file.h"
#include "charts/raster_map.h"
#include "common/date_time.h"
#include "data/airport_database.h"
#include "data/fbo_file.h"
#include "geo/units.h"
#include "planning/leg_state.h"
#include "planning/nearest_airports.h"
#include "web/service_address.h"

namespace kestro {

// Settings as applied from the options window: what the rest of the program computes with.
struct AppliedSettings {
  double CruiseSpeed = 0;      // knots
  double FuelBurnGPH = 0;      // gallons per hour
  double FuelCapacity = 0;     // gallons
  double StopCostDollars = 0;  // dollars per stop
  int RouteSearchRange = 15;   // nautical miles
  // GPSComPort as the GPS opens it: a port number (the n-th serial port in the documented
  // order), a device name or "gpsd[:HOST:PORT]"; see gps/gps_port_setting.h.
  std::string GPSComPort = "3";
  int GPSBaud = 4800;
  int ShiftTime = 0;        // hours from UTC to the user's time of the fixes
  bool ShowLatLon = false;  // the GPS window shows the position too
  // The airport-information web service the web window opens its pages on.
  std::string AirNavAddress = std::string(kDefaultServiceAddress);
};

// The current GPS or simulated fix, shared by the GPS link, the simulator and the navigation
// window.
struct FixState {
  DateTime GPSTime = 0;
  double GPSLat = 0;
  double GPSLon = 0;
  double GPSCOG = 0;  // course over ground, degrees true
  double GPSSOG = 0;  // speed over ground, knots
  double GPSAlt = 0;  // feet
  double GPSVSI = 0;  // feet per minute
  DateTime LastFixTime = 0;
  bool processingFix = false;  // re-entry guard of the fix distribution
  bool replaying = false;      // the fixes come from a recorded log (kestro --nmea-replay)
};

// Times of the track and flight logs (date-time spans).
struct LogTimes {
  DateTime trackLogInterval = 60.0 / 86400.0;  // "00:01:00"
  DateTime lastTrackLogEntry = 0;
  // A gap longer than two track intervals ends a flight segment: track lines lie a little more
  // than one interval apart, so a gap of one interval is no gap.
  DateTime flightLogMoving = 120.0 / 86400.0;  // "00:02:00"
  DateTime flightLogStopped = 10.0 / 86400.0;  // "00:00:10"
};

// Colours of the navigation drawing, as 0xRRGGBB; the background follows the system button face
// until a night scheme replaces it.
struct NavColours {
  bool backgroundIsButtonFace = true;
  unsigned background = 0xF0F0F0;
  unsigned ink = 0x000000;
  unsigned markers[5] = {0x00FF00, 0xFF0000, 0x0000FF, 0xFFFFFF, 0xC0C0C0};
  int symbolSizeA = 5;
  int symbolSizeB = 5;
};

// How the windows that draw show their pictures. Dashboard mode shows them upside down, for a
// display that is read in a reflection on the windscreen.
struct DisplayMode {
  bool DashboardMode = false;
};

// Everything the program shares between its windows. The main window owns one instance for the
// whole run; tests build their own.
struct SharedState {
  AirportDatabase airports;  // the extract files of the data folder and their indexes
  FBOPriceFile fbos;         // KSFBO.CSV
  ChartOnShow chart;         // CurrentChart and the airports of its box
  ChartFileModel chartFile;  // the calibration boxes' texts for CurrentChart
  DisplayMode display;
  AppliedSettings settings;
  LegState leg;
  FixState fix;
  NavPoint navPoint;
  LogTimes logTimes;
  NavColours navColours;
  std::vector<std::string> GPSLogLines;
  std::string LastLoggedAirport;   // the nearest airport of the track's last airport line
  bool TrackWriteFailing = false;  // GPSLOG.TXT could not be written at the last track line
  // GPSLOG.TXT exists but could not be read when the settings were applied: it holds a track that
  // is not in memory, so no track line may replace it.
  bool GPSLogUnreadable = false;
  // The last nearest-airport search, for the navigation window and the flight log.
  NearestAirports nearest;
  TAirportArray nearestAirports;

  double RecentreDistanceNM = 5.0;
  bool NightModeOn = false;
  bool ChartMenuUnlocked = false;

  static constexpr double MetresPerNM = kestro::MetresPerNM;
};

}  // namespace kestro
