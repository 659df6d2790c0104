#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace kestro::report {

// A banded report: a header band at the top of every page, one detail band per record below it
// as long as they fit, a footer band at the bottom. Bands hold image and label elements. The
// layout is plain data: generating a report gives pages of placed elements that tests read
// without painting.

// Lengths are whole thousandths of a millimetre.
using Length = int;

// Pictures are made in screen pixels, which convert to lengths at this one resolution on every
// device (printer, PDF file, command line): a report's pictures have the same pixels everywhere.
inline constexpr int kScreenPixelsPerInch = 96;
inline constexpr Length kLengthPerInch = 25400;
// Screen pixels of a length, rounded half to even.
[[nodiscard]] int ScreenPixels(Length length) noexcept;

struct Box {
  Length left = 0;
  Length top = 0;
  Length width = 0;
  Length height = 0;
  bool operator==(const Box&) const = default;
};

// The paper: Letter, the same margin on all four sides.
struct Paper {
  Length width = 215900;
  Length height = 279401;
  Length margin = 6350;
};

struct LabelFont {
  QString family;
  double points = 12;
  bool bold = false;
  bool fixedPitch = false;  // falls back to a fixed-pitch face where the family is missing
};

enum class ElementKind { Image, Label };

// Labels are one line, transparent, drawn from the upper-left corner of their box; a label at
// angle 270 is turned so that it reads from top to bottom, the tops of its letters towards the
// box's right edge. A fixed-size label is cut at its box; any other grows with its text up to the
// end of its band (turned) or the right margin (upright), its font made smaller where the text
// would run further, so no label runs into the next band or off the paper. An opaque label
// whitens the paper under its text first, for captions that lie over a picture. Images are
// stretched into their box with their aspect ratio kept, placed at its upper-left corner or centred
// in it.
struct Element {
  QString name;
  ElementKind kind = ElementKind::Label;
  Box box;  // in a band: from the band's upper-left corner; on a page: from the paper's
  QString text;
  LabelFont font;
  int angle = 0;  // 0 or 270
  bool fixedSize = false;
  bool opaque = false;
  Length growLimit = 0;  // set when placed on a page: how far a growing label may run
  QImage image;
  bool centred = false;
};

struct Band {
  Length height = 0;
  std::vector<Element> elements;

  // The element of that name; it must exist.
  [[nodiscard]] Element& operator[](const QString& name);
};

struct ReportLayout {
  QString documentName = QStringLiteral("Report");
  Paper paper;
  Band header;
  Band detail;
  Band footer;
};

// A generated page: its elements placed on the paper, and the records whose detail bands it holds.
struct Page {
  std::vector<Element> elements;
  std::vector<int> records;

  // The elements of that name, in the order they were placed.
  [[nodiscard]] std::vector<const Element*> Find(const QString& name) const;
};

// Fills the detail band (a fresh copy of the layout's) for a record, 0 first; the report's
// just-in-time data.
using BeforeGenerate = std::function<void(int record, Band& detail)>;
using PageSink = std::function<void(const Page&)>;

// Lays the records out page by page and hands each page to the sink as soon as it is full, so
// only one page's pictures are held at a time. A detail band taller than the room on a page
// still gets a page of its own.
void GenerateReport(const ReportLayout& layout, int recordCount, const BeforeGenerate& before,
                    const PageSink& sink);
// Every page at once, for tests.
[[nodiscard]] std::vector<Page> GenerateReport(const ReportLayout& layout, int recordCount,
                                               const BeforeGenerate& before);

}  // namespace kestro::report
