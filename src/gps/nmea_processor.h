#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gps/nmea_events.h"
#include "gps/nmea_fields.h"
#include "gps/nmea_fix_state.h"
#include "gps/nmea_units.h"

namespace kestro {

// The sentence processor: checks a sentence handed over by the byte assembly, decodes it into
// the fix state and says which events it raises, in their fixed order. It knows nothing of ports,
// timers or sounds; whoever raises the events adds those.
class NmeaProcessor {
 public:
  [[nodiscard]] std::vector<NmeaEvent> Process(std::string_view sentence);

  // Opening or closing the port forgets the fix quality and dimension, so that the first GGA and
  // GSA afterwards report theirs again. Nothing else is forgotten.
  void ResetFixProgress() noexcept;

  [[nodiscard]] const NmeaFixState& state() const noexcept { return state_; }
  // The last sentence that passed the checksum, as received, and its fields.
  [[nodiscard]] const std::string& NmeaSentence() const noexcept { return sentence_; }
  [[nodiscard]] const TDataArray& fields() const noexcept { return fields_; }

  // Metres when the altitude came in metres and Units is Metric, otherwise feet.
  [[nodiscard]] double Altitude() const noexcept;
  // "--" while the fix is not valid.
  [[nodiscard]] std::string LatAsStr() const;
  [[nodiscard]] std::string LonAsStr() const;
  [[nodiscard]] std::uint32_t FixSatSet() const noexcept { return state_.satelliteSet; }
  void GDOP(double& hdop, double& vdop, double& pdop) const noexcept;

  TUnits Units = TUnits::Nautical;
  TStrFormat StrFormat = TStrFormat::DDMMSS;
  TFloatUnits PosUnits = TFloatUnits::Deg;

 private:
  [[nodiscard]] NmeaEvent ValidFixEvent() const;

  NmeaFixState state_;
  std::string sentence_;
  TDataArray fields_;
};

}  // namespace kestro
