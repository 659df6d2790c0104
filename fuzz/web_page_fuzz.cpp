// The web capture's cleaners and captures on arbitrary page texts. The input holds four parts
// separated by a line "@@": a cell's text, a cell's inner HTML, a loaded address, and a document
// (one table row per line, cells separated by TAB, "\n" inside a cell written as "\\n", a line
// "#" starting the next table). Checked:
// - no cleaned value holds a CR or LF, so no saved field can split a line of KSFBO.CSV;
// - a price is empty or "$" with two decimals below 1000;
// - a fuel cell either fails with PageLayoutError or gives a date the file reader accepts;
// - every captured grid row has its layout's columns and only one-line cells, and Save's check
//   accepts or refuses it without failing;
// - a page date that is read writes back as the same date.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/date_time.h"
#include "common/number_parse.h"
#include "fuzz_support.h"
#include "web/cell_cleaners.h"
#include "web/grid_save.h"
#include "web/html_alt.h"
#include "web/page_capture.h"
#include "web/page_date.h"
#include "web/service_address.h"

namespace {

using kestro::fuzz::Require;

const kestro::DateTime kToday = kestro::EncodeDate(2024, 5, 17);

void RequireOneLine(std::string_view text) {
  Require(text.find('\r') == std::string_view::npos && text.find('\n') == std::string_view::npos);
}

void CheckPrice(const std::string& price) {
  if (price.empty()) return;
  Require(price.front() == '$' && price.size() >= 5 && price[price.size() - 3] == '.');
  const std::optional<double> value = kestro::ParseDouble(std::string_view(price).substr(1));
  Require(value && *value >= 0 && *value < 1000.0);
}

std::string CellText(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += "\r\n";
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

kestro::PageDocument Document(std::string_view text) {
  kestro::PageDocument page;
  page.bodyHtml = std::string(text);
  page.tables.emplace_back();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line == "#") {
      page.tables.emplace_back();
      continue;
    }
    kestro::PageRow& row = page.tables.back().emplace_back();
    while (true) {
      const std::size_t tab = line.find('\t');
      const std::string cell = CellText(line.substr(0, tab));
      row.push_back(cell.starts_with("<") ? kestro::PageCell{"", cell}
                                          : kestro::PageCell{cell, ""});
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
  }
  return page;
}

void CheckGrid(const kestro::FBOGrid& grid) {
  const std::size_t columns = kestro::GridColumns(grid.layout).size();
  Require(!grid.rows.empty());
  for (const auto& row : grid.rows) {
    Require(row.size() == columns);
    for (const std::string& cell : row) RequireOneLine(cell);
  }
  (void)kestro::CheckGridForSave(grid);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> parts = kestro::fuzz::SplitParts(input, 4);
  const std::string_view text = parts[0];
  const std::string_view html = parts[1];

  RequireOneLine(kestro::CellName(text, html));
  RequireOneLine(kestro::CellName("", html));
  RequireOneLine(kestro::CellContact(text));
  RequireOneLine(kestro::CellComment(text));
  const std::string price = kestro::CellPrice(text);
  RequireOneLine(price);
  CheckPrice(price);
  (void)kestro::DecodeCharacterReferences(html);

  try {
    const kestro::FuelCellParts fuel = kestro::SplitFuelCell(text, kToday);
    Require(kestro::ParseMonthDayYear(fuel.date).has_value());
    Require(fuel.service.size() <= 2);
    for (const std::string* part : {&fuel.text100LL, &fuel.textJetA, &fuel.textMogas}) {
      RequireOneLine(*part);
    }
  } catch (const kestro::PageLayoutError&) {
  }

  if (const std::optional<kestro::DateTime> date = kestro::ReadPageDate(text)) {
    Require(kestro::ReadPageDate(kestro::FormatMonthDayYear(*date)) == date);
  }

  const kestro::LoadedPage page =
      kestro::ClassifyLoadedAddress(parts[2], "http://127.0.0.1:8080/site");
  Require(page.airportId.size() <= 4);
  Require(page.kind == kestro::PageKind::AirportPage || page.airportId.empty());

  const kestro::PageDocument document = Document(parts[3]);
  CheckGrid(kestro::CaptureAirportPage(document, page.airportId, kToday));
  CheckGrid(kestro::CaptureLocalFuelPage(document, kToday).grid);
  return 0;
}
