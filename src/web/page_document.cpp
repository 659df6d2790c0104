/*
 * Brings browser text into PageDocument's form: a CR goes before each bare LF, and no-break spaces
 * become blanks.
 */
#include "web/page_document.h"

namespace kestro {

std::string FromBrowserText(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  char previous = '\0';
  for (const char c : text) {
    if (c == '\n' && previous != '\r') result += '\r';
    result += c == '\xA0' ? ' ' : c;
    previous = c;
  }
  return result;
}

}  // namespace kestro
