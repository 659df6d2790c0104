#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nasr/csv_columns.h"
#include "nasr/import_tally.h"

namespace kestro::nasr {

// One NASR CSV file held in memory with its header read.
struct CsvFile {
  std::string name;      // "APT_BASE.csv", for messages
  std::string contents;  // the bytes as shipped
};

// A record of a file, with where it starts.
struct CsvRecord {
  const std::vector<std::string>* fields = nullptr;
  const CsvColumns* columns = nullptr;
  std::int64_t line = 0;
  std::size_t offset = 0;
  // The field of a column by the caller's number (see CsvColumns::Get).
  [[nodiscard]] std::string_view Get(std::size_t column) const noexcept {
    return columns->Get(*fields, column);
  }
  [[nodiscard]] std::string Where(std::string_view file) const {
    return std::string(file) + " line " + std::to_string(line);
  }
};

using CsvRecordVisitor = std::function<void(const CsvRecord& record)>;

// Reads the header, then hands every record that parses to visit. Records that do not parse go
// to the tally under "rows that do not parse". Returns the columns found; throws DataError
// naming the file when it has no header or lacks one of the required columns.
CsvColumns VisitCsvRecords(const CsvFile& file, std::span<const std::string_view> names,
                           std::span<const std::size_t> required, ImportTally& tally,
                           const CsvRecordVisitor& visit);

// The reason under which rows that do not parse are counted.
inline constexpr std::string_view kUnparsedRows = "rows that do not parse";

}  // namespace kestro::nasr
