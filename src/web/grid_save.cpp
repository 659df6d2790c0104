/*
 * Checks and saves the FBO grid into the fuel-price file. ColumnsOf maps each record field to a
 * column of the grid's layout. RowLocation, CheckGridForSave and SaveGrid all read cells through
 * it and through At, which gives an empty text for a column past the end of a short row. SaveGrid
 * runs the whole check first, so a problem in any row stops the save before any record is merged.
 * Rows that are blank everywhere are skipped by both passes.
 */
#include "web/grid_save.h"

#include <algorithm>
#include <span>

#include "common/ascii_case.h"
#include "common/date_time.h"
#include "common/number_parse.h"

namespace kestro {
namespace {

// Where each record field stands in a row of each layout.
struct RowColumns {
  // When there is no location column, every row takes grid.location.
  std::optional<std::size_t> location;  // none: the grid's captured airport
  std::size_t name;
  std::optional<std::size_t> contact;
  std::optional<std::size_t> comment;
  std::size_t service;
  std::size_t price100LL;
  std::size_t priceJetA;
  std::size_t priceMogas;
  std::size_t date;
};

[[nodiscard]] RowColumns ColumnsOf(GridLayout layout) {
  // For example, price100LL is column 4 and the date column 7 on an airport page; the local fuel
  // layout puts the airport in column 0 and the date in column 6, and has no contact or comment
  // column.
  if (layout == GridLayout::AirportPage) return {std::nullopt, 0, 1, 2, 3, 4, 5, 6, 7};
  return {0, 1, std::nullopt, std::nullopt, 2, 3, 4, 5, 6};
}

// The static empty string lets a reference be returned for a missing column, so a short row reads
// as empty cells instead of going out of range.
[[nodiscard]] const std::string& At(const std::vector<std::string>& row, std::size_t column) {
  static const std::string kEmpty;
  return column < row.size() ? row[column] : kEmpty;
}

// A row whose cells are all blanks counts as empty, and so does a row with no cells, because
// all_of holds on an empty range.
[[nodiscard]] bool IsEmptyRow(const std::vector<std::string>& row) {
  return std::all_of(row.begin(), row.end(),
                     [](const std::string& cell) { return Trim(cell).empty(); });
}

// A blank price is accepted. One leading "$" is dropped before parsing, so "$4.25" and "4.25" both
// pass.
[[nodiscard]] bool IsPrice(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return true;
  if (text.front() == '$') text.remove_prefix(1);
  return ParseDouble(text).has_value();
}

[[nodiscard]] std::string Header(GridLayout layout, std::size_t column) {
  const std::span<const GridColumn> columns = GridColumns(layout);
  return column < columns.size() ? columns[column].header : "";
}

// The message counts rows from 1 while the GridProblem keeps them from 0: row 0 reads "in row 1".
[[nodiscard]] GridProblem Problem(std::size_t row, std::size_t column, const std::string& what) {
  return {row, column,
          "The FBOs were not saved: in row " + std::to_string(row + 1) + ", " + what +
              ". Please correct the cell and save again."};
}

}  // namespace

const std::string& RowLocation(const FBOGrid& grid, std::size_t row) {
  const RowColumns columns = ColumnsOf(grid.layout);
  if (!columns.location) return grid.location;
  // The row is indexed unchecked, so row must be less than grid.rows.size().
  return At(grid.rows[row], *columns.location);
}

std::optional<GridProblem> CheckGridForSave(const FBOGrid& grid) {
  const RowColumns columns = ColumnsOf(grid.layout);
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    const std::vector<std::string>& row = grid.rows[r];
    if (IsEmptyRow(row)) continue;
    const std::string& location = RowLocation(grid, r);
    // Without a location column the problem is marked on the name column of the row.
    const std::size_t locationColumn = columns.location.value_or(columns.name);
    if (Trim(location).empty()) {
      return Problem(r, locationColumn,
                     columns.location ? "the airport is empty"
                                      : "the page's address names no airport for the FBOs");
    }
    if (Trim(location).starts_with("//")) {
      return Problem(r, locationColumn, "the airport \"" + location + "\" begins with \"//\"");
    }
    for (const std::size_t price : {columns.price100LL, columns.priceJetA, columns.priceMogas}) {
      if (!IsPrice(At(row, price))) {
        return Problem(r, price,
                       "the " + Header(grid.layout, price) + " price \"" + At(row, price) +
                           "\" is not a number (write it as $4.25, or leave the cell empty)");
      }
    }
    const std::string& date = At(row, columns.date);
    // An empty date passes; any other date must parse as mm/dd/yyyy.
    if (!Trim(date).empty() && !ParseMonthDayYear(date)) {
      return Problem(r, columns.date,
                     "the date \"" + date +
                         "\" is not a date of the form mm/dd/yyyy (or leave the cell empty)");
    }
  }
  return std::nullopt;
}

GridSaveResult SaveGrid(FBOPriceFile& file, ChartAirports& chart, const FBOGrid& grid) {
  GridSaveResult result;
  result.problem = CheckGridForSave(grid);
  // The file is left untouched and written stays false.
  if (result.problem) return result;
  const RowColumns columns = ColumnsOf(grid.layout);
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    const std::vector<std::string>& row = grid.rows[r];
    if (IsEmptyRow(row)) continue;
    CapturedFBO captured;
    captured.service = At(row, columns.service);
    captured.price100LL = At(row, columns.price100LL);
    captured.priceJetA = At(row, columns.priceJetA);
    captured.priceMogas = At(row, columns.priceMogas);
    captured.date = At(row, columns.date);
    if (columns.contact) captured.contact = At(row, *columns.contact);
    if (columns.comment) captured.comment = At(row, *columns.comment);
    // The airport and the name are the record's key: blanks typed around them would hide the
    // record from every lookup and from the next capture of the same FBO.
    MergeFBORecord(file, Trim(RowLocation(grid, r)), Trim(At(row, columns.name)), captured);
  }
  // The file is written once, after every row has been merged.
  result.written = SaveFBOFile(file, chart);
  return result;
}

}  // namespace kestro
