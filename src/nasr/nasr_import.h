#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_files.h"
#include "nasr/import_tally.h"
#include "nasr/nasr_source.h"

namespace kestro::nasr {

// Reasons under which the summary counts what was left out.
inline constexpr std::string_view kOtherHemisphereSites =
    "sites in the southern or eastern hemisphere (positions are taken as north and west)";
inline constexpr std::string_view kRunwaysOfSkippedSites = "runways of sites left out";

struct NasrImportResult {
  bool ok = false;
  std::string message;  // why nothing was written, when not ok
  std::size_t airports = 0;
  std::size_t runways = 0;
  std::size_t frequencies = 0;  // CTAF and UNICOM values written
  ImportTally skipped;
  std::vector<std::filesystem::path> written;  // in the order they were put in place
};

// Told what the import is doing ("APT_BASE.csv: 5000 sites"), for a terminal.
using NasrProgress = std::function<void(std::string_view)>;

// Builds the facilities and runways extract files of the data folder from the NASR files, then
// their three index files. All five are written to temporary files first and renamed into place
// only when every one is complete, so a failed import leaves the folder as it was; the folder's
// other files (FBO file, GPS log, charts, chart configuration) are never touched. The folder is
// created when it does not exist. Files that give no airport at all replace nothing.
[[nodiscard]] NasrImportResult ImportNasr(const NasrFiles& files, const DataFiles& store,
                                          const NasrProgress& progress);

}  // namespace kestro::nasr
