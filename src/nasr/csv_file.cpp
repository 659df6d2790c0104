/*
 * Runs a CsvReader over one file held in memory: the first record becomes the header, the required
 * columns are checked before any record is visited, and then every later record either goes to the
 * visitor or is counted under kUnparsedRows with its file and line.
 */
#include "nasr/csv_file.h"

#include "common/data_error.h"
#include "nasr/csv_reader.h"

namespace kestro::nasr {

CsvColumns VisitCsvRecords(const CsvFile& file, std::span<const std::string_view> names,
                           std::span<const std::size_t> required, ImportTally& tally,
                           const CsvRecordVisitor& visit) {
  CsvReader reader(file.contents);
  std::vector<std::string> fields;
  if (reader.Next(fields) != CsvReader::Status::kRecord) {
    throw DataError(file.name + " has no header line.");
  }
  CsvColumns columns(fields, names);
  std::string missing;
  // Every missing required column goes into one message, joined by ", ", so a single throw names
  // them all.
  for (const std::size_t column : required) {
    if (columns.Has(column)) continue;
    if (!missing.empty()) missing += ", ";
    missing += names[column];
  }
  if (!missing.empty()) {
    throw DataError(file.name + " has no column " + missing + ". Nothing was written.");
  }

  // The record points at fields and columns, so a visitor sees one record's fields only during its
  // call; the next Next refills the same vector.
  CsvRecord record{&fields, &columns, 0, 0};
  while (true) {
    const CsvReader::Status status = reader.Next(fields);
    if (status == CsvReader::Status::kEnd) break;
    // Line and offset are set before the malformed check, so skip messages also name where the bad
    // record started.
    record.line = reader.recordLine();
    record.offset = reader.recordOffset();
    if (status == CsvReader::Status::kMalformed) {
      tally.Skip(kUnparsedRows, record.Where(file.name) + ": " + reader.problem());
      continue;
    }
    // A record cut short by a stray line end lacks its last columns.
    if (fields.size() < columns.headerSize()) {
      tally.Skip(kUnparsedRows, record.Where(file.name) + ": " + std::to_string(fields.size()) +
                                    " fields, the header has " +
                                    std::to_string(columns.headerSize()));
      continue;
    }
    visit(record);
  }
  return columns;
}

}  // namespace kestro::nasr
