#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// What the capture reads of a loaded page: the body's outer HTML and every table of the document
// in document order (nested tables included), each as its rows of cells. Texts are Windows-1252
// bytes with line breaks as CR LF.
struct PageCell {
  std::string text;  // inner text
  std::string html;  // inner HTML; the browser sends it only for cells without text
};
using PageRow = std::vector<PageCell>;
using PageTable = std::vector<PageRow>;

struct PageDocument {
  std::string bodyHtml;
  std::vector<PageTable> tables;
};

// A text as the browser gives it (line breaks as LF, no-break spaces) in the form the cleaners
// expect: every line break as CR LF, every no-break space (0xA0) as a blank.
[[nodiscard]] std::string FromBrowserText(std::string_view text);

}  // namespace kestro
