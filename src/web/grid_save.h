#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "data/chart_airports.h"
#include "data/fbo_file.h"
#include "web/fbo_grid.h"

namespace kestro {

// A cell that Save refuses, with the message that says why. Rows count from 0 (the first row
// under the header).
struct GridProblem {
  std::size_t row = 0;
  std::size_t column = 0;
  std::string message;
};

// The first cell that would put a record into the fuel-price file that every later lookup at its
// airport stumbles over: an empty airport, a price that is not a number (a "$" before it
// is fine), a date that is not "mm/dd/yyyy". Empty cells are fine where the file allows them.
// Rows whose every cell is empty are skipped.
[[nodiscard]] std::optional<GridProblem> CheckGridForSave(const FBOGrid& grid);

// The airport a grid row belongs to: the captured airport of an airport page, column 0 of the
// local fuel layout.
[[nodiscard]] const std::string& RowLocation(const FBOGrid& grid, std::size_t row);

// Save: when CheckGridForSave finds nothing, merges every row that is not empty into the file's
// lines by Location and Name (Contact and Comment from an airport page only), then writes the
// file sorted and refreshes the summaries of the chart's airports. Returns the problem instead,
// and changes nothing, when there is one. A failed write is reported through the file's
// messages; a Date in the file that is no date throws DataError from the refresh.
struct GridSaveResult {
  std::optional<GridProblem> problem;
  bool written = false;
};
GridSaveResult SaveGrid(FBOPriceFile& file, ChartAirports& chart, const FBOGrid& grid);

}  // namespace kestro
