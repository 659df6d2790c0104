/*
 * Feeds receiver bytes one at a time into text_, while overflowed_ marks text being discarded
 * until the next "$"; Add returns text only on a carriage return.
 */
#include "gps/nmea_byte_assembly.h"

namespace kestro {

std::optional<std::string> NmeaByteAssembler::Add(char byte) {
  switch (byte) {
    // After clearing, the "$" itself is stored as the first character.
    case '$':
      text_.clear();
      overflowed_ = false;
      break;
    case '\n':
      return std::nullopt;
    case '\r':
      return text_;
    default:
      break;
  }
  if (overflowed_) return std::nullopt;
  if (text_.size() >= kLongestText) {
    text_.clear();
    overflowed_ = true;
    return std::nullopt;
  }
  text_ += byte;
  return std::nullopt;
}

}  // namespace kestro
