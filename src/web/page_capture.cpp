/*
 * Turns a loaded page's tables into FBO grids. CaptureAirportPage reads every table whose first
 * cell is the FBO heading, and CaptureLocalFuelPage reads the fourth table row by row, carrying
 * the last airport heading down to the FBO rows beneath it. Both fill rows through NextRow, which
 * uses the grid's one empty row first and then enables Save. A missing cell or an unreadable date
 * raises PageLayoutError: the airport page drops it and keeps its rows, while the local fuel page
 * keeps its message as stopReason.
 */
#include "web/page_capture.h"

#include "common/ascii_case.h"
#include "web/cell_cleaners.h"
#include "web/page_date.h"

namespace kestro {
namespace {

// The local fuel result list is the document's fourth table, at index 3.
constexpr std::size_t kFourthTable = 3;
// Rows 0 and 1 are headings, so captured rows begin at index 2.
constexpr std::size_t kFirstDataRow = 2;

// A row that is too short throws, which ends the table instead of reading past the row's end.
[[nodiscard]] const PageCell& Cell(const PageRow& row, std::size_t index) {
  if (index >= row.size()) throw PageLayoutError("a row of the table has too few cells");
  return row[index];
}

// The grid row to fill next: the first captured row takes the empty row every grid has.
[[nodiscard]] std::vector<std::string>& NextRow(FBOGrid& grid, std::size_t& filled) {
  grid.saveEnabled = true;
  // Rows are added only once the first empty row has been used, so one captured FBO gives exactly
  // one row.
  if (filled >= grid.rows.size()) grid.rows.push_back(EmptyRow(grid.layout));
  return grid.rows[filled++];
}

void ReadFBOTable(const PageTable& table, DateTime today, FBOGrid& grid) {
  // Each call starts again from a single empty row, so a later table with the heading replaces the
  // rows of an earlier one.
  grid.rows.assign(1, EmptyRow(grid.layout));
  std::size_t filled = 0;
  // FBOs are on every second row, and the size check guards the direct reads of cells 0 and 2. A
  // table of seven rows, all with enough cells, is read at rows 2, 4 and 6; the first row with two
  // cells or fewer stops the loop.
  for (std::size_t r = kFirstDataRow; r < table.size() && table[r].size() > 2; r += 2) {
    const PageRow& row = table[r];
    std::vector<std::string>& out = NextRow(grid, filled);
    out[0] = CellName(row[0].text, row[0].html);
    out[1] = CellContact(row[2].text);
    out[2] = CellComment(Cell(row, 4).text);
    // Cell 6 holds the service, three prices and the date together, and `today` stands in for a
    // guaranteed date.
    const FuelCellParts fuel = SplitFuelCell(Cell(row, 6).text, today);
    out[3] = fuel.service;
    out[4] = CellPrice(fuel.text100LL);
    out[5] = CellPrice(fuel.textJetA);
    out[6] = CellPrice(fuel.textMogas);
    out[7] = fuel.date;
  }
}

}  // namespace

FBOGrid CaptureAirportPage(const PageDocument& page, const std::string& airportId, DateTime today) {
  FBOGrid grid = EmptyGrid(GridLayout::AirportPage, airportId);
  for (const PageTable& table : page.tables) {
    if (table.empty() || table[0].empty() || Trim(table[0][0].text) != kFBOTableHeader) continue;
    try {
      ReadFBOTable(table, today, grid);
    } catch (const PageLayoutError&) {
      // The table ends here; the rows read so far stay.
    }
  }
  return grid;
}

std::string LocalFuelHeadingAirport(std::string_view heading) {
  // Line breaks are joined first, so a heading broken over lines still gives its first four
  // characters.
  const std::string joined = JoinLineBreaks(heading);
  std::string airport(Trim(std::string_view(joined).substr(0, 4)));
  // Only a trimmed result of four characters loses its K. "KSFO" gives "SFO", but "K12 x" trims to
  // "K12" and keeps it.
  if (airport.size() == 4 && airport[0] == 'K') airport.erase(0, 1);
  return airport;
}

std::string LocalFuelDate(std::string_view cell, DateTime today) {
  std::string text = JoinLineBreaks(cell);
  // The upper-cased copy only finds where "update" begins, in any case. The cut is then made in
  // the original text.
  const std::string folded = ToUpperAscii(text);
  if (const std::size_t update = folded.find("UPDATE"); update != std::string::npos) {
    // Everything from the word on is dropped, so "mm/dd/yyyy Updated" leaves "mm/dd/yyyy".
    text.erase(update);
  }
  const std::string_view date = Trim(text);
  if (date == "GUARANTEED") return FormatMonthDayYear(today);
  const std::optional<DateTime> value = ReadPageDate(date);
  // In CaptureLocalFuelPage this throw ends the list, and its message becomes stopReason.
  if (!value) throw PageLayoutError("'" + std::string(date) + "' is not a valid date");
  return FormatMonthDayYear(*value);
}

LocalFuelCapture CaptureLocalFuelPage(const PageDocument& page, DateTime today) {
  LocalFuelCapture result{EmptyGrid(GridLayout::LocalFuel), {}};
  FBOGrid& grid = result.grid;
  try {
    // The throw is caught below, so such a page gives the empty grid and a reason.
    if (page.tables.size() <= kFourthTable) {
      throw PageLayoutError("the page holds no table of fuel prices");
    }
    const PageTable& table = page.tables[kFourthTable];
    // When the first row has at least five cells, the date is in cell 6; otherwise, or for an
    // empty table, it is in cell 5. A header row of seven cells therefore reads dates from cell 6.
    const std::size_t dateColumn = table.empty() || table[0].size() < 5 ? 5 : 6;
    std::string airport;
    std::size_t filled = 0;
    for (std::size_t r = kFirstDataRow; r < table.size(); ++r) {
      const PageRow& row = table[r];
      // A one-cell row ends the current airport, so FBO rows after it get an empty airport column.
      // A two-cell row is a new airport heading.
      if (row.size() == 1) {
        airport.clear();
      } else if (row.size() == 2) {
        airport = LocalFuelHeadingAirport(row[0].text);
      } else {
        std::vector<std::string>& out = NextRow(grid, filled);
        out[0] = airport;
        out[1] = CellName(Cell(row, 0).text, Cell(row, 0).html);
        const std::string service = JoinLineBreaks(Cell(row, 2).text);
        // Only the first three characters of the joined text form the service, and the same cell
        // is read again as the first price.
        out[2] = std::string(Trim(std::string_view(service).substr(0, 3)));
        out[3] = CellPrice(Cell(row, 2).text);
        out[4] = CellPrice(Cell(row, 3).text);
        out[5] = CellPrice(Cell(row, 4).text);
        out[6] = LocalFuelDate(Cell(row, dateColumn).text, today);
      }
    }
  } catch (const PageLayoutError& failure) {
    // Rows captured before the failure stay in the grid.
    result.stopReason = failure.what();
  }
  return result;
}

}  // namespace kestro
