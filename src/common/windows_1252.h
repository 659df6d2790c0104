#pragma once

#include <optional>
#include <string>

namespace kestro {

// Windows-1252, the single-byte code page of the data files. Its bytes 0x80 to 0x9F hold the
// typographic characters (’ “ ” – — … € and others) where Latin-1 has control codes. The five
// bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90 and 0x9D) stand for the control
// code of the same number, so every byte reads as a character and writes back as itself.

// The character (Unicode code point) a byte stands for.
[[nodiscard]] char32_t CodePointOfWindows1252(unsigned char byte) noexcept;

// The byte of a character; nothing for a character the code page does not hold.
[[nodiscard]] std::optional<unsigned char> Windows1252ByteOf(char32_t codePoint) noexcept;

// Appends a character as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace kestro
