/*
 * Decodes a GSA sentence into the selection-mode, satellite-set and DOP part of NmeaFixState.
 */
#include <cmath>

#include "gps/nmea_decoders.h"
#include "gps/nmea_values.h"

namespace kestro {

bool DecodeGSA(const TDataArray& f, NmeaFixState& state, std::string& error) {
  error = "GPGSA is invalid";
  if (f[1].empty()) return false;
  state.FixMode = f[1][0] == 'A' ? "Automatic" : f[1][0] == 'M' ? "Manual" : "Not defined";
  const auto dimension = ReadNmeaInteger(f[2]);
  if (!dimension) return false;
  state.fixDimension = *dimension;
  // Dimension 2 or 3 counts as a valid fix; 1 (no fix) or any lower value does not.
  state.fixValid = *dimension > 1;
  state.satelliteSet = 0;
  // Without a fix, the satellite set stays empty and all three DOPs read 100.
  state.PDOP = state.HDOP = state.VDOP = 100;
  if (state.fixValid) {
    // Fields 3 to 14 hold up to twelve satellite numbers; empty or unreadable ones are skipped
    // rather than failing the sentence.
    for (std::size_t i = 3; i <= 14; ++i) {
      if (f[i].empty()) continue;
      const auto number = ReadNmeaNumber(f[i]);
      // Numbers above 31 (other satellite systems) have no bit in the set.
      if (!number || !(*number >= 0 && *number < 32)) continue;
      // Fractional numbers are truncated, so 5.7 sets bit 5.
      state.satelliteSet |= 1U << static_cast<unsigned>(std::trunc(*number));
    }
    const auto pdop = ReadNmeaNumber(f[15]);
    if (!pdop) return false;
    state.PDOP = *pdop;
    const auto hdop = ReadNmeaNumber(f[16]);
    if (!hdop) return false;
    state.HDOP = *hdop;
    const auto vdop = ReadNmeaNumber(f[17]);
    if (!vdop) return false;
    state.VDOP = *vdop;
  }
  error.clear();
  return true;
}

}  // namespace kestro
