#pragma once

#include <filesystem>

namespace kestro::nasr_csv {

// Writes the airports, runways, owners, managers and CTAF/UNICOM frequencies of a data folder's
// two extract files as the five NASR CSV files (APT_BASE.csv, APT_RWY.csv, APT_RWY_END.csv,
// APT_CON.csv, FRQ.csv) with the FAA's header lines, in the FAA's style: text quoted, some of it
// with trailing blanks inside the quotes, numbers unquoted, an empty number as nothing between
// two commas, CR LF. Towered airports get a tower frequency row as well, which the import must
// pass over. Throws std::runtime_error when a file cannot be read or written.
void WriteNasrCsv(const std::filesystem::path& extractFolder,
                  const std::filesystem::path& outFolder);

}  // namespace kestro::nasr_csv
