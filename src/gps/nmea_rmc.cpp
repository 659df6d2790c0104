#include <cmath>

#include "gps/nmea_decoders.h"
#include "gps/nmea_values.h"

namespace kestro {
namespace {

// A position beyond the poles or the date line is no reading of a receiver: a garbled field
// that happened to pass the checksum, which must not move the aircraft to a place that the
// geodesy and the chart lookups cannot handle.
std::optional<double> ReadBounded(const std::string& field, double limit) {
  const auto value = ReadNmeaCoordinate(field);
  if (!value || !(std::fabs(*value) <= limit)) return std::nullopt;
  return value;
}

// No aircraft flies faster, and a receiver's course lies on the circle: anything else is a
// garbled field, which would overflow every whole-number read-out made from it.
constexpr double kFastestKnots = 10000.0;
constexpr double kFullCircleDegrees = 360.0;

std::optional<double> ReadWithin(const std::string& field, double highest) {
  if (field.empty()) return 0.0;
  const auto value = ReadNmeaNumber(field);
  if (!value || !(*value >= 0 && *value <= highest)) return std::nullopt;
  return value;
}

}  // namespace

bool DecodeRMC(const TDataArray& f, NmeaFixState& state, std::string& error) {
  state.fixValid = f[2] == "A";
  if (!state.fixValid) return true;
  error = "GPRMC is invalid";
  state.UTCTime = ReadNmeaDateTime(f[9], f[1]);

  const auto latitude = ReadBounded(f[3], 90.0);
  if (!latitude) return false;
  state.latitude = f[4] == "S" ? -*latitude : *latitude;

  const auto longitude = ReadBounded(f[5], 180.0);
  if (!longitude) return false;
  state.longitude = f[6] == "W" ? -*longitude : *longitude;

  const auto speed = ReadWithin(f[7], kFastestKnots);
  if (!speed) return false;
  state.speedKnots = *speed;

  const auto course = ReadWithin(f[8], kFullCircleDegrees);
  if (!course) return false;
  state.courseDegrees = *course;

  if (f[10].empty()) {
    state.MagVar = 0;
  } else {
    const auto variation = ReadNmeaNumber(f[10]);
    if (!variation) return false;
    state.MagVar = f[11] == "W" ? -*variation : *variation;
    state.HasMagVar = true;
  }
  error.clear();
  return true;
}

}  // namespace kestro
