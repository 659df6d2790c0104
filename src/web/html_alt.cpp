/*
 * Finds the first image alt text in a piece of HTML with a small hand scanner and decodes its
 * character references. FirstImageAlt walks each img tag attribute by attribute, handling quoted,
 * unquoted and valueless attributes. It passes an alt value to DecodeCharacterReferences, which
 * tries named references first, then numeric ones. An img whose alt is absent or empty does not
 * end the search; the scan goes on to later tags.
 */
#include "web/html_alt.h"

#include <array>
#include <optional>
#include <utility>

#include "common/ascii_case.h"

namespace kestro {
namespace {

[[nodiscard]] bool IsBlank(char c) noexcept {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

[[nodiscard]] std::size_t SkipBlanks(std::string_view text, std::size_t at) noexcept {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// The character a numeric reference stands for ("#38", "#x26"), or nothing.
[[nodiscard]] std::optional<char> NumericReference(std::string_view body) {
  // The body excludes the "&" and ";", so it must start with "#" and hold at least one more
  // character.
  if (body.size() < 2 || body[0] != '#') return std::nullopt;
  const bool hex = body[1] == 'x' || body[1] == 'X';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  // At most 7 digits keeps the value well inside unsigned long; the largest is 0xFFFFFFF.
  if (digits.empty() || digits.size() > 7) return std::nullopt;
  unsigned long value = 0;
  for (const char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
  }
  // A non-breaking space becomes a plain blank, as nbsp does among the named references.
  if (value == 0xA0) return ' ';
  // Zero and values beyond one byte become "?": "#8364" gives "?", while "#38" gives "&".
  return value <= 0xFF && value != 0 ? static_cast<char>(value) : '?';
}

[[nodiscard]] std::optional<char> NamedReference(std::string_view body) noexcept {
  static constexpr std::array<std::pair<std::string_view, char>, 6> kNames = {{
      {"amp", '&'},
      {"lt", '<'},
      {"gt", '>'},
      {"quot", '"'},
      {"apos", '\''},
      {"nbsp", ' '},
  }};
  for (const auto& [name, c] : kNames) {
    if (body == name) return c;
  }
  return std::nullopt;
}

}  // namespace

std::string DecodeCharacterReferences(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t semicolon = text[at] == '&' ? text.find(';', at) : std::string_view::npos;
    // A reference is decoded only when its ";" is at most 9 characters after the "&", so the body
    // is at most 8 characters. A stray "&" far from any ";" is copied as it stands.
    if (semicolon != std::string_view::npos && semicolon - at <= 9) {
      const std::string_view body = text.substr(at + 1, semicolon - at - 1);
      std::optional<char> decoded = NamedReference(body);
      // The named references are tried first: "&amp;" decodes by name, and "&#38;" fails by name
      // and decodes as a number.
      if (!decoded) decoded = NumericReference(body);
      if (decoded) {
        result += *decoded;
        at = semicolon + 1;
        continue;
      }
    }
    // An "&" that starts no reference is copied, and scanning resumes at the next character.
    result += text[at++];
  }
  return result;
}

std::string FirstImageAlt(std::string_view html) {
  std::size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    ++at;
    // "img" is compared with case folded, so "<IMG" matches. It must be followed by a blank, "/"
    // or ">", so "<image" is skipped, as is "<img" at the very end.
    if (!StartsWithFolded(html.substr(at), "img") || at + 3 >= html.size() ||
        !(IsBlank(html[at + 3]) || html[at + 3] == '/' || html[at + 3] == '>')) {
      continue;
    }
    at += 3;
    // The attributes up to the end of the tag.
    while (true) {
      at = SkipBlanks(html, at);
      // A "/" between attributes, as in "<img ... />", is stepped over.
      if (at < html.size() && html[at] == '/') {
        ++at;
        continue;
      }
      if (at >= html.size() || html[at] == '>') break;
      const std::size_t nameStart = at;
      while (at < html.size() && !IsBlank(html[at]) && html[at] != '=' && html[at] != '>' &&
             html[at] != '/') {
        ++at;
      }
      const std::string_view name = html.substr(nameStart, at - nameStart);
      at = SkipBlanks(html, at);
      std::string_view value;
      if (at < html.size() && html[at] == '=') {
        at = SkipBlanks(html, at + 1);
        if (at < html.size() && (html[at] == '"' || html[at] == '\'')) {
          const char quote = html[at];
          const std::size_t close = html.find(quote, at + 1);
          // An unclosed quote takes the value to the end of the HTML.
          const std::size_t end = close == std::string_view::npos ? html.size() : close;
          value = html.substr(at + 1, end - at - 1);
          at = end == html.size() ? end : end + 1;
        } else {
          const std::size_t valueStart = at;
          while (at < html.size() && !IsBlank(html[at]) && html[at] != '>') ++at;
          value = html.substr(valueStart, at - valueStart);
        }
      }
      // The name must equal "alt" as a whole, so "data-alt" does not match.
      if (SameTextFolded(name, "alt")) {
        std::string alt = DecodeCharacterReferences(value);
        if (!alt.empty()) return alt;
      }
    }
  }
  return {};
}

}  // namespace kestro
