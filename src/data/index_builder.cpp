/*
 * Builds the name, longitude and runway index files from the facilities and runways extract files.
 * ScanExtractLines hands over each line with its byte offset; the line is split at tabs, checked
 * for its column count, and turned into a "key=offset" line. Facility lines keep file order in the
 * name index and are sorted by descending longitude for the longitude index, while runway lines
 * are sorted by site number without regard to case. BuildIndexFiles checks that the inputs exist,
 * builds all three lists in memory, and only then writes them one after another.
 */
#include "data/index_builder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>

#include "common/ascii_case.h"
#include "common/atomic_file.h"
#include "common/data_error.h"
#include "common/text_file.h"
#include "data/airport_database.h"
#include "data/extract_columns.h"
#include "data/extract_line_scanner.h"
#include "data/index_line.h"

namespace kestro {
namespace {

// Keeps the parsed longitude beside its index line, so the sort compares numbers rather than text.
struct LongitudeEntry {
  double degrees = 0;
  std::string line;
};

std::string LineName(std::int64_t lineNumber, const std::filesystem::path& file) {
  return "line " + std::to_string(lineNumber) + " of " + file.string();
}

// A short line stops the build with its file and line number instead of reading fields it does not
// have.
void RequireColumns(const std::vector<std::string>& fields, size_t columns, std::int64_t lineNumber,
                    const std::filesystem::path& file) {
  if (fields.size() < columns) {
    throw DataError("Error in " + LineName(lineNumber, file) + ": " +
                    std::to_string(fields.size()) + " columns, " + std::to_string(columns) +
                    " are needed.");
  }
}

std::string IndexLine(std::string_view key, std::int64_t offset) {
  std::string line(key);
  line += '=';
  line += std::to_string(offset);
  return line;
}

}  // namespace

std::string LongitudeIndexText(double degrees) {
  // The shortest fixed text of any finite double is well under 400 characters (309 digits before
  // the point for the largest, some 340 after it for the smallest).
  std::array<char, 512> text{};
  // With a format and no precision, std::to_chars writes the shortest text that reads back as the
  // same double.
  const auto [end, error] =
      std::to_chars(text.data(), text.data() + text.size(), degrees, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  return {text.data(), end};
}

FacilityIndexes BuildFacilityIndexes(const std::filesystem::path& facilitiesFile) {
  FacilityIndexes indexes;
  std::vector<LongitudeEntry> longitudes;
  std::vector<std::string> fields;
  ScanExtractLines(
      facilitiesFile, [&](std::int64_t offset, std::int64_t lineNumber, std::string_view line) {
        if (lineNumber == 1 || line.empty()) return;  // the header, and blank lines
        // The same fields vector is reused for every line, so its strings keep their capacity
        // between lines.
        SplitTabs(line, fields);
        RequireColumns(fields, kFacilitiesColumnCount, lineNumber, facilitiesFile);
        const auto position = ParsePosition(fields);
        if (!position) {
          throw DataError("Error in " + LineName(lineNumber, facilitiesFile) + ": the position " +
                          QuotedExcerpt(fields[kFacLatitudeSeconds]) + ", " +
                          QuotedExcerpt(fields[kFacLongitudeSeconds]) + " is not a number.");
        }
        indexes.nameIndex.push_back(IndexLine(fields[kFacLocationId], offset));
        // The key is written from the parsed double, so the text read back later is the same value
        // the sort used.
        longitudes.push_back({position->lon, IndexLine(LongitudeIndexText(position->lon), offset)});
      });
  std::stable_sort(
      longitudes.begin(), longitudes.end(),
      [](const LongitudeEntry& a, const LongitudeEntry& b) { return a.degrees > b.degrees; });
  indexes.lonIndex.reserve(longitudes.size());
  for (LongitudeEntry& entry : longitudes) indexes.lonIndex.push_back(std::move(entry.line));
  return indexes;
}

std::vector<std::string> BuildRunwayIndex(const std::filesystem::path& runwaysFile) {
  std::vector<std::string> index;
  std::vector<std::string> fields;
  ScanExtractLines(runwaysFile,
                   [&](std::int64_t offset, std::int64_t lineNumber, std::string_view line) {
                     if (lineNumber == 1 || line.empty()) return;
                     SplitTabs(line, fields);
                     RequireColumns(fields, kRunwaysColumnCount, lineNumber, runwaysFile);
                     index.push_back(IndexLine(fields[kRwySiteNumber], offset));
                   });
  // Sorted by the key alone, folded to one case, which is the order the binary search of
  // FindRunwayIndex relies on; lines of the same site keep their file order.
  std::stable_sort(index.begin(), index.end(), [](const std::string& a, const std::string& b) {
    return CompareTextFolded(IndexKey(a), IndexKey(b)) < 0;
  });
  return index;
}

IndexBuildResult BuildIndexFiles(const DataFiles& store) {
  IndexBuildResult result;
  // An empty folder name means the working directory.
  const std::filesystem::path folder = store.DataFolder.empty() ? "." : store.DataFolder;
  std::error_code error;
  // The error_code overload turns a filesystem failure into a false result rather than an
  // exception.
  if (!std::filesystem::is_directory(folder, error)) {
    result.status = IndexBuildStatus::kMissingInput;
    result.message = "Data folder " + folder.string() + " does not exist.";
    return result;
  }
  result.facilitiesFile = store.FacilitiesFile();
  result.runwaysFile = store.RunwaysFile();
  for (const auto& file : {result.facilitiesFile, result.runwaysFile}) {
    if (!std::filesystem::is_regular_file(file, error)) {
      result.status = IndexBuildStatus::kMissingInput;
      result.message = "File " + file.string() + " does not exist.";
      return result;
    }
  }

  FacilityIndexes facilities;
  std::vector<std::string> runways;
  // Both extracts are parsed before anything is written, so a malformed runways file leaves every
  // old index file in place.
  try {
    facilities = BuildFacilityIndexes(result.facilitiesFile);
    runways = BuildRunwayIndex(result.runwaysFile);
  } catch (const DataError& failure) {
    result.status = IndexBuildStatus::kBadInput;
    result.message = failure.what();
    return result;
  }
  result.airportCount = facilities.nameIndex.size();
  result.runwayCount = runways.size();

  // Pointers spare a copy of each list; this order is the order of writing and of result.written.
  const std::array<std::pair<std::filesystem::path, const std::vector<std::string>*>, 3> outputs{{
      {store.NameIndexFile(), &facilities.nameIndex},
      {store.LonIndexFile(), &facilities.lonIndex},
      {store.RunwayIndexFile(), &runways},
  }};
  for (const auto& [path, lines] : outputs) {
    // Each file is replaced on its own: a failure on a later file leaves the earlier ones already
    // replaced and listed in written.
    std::string failure = WriteFileAtomic(path, JoinLinesCrLf(*lines));
    if (!failure.empty()) {
      result.status = IndexBuildStatus::kWriteFailed;
      result.message = std::move(failure);
      return result;
    }
    result.written.push_back({path, lines->size()});
  }
  return result;
}

}  // namespace kestro
