#pragma once

#include <string>
#include <string_view>

#include "common/date_time.h"
#include "web/fbo_grid.h"
#include "web/page_document.h"

namespace kestro {

// The heading of an airport page's FBO table (the text of its first cell).
inline constexpr std::string_view kFBOTableHeader =
    "FBO, Fuel Providers, and Aircraft Ground Support";
// Text that only a local fuel result list holds; without it the page is the search form.
inline constexpr std::string_view kLocalFuelResultsMarker = "Fuel prices within";

// The FBO table of an airport page in the airport page layout, its rows stored under airportId.
// Every table with the FBO heading is read in turn (a later one starts the grid again), every
// second row from row 2 on being an FBO. A table that does not hold what is read from it ends
// silently; the rows read so far stay. Save is enabled when at least one FBO row was found.
// `today` stands for "GUARANTEED".
[[nodiscard]] FBOGrid CaptureAirportPage(const PageDocument& page, const std::string& airportId,
                                         DateTime today);

struct LocalFuelCapture {
  FBOGrid grid;
  // Why the list was not read to its end (a page with fewer than four tables, a date that cannot
  // be read); empty when it was. The rows read before stay in the grid.
  std::string stopReason;
};
// The result list of the local fuel page (its fourth table) in the local fuel layout: airport
// headings and the FBOs under them.
[[nodiscard]] LocalFuelCapture CaptureLocalFuelPage(const PageDocument& page, DateTime today);

// The airport of a local fuel heading: its first four characters, trimmed, with the "K" of a
// four-letter identifier dropped ("KSFO San Francisco" gives SFO, "CA35 ..." CA35).
[[nodiscard]] std::string LocalFuelHeadingAirport(std::string_view heading);

// The date cell of a local fuel row as "mm/dd/yyyy": the text before "update", "GUARANTEED"
// being today. Throws PageLayoutError when it is no date.
[[nodiscard]] std::string LocalFuelDate(std::string_view cell, DateTime today);

}  // namespace kestro
