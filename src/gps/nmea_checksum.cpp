/*
 * Implements the NMEA checksum. StripNmeaSentence finds the text the checksum covers,
 * NmeaChecksumOf XORs it, and NmeaChecksumPasses compares the result with the digits the sentence
 * carries.
 */
#include "gps/nmea_checksum.h"

namespace kestro {

std::string_view StripNmeaSentence(std::string_view sentence) noexcept {
  std::size_t start = sentence.find('$');
  if (start == std::string_view::npos) start = sentence.find('!');
  if (start != std::string_view::npos) sentence.remove_prefix(start + 1);
  const std::size_t star = sentence.find('*');
  if (star != std::string_view::npos) sentence = sentence.substr(0, star);
  return sentence;
}

std::string NmeaChecksumOf(std::string_view stripped) {
  unsigned value = 0;
  for (const char c : stripped) value ^= static_cast<unsigned char>(c);
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Only the low byte of the XOR shows; e.g. "AB" gives 0x41^0x42 = 0x03, text "03".
  return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

bool NmeaChecksumPasses(std::string_view sentence) {
  const std::size_t star = sentence.find('*');
  const std::string_view given =
      star == std::string_view::npos ? sentence.substr(0, 2) : sentence.substr(star + 1, 2);
  const std::string_view stripped = StripNmeaSentence(sentence);
  if (stripped.empty()) return false;
  // The comparison is exact, so lower-case digits such as "3f" fail against "3F".
  return given == NmeaChecksumOf(stripped);
}

}  // namespace kestro
