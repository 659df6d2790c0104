#pragma once

#include <string>
#include <vector>

#include "data/airport_database.h"
#include "data/fbo_file.h"

namespace kestro {

// The lines of the airport information window: "label : value" with the label padded so the
// values line up in a fixed-width font. A field the line lacks shows as empty.

// The short report (18 chosen facts) or, in full, one line per facilities column.
[[nodiscard]] std::vector<std::string> AirportReportLines(const AirportFields& fields, bool full);

// The short report (23 chosen facts) or, in full, one line per runways column; no lines when the
// runway's first field is empty (no runway).
[[nodiscard]] std::vector<std::string> RunwayReportLines(const RunwayFields& fields, bool full);

// The eight details of one FBO line; no lines when its location is empty (no FBO).
[[nodiscard]] std::vector<std::string> FBODetailLines(const FBOFields& fields);

// The names (field 1) of count FBO lines from the first one.
[[nodiscard]] std::vector<std::string> FBONames(const FBOPriceFile& file, long first, int count);

// The fields of the FBO line at the position as stored (a "$" in a price stays), padded to nine;
// nine empty fields for a position outside the file.
[[nodiscard]] FBOFields FBOFieldsAt(const FBOPriceFile& file, long position);

}  // namespace kestro
