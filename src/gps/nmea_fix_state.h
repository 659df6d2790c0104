#pragma once

#include <cstdint>
#include <string>

#include "common/date_time.h"

namespace kestro {

// What the decoders keep from the sentences: the latest values of the receiver. Each decoder
// writes its own part; a failing decoder keeps what it stored before the failure.
struct NmeaFixState {
  bool fixValid = false;  // the opinion of the last decoded RMC, GGA or GSA
  double latitude = 0;    // signed degrees, north and east positive
  double longitude = 0;
  double speedKnots = 0;
  double courseDegrees = 0;  // true
  DateTime UTCTime = 0;      // of the last valid RMC; -1 when its date or time was impossible
  bool HasMagVar = false;
  double MagVar = 0;  // degrees, west negative

  int fixQuality = 0;    // GGA field 6
  int FixSatCount = 0;   // satellites in use, GGA field 7
  double altitude = 0;   // as received, in AltUnits
  char AltUnits = '\0';  // unit letter of the altitude
  bool HasGeoidDelta = false;
  double GeoidDelta = 0;
  char DeltaUnits = '\0';
  bool IsDGPS = false;
  double AgeDGPS = 0;
  std::string StnDGPS;

  int fixDimension = 0;            // GSA field 2: 1 none, 2 = 2D, 3 = 3D
  std::string FixMode;             // "Automatic", "Manual" or "Not defined"
  std::uint32_t satelliteSet = 0;  // bit n: satellite n used in the solution
  double PDOP = 0;
  double HDOP = 0;
  double VDOP = 0;
};

}  // namespace kestro
