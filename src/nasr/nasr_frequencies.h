#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "nasr/csv_file.h"
#include "nasr/import_tally.h"

namespace kestro::nasr {

// The CTAF and UNICOM frequencies of one airport, as the extract writes them ("122.800").
struct AirportFrequencies {
  std::string ctaf;                              // the first CTAF row's
  std::vector<std::string> unicoms;              // every distinct UNICOM, in file order
  [[nodiscard]] std::string UnicomText() const;  // joined by blanks
};

// By location identifier, upper case.
using FrequencyTable = std::unordered_map<std::string, AirportFrequencies>;

// The CTAF and UNICOM rows of FRQ.csv (a FREQ_USE naming CTAF or UNICOM), keyed by the airport
// they serve. Throws DataError as VisitCsvRecords.
[[nodiscard]] FrequencyTable ReadFrequencies(const CsvFile& file, ImportTally& tally);

}  // namespace kestro::nasr
