#pragma once

#include <cstddef>
#include <string_view>

namespace kestro {

// The one rule for where a line ends, shared by every reader of text: CR LF, LF and a lone CR all
// end a line, because the files travel between Windows and Linux.
struct TextLine {
  std::size_t begin = 0;  // first character of the line
  std::size_t end = 0;    // one past its last character, where its line end starts
  std::size_t next = 0;   // where the following line starts
  // A CR, LF or CR LF ended the line; false when the text ended first.
  [[nodiscard]] bool Ended() const noexcept { return next > end; }
  // The line ended with a CR that is the text's last character, which a reader of a text that goes
  // on in a later block cannot yet tell from the first half of CR LF.
  [[nodiscard]] bool EndsOnLoneCr(std::string_view text) const noexcept {
    return next == end + 1 && next == text.size() && text[end] == '\r';
  }
};

// The line of the text that starts at start (start <= text.size()).
[[nodiscard]] constexpr TextLine NextLine(std::string_view text, std::size_t start) noexcept {
  std::size_t end = start;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
  std::size_t next = end;
  if (end < text.size())
    next = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
  return {start, end, next};
}

}  // namespace kestro
