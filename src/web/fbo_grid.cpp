/*
 * Holds the headers and pixel widths of both grid layouts and builds empty rows and grids from
 * them, so a row's length always equals its layout's column count.
 */
#include "web/fbo_grid.h"

#include <array>
#include <utility>

namespace kestro {
namespace {

// Column 2's header is kAirportPageMarker, the header that tells this layout from the local fuel
// one.
constexpr std::array<GridColumn, 8> kAirportPageColumns = {{
    {"Name", 110},
    {"Contact", 100},
    {kAirportPageMarker, 105},
    {"Service", 45},
    {"100LL", 40},
    {"Jet A", 40},
    {"Mogas", 40},
    {"Date", 70},
}};

constexpr std::array<GridColumn, 7> kLocalFuelColumns = {{
    {"Airport", 50},
    {"Name", 200},
    {"Service", 50},
    {"100LL", 50},
    {"Jet A", 50},
    {"Mogas", 50},
    {"Date", 70},
}};

}  // namespace

std::span<const GridColumn> GridColumns(GridLayout layout) {
  if (layout == GridLayout::AirportPage) return kAirportPageColumns;
  return kLocalFuelColumns;
}

// An airport page row gets 8 empty texts, a local fuel row 7.
std::vector<std::string> EmptyRow(GridLayout layout) {
  return std::vector<std::string>(GridColumns(layout).size());
}

FBOGrid EmptyGrid(GridLayout layout, std::string location) {
  FBOGrid grid;
  grid.layout = layout;
  grid.location = std::move(location);
  grid.rows.push_back(EmptyRow(layout));
  return grid;
}

}  // namespace kestro
