#pragma once

#include <span>
#include <string>
#include <vector>

namespace kestro {

// The grid under the browser: one header row and the captured FBOs, one row each, in one of two
// layouts.
enum class GridLayout {
  AirportPage,  // Name, Contact, Comment, Service, 100LL, Jet A, Mogas, Date
  LocalFuel,    // Airport, Name, Service, 100LL, Jet A, Mogas, Date
};

struct GridColumn {
  const char* header;
  int width;  // pixels
};
[[nodiscard]] std::span<const GridColumn> GridColumns(GridLayout layout);

// The header that tells the airport page layout from the local fuel layout (column 2).
inline constexpr const char* kAirportPageMarker = "Comment";

struct FBOGrid {
  GridLayout layout = GridLayout::AirportPage;
  // The airport the rows of an airport page belong to, as it was when they were captured; rows of
  // the local fuel layout carry their own.
  std::string location;
  // The rows under the header, each with one text per column. A grid always shows at least one
  // row: an empty grid has one row of empty texts.
  std::vector<std::vector<std::string>> rows;
  // Whether Save may store the rows: at least one FBO was captured.
  bool saveEnabled = false;
};

// The grid as it is before any capture and after every load: the layout's header and one empty
// row, Save disabled.
[[nodiscard]] FBOGrid EmptyGrid(GridLayout layout, std::string location = {});

// A row of empty texts for the layout.
[[nodiscard]] std::vector<std::string> EmptyRow(GridLayout layout);

}  // namespace kestro
