/*
 * Maps a five-character sentence identifier such as "GNRMC" to a decoded kind: the first two
 * characters must be one of the known talkers and the last three RMC, GGA or GSA, or it is Other.
 */
#include "gps/nmea_talker.h"

#include <array>

namespace kestro {

NmeaSentenceKind ClassifyNmeaSentence(std::string_view identifier) noexcept {
  // Identifiers of any other length, empty ones included, are never decoded.
  if (identifier.size() != 5) return NmeaSentenceKind::Other;
  static constexpr std::array<std::string_view, 7> kTalkers{"GP", "GN", "GL", "GA",
                                                            "GB", "GQ", "BD"};
  const std::string_view talker = identifier.substr(0, 2);
  bool known = false;
  for (const std::string_view t : kTalkers) known = known || t == talker;
  if (!known) return NmeaSentenceKind::Other;
  const std::string_view type = identifier.substr(2);
  if (type == "RMC") return NmeaSentenceKind::RMC;
  if (type == "GGA") return NmeaSentenceKind::GGA;
  if (type == "GSA") return NmeaSentenceKind::GSA;
  return NmeaSentenceKind::Other;
}

}  // namespace kestro
