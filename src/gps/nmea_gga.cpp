/*
 * Decodes a GGA sentence from fields 6 to 14 into the fix-quality part of NmeaFixState.
 */
#include "gps/nmea_decoders.h"
#include "gps/nmea_values.h"

namespace kestro {

bool DecodeGGA(const TDataArray& f, NmeaFixState& state, std::string& error) {
  // The error text is set first and cleared only at the end, so every early return reports it.
  error = "GPGGA is invalid";
  const auto quality = ReadNmeaInteger(f[6]);
  if (!quality) return false;
  state.fixQuality = *quality;
  state.fixValid = *quality != 0;
  // The satellite count is zeroed before any check, so quality 0 or a failure on field 7 leaves 0
  // rather than the old count.
  state.FixSatCount = 0;
  if (state.fixValid) {
    const auto satellites = ReadNmeaInteger(f[7]);
    if (!satellites) return false;
    state.FixSatCount = *satellites;
    const auto altitude = ReadNmeaNumber(f[9]);
    if (!altitude) return false;
    state.altitude = *altitude;
    if (f[10].empty()) return false;
    state.AltUnits = f[10][0];
    // Geoid separation and DGPS data are optional. This decoder sets HasGeoidDelta and IsDGPS but
    // never clears them, so earlier values remain through sentences that omit those fields.
    if (!f[11].empty()) {
      const auto delta = ReadNmeaNumber(f[11]);
      if (!delta) return false;
      state.GeoidDelta = *delta;
      if (f[12].empty()) return false;
      state.DeltaUnits = f[12][0];
      state.HasGeoidDelta = true;
    }
    if (!f[13].empty() && !f[14].empty()) {
      const auto age = ReadNmeaNumber(f[13]);
      if (!age) return false;
      state.AgeDGPS = *age;
      state.StnDGPS = f[14];
      state.IsDGPS = true;
    }
  }
  error.clear();
  return true;
}

}  // namespace kestro
