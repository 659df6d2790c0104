/*
 * Checks the conversion between Windows-1252 bytes and Unicode code points in both directions, and
 * the UTF-8 encoding of single code points.
 */
#include "common/windows_1252.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(Windows1252Test, EveryByteReadsAndWritesBackAsItself) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t character = CodePointOfWindows1252(static_cast<unsigned char>(byte));
    // Every byte reads and writes back as itself, so no two bytes can share a code point.
    EXPECT_EQ(Windows1252ByteOf(character), static_cast<unsigned char>(byte)) << byte;
  }
}

TEST(Windows1252Test, TypographicCharactersHaveTheirBytes) {
  const struct {
    unsigned char byte;
    char32_t character;
  } cases[] = {{0x41, U'A'},      {0x80, U'\u20AC'}, {0x85, U'\u2026'}, {0x92, U'\u2019'},
               {0x93, U'\u201C'}, {0x96, U'\u2013'}, {0x97, U'\u2014'}, {0x9F, U'\u0178'},
               {0x81, U'\u0081'}, {0xA0, U'\u00A0'}, {0xE9, U'\u00E9'}, {0xFF, U'\u00FF'}};
  for (const auto& c : cases) {
    EXPECT_EQ(CodePointOfWindows1252(c.byte), c.character) << int{c.byte};
  }
  // U+0080 and U+0092 have no byte, because the table above gives bytes 0x80 and 0x92 to other
  // characters.
  for (const char32_t missing : {U'\u0080', U'\u0092', U'\u0100', U'\u2192', U'\U0001F600'}) {
    EXPECT_FALSE(Windows1252ByteOf(missing).has_value()) << static_cast<unsigned>(missing);
  }
}

TEST(Windows1252Test, Utf8TakesOneToFourBytes) {
  std::string out;
  for (const char32_t c : {U'A', U'\u00E9', U'\u2019', U'\U0001F600'}) AppendUtf8(out, c);
  // U+00E9 takes two bytes: 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
  EXPECT_EQ(out, "A\xC3\xA9\xE2\x80\x99\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace kestro
