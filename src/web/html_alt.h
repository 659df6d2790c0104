#pragma once

#include <string>
#include <string_view>

namespace kestro {

// The alternative text of the first picture in a piece of HTML that has one: the value of the
// first <img> element's "alt" attribute (quoted with " or ', or unquoted), with character
// references decoded. Attributes that merely end in "alt" (data-alt) are not it. Empty when no
// picture has alternative text.
[[nodiscard]] std::string FirstImageAlt(std::string_view html);

// Character references of an attribute value decoded: the named ones a page writes in plain
// text (&amp; &lt; &gt; &quot; &apos; &nbsp;) and numeric ones; a character beyond one byte
// becomes "?", and anything that is no reference stays as it stands.
[[nodiscard]] std::string DecodeCharacterReferences(std::string_view text);

}  // namespace kestro
