/*
 * Splits the stripped sentence into a fixed array of 21 fields.
 */
#include "gps/nmea_fields.h"

#include "gps/nmea_checksum.h"

namespace kestro {

TDataArray SplitNmeaFields(std::string_view sentence) {
  TDataArray fields;
  std::string_view rest = StripNmeaSentence(sentence);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t comma = rest.find(',');
    // The last field takes whatever follows the final comma, which is empty after a trailing
    // comma. Once all 21 slots are filled, the remainder is dropped.
    if (comma == std::string_view::npos) {
      fields[i] = std::string(rest);
      break;
    }
    fields[i] = std::string(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
  }
  return fields;
}

}  // namespace kestro
