#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace kestro {

// Assembles the bytes a receiver sends into sentence texts. A "$" starts a new sentence, a line
// feed is ignored, and a carriage return hands over everything gathered since the last "$". The
// text is not emptied by the hand-over: a second carriage return hands the same text again.
class NmeaByteAssembler {
 public:
  // A receiver sends at most 82 characters a sentence. A stream that never sends "$" must not
  // grow the text without end: beyond this many characters it is garbage, dropped up to the next
  // "$", and a carriage return meanwhile hands over an empty text (which fails the checksum).
  static constexpr std::size_t kLongestText = 4096;

  // The text handed over when the byte is a carriage return.
  [[nodiscard]] std::optional<std::string> Add(char byte);

  [[nodiscard]] const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
  bool overflowed_ = false;
};

}  // namespace kestro
