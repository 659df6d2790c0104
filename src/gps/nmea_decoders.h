#pragma once

#include <string>

#include "gps/nmea_fields.h"
#include "gps/nmea_fix_state.h"

namespace kestro {

// One decoder per sentence. Each returns whether the sentence converted; on failure error holds
// the text for the error event and the values stored before the failing field stay.

// Recommended minimum data: status, time and date, position, speed, course, magnetic variation.
[[nodiscard]] bool DecodeRMC(const TDataArray& fields, NmeaFixState& state, std::string& error);

// Fix data: quality, satellites in use, altitude, geoid separation, differential data.
[[nodiscard]] bool DecodeGGA(const TDataArray& fields, NmeaFixState& state, std::string& error);

// Dilution of precision and active satellites: selection mode, fix type, satellites, DOPs.
[[nodiscard]] bool DecodeGSA(const TDataArray& fields, NmeaFixState& state, std::string& error);

}  // namespace kestro
