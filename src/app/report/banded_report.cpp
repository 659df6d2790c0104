/*
 * Lays out a banded report as plain data. GenerateReport puts the header band on each fresh page
 * and stacks one detail band per record below it. It then places the footer and hands the page to
 * the sink. PlaceBand shifts each element's box to the band's place and records how far a growing
 * label may run.
 */
#include "app/report/banded_report.h"

#include <cmath>
#include <stdexcept>

namespace kestro::report {
namespace {

// Copies a band's elements onto the page with their boxes moved to the band's place.
void PlaceBand(const Band& band, const Paper& paper, Length left, Length top, Page& page) {
  for (const Element& element : band.elements) {
    Element placed = element;
    placed.box.left += left;
    placed.box.top += top;
    // Turned labels may grow to the band's bottom, upright ones to the right margin. For example,
    // a band placed at top 6350 with height 20000 and an element at top 1000 gives placed top 7350
    // and limit 19000. An upright element at left 5000 on the default paper gives left 11350 and
    // limit 215900 - 6350 - 11350 = 198200.
    placed.growLimit = placed.angle == 270 ? top + band.height - placed.box.top
                                           : paper.width - paper.margin - placed.box.left;
    page.elements.push_back(std::move(placed));
  }
}

}  // namespace

int ScreenPixels(Length length) noexcept {
  // For example, 25400 gives 96 pixels and 12700 gives 48.
  return static_cast<int>(
      std::nearbyint(static_cast<double>(length) * kScreenPixelsPerInch / kLengthPerInch));
}

Element& Band::operator[](const QString& name) {
  for (Element& element : elements) {
    if (element.name == name) return element;
  }
  // Throws std::logic_error for a name the band lacks.
  throw std::logic_error("the report band has no element " + name.toStdString());
}

std::vector<const Element*> Page::Find(const QString& name) const {
  std::vector<const Element*> found;
  for (const Element& element : elements) {
    if (element.name == name) found.push_back(&element);
  }
  return found;
}

void GenerateReport(const ReportLayout& layout, int recordCount, const BeforeGenerate& before,
                    const PageSink& sink) {
  const Paper& paper = layout.paper;
  const Length left = paper.margin;
  const Length detailsTop = paper.margin + layout.header.height;
  const Length footerTop = paper.height - paper.margin - layout.footer.height;

  Page page;
  Length next = detailsTop;
  const auto startPage = [&] {
    page = Page{};
    PlaceBand(layout.header, paper, left, paper.margin, page);
    next = detailsTop;
  };
  const auto finishPage = [&] {
    PlaceBand(layout.footer, paper, left, footerTop, page);
    sink(page);
  };

  startPage();
  for (int record = 0; record < recordCount; ++record) {
    // The empty-page test lets a detail band taller than the room go alone on a page, rather than
    // first emitting a page with no records.
    if (next + layout.detail.height > footerTop && !page.records.empty()) {
      finishPage();
      startPage();
    }
    // A fresh copy for each record keeps one record's changes from carrying into the next.
    Band detail = layout.detail;
    if (before) before(record, detail);
    PlaceBand(detail, paper, left, next, page);
    page.records.push_back(record);
    next += layout.detail.height;
  }
  // Always runs, so zero records still give one page with header and footer.
  finishPage();
}

std::vector<Page> GenerateReport(const ReportLayout& layout, int recordCount,
                                 const BeforeGenerate& before) {
  std::vector<Page> pages;
  GenerateReport(layout, recordCount, before, [&](const Page& page) { pages.push_back(page); });
  return pages;
}

}  // namespace kestro::report
