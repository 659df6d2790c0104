#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "nasr/csv_columns.h"
#include "nasr/csv_file.h"
#include "nasr/import_tally.h"

namespace kestro::nasr {

// The rows of APT_RWY_END.csv by runway. Only where each row starts is kept; a runway's ends are
// read again when its line is written, so the file's many columns are never all held at once.
class RunwayEnds {
 public:
  // Throws DataError as VisitCsvRecords.
  RunwayEnds(const CsvFile& file, ImportTally& tally);

  // The end rows of a runway (site key, RWY_ID) not yet taken, in file order, read again, each
  // with its number for Take.
  struct End {
    std::size_t number = 0;
    std::vector<std::string> fields;
  };
  [[nodiscard]] std::vector<End> EndsOf(const std::string& siteKey,
                                        std::string_view runwayId) const;
  // Marks an end as used by a runway line, so a second runway of the same identifier at the same
  // site gets the ends after it.
  void Take(const std::string& siteKey, std::string_view runwayId, std::size_t number);
  [[nodiscard]] std::string_view Get(const std::vector<std::string>& end,
                                     std::size_t column) const noexcept {
    return columns_.Get(end, column);
  }

 private:
  struct Start {
    std::size_t offset = 0;
    std::int64_t line = 0;
    bool taken = false;
  };
  const CsvFile* file_;
  // Filled while the columns are found, so declared before them.
  std::unordered_map<std::string, std::vector<Start>> starts_;  // by site key, TAB, RWY_ID
  CsvColumns columns_;
};

// One APT_RWY.csv row with its ends as a runways line.
struct RunwayLine {
  std::vector<std::string> fields;  // the 117 columns; empty when the row does not parse
  std::string siteKey;
  std::string problem;
};

// The runway's 117 extract columns: the whole-foot length ("0" when the file gives none), the
// surface with its condition letter ("ASPH-G"), and the base end (RWY_END_ID = the part of RWY_ID
// before "/") and the reciprocal end (the part after it), ends that match neither taken in file
// order.
[[nodiscard]] RunwayLine MapRunway(const CsvRecord& record, RunwayEnds& ends);

}  // namespace kestro::nasr
