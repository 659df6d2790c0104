// The profile (INI) file layer on arbitrary file contents and arbitrary names and values.
//
// Input: three lines of section, key and value, then the file's text. Checked:
// - an unmodified file is written back byte for byte;
// - a write that is accepted reads back exactly (line ends inside the value become blanks), in
//   the object and after the written text is read again, and adds at most two lines;
// - a write that is refused leaves the text as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/profile_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The next line of the input, up to the first LF; the rest stays in text.
std::string_view TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// Lines as the profile layer splits them: CR LF, LF or CR end a line, and a final line end adds
// no empty line.
size_t CountLines(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++count;
    }
  }
  const bool endsInLineEnd = !text.empty() && (text.back() == '\n' || text.back() == '\r');
  return endsInLineEnd ? count : count + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view section = TakeLine(input);
  const std::string_view key = TakeLine(input);
  // A value may hold CR (never LF, which ends it); "\\r" would be a fine value too.
  const std::string_view value = TakeLine(input);
  const std::string_view text = input;

  kestro::ProfileFile file("fuzz.ini", text);
  Require(file.Contents() == text);
  Require(file.KeyCount(section) >= 0);
  (void)file.ReadString(section, key, "default");

  if (!file.WriteString(section, key, value)) {
    Require(file.Contents() == text);
    Require(!file.modified());
    return 0;
  }
  std::string expected(value);
  for (char& c : expected) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  Require(file.Find(section, key) == expected);
  const std::string written = file.Contents();
  Require(CountLines(written) <= CountLines(text) + 2);
  const kestro::ProfileFile reread("fuzz.ini", written);
  Require(reread.Find(section, key) == expected);
  Require(reread.Contents() == written);
  // Writing the same value again changes nothing.
  kestro::ProfileFile again("fuzz.ini", written);
  Require(again.WriteString(section, key, value));
  Require(again.Contents() == written);
  return 0;
}
