/*
 * Finds a site's runways through the runway index, which is sorted by site number without regard
 * to case, and reads them from the runways extract at the indexed offsets. FindRunwayIndex
 * binary-searches for the site's first line, and RunwayLinesOf extends that over the adjacent
 * lines with the same key. The summary, lookup and identifier functions then read each line and
 * check that its first field names the same site, so an index built from another runways file is
 * caught. RunwaysFile caches the runways path, its stamp and an open ExtractFile, and resolves
 * them again when the database's data folder changes.
 */
#include <algorithm>

#include "common/ascii_case.h"
#include "common/data_error.h"
#include "common/number_parse.h"
#include "data/airport_database.h"
#include "data/extract_columns.h"
#include "data/extract_file.h"
#include "data/index_line.h"

namespace kestro {
namespace {

// A runway line belongs to the site when its whole key equals the site number. Comparing only the
// first characters would hand site "1234" the runways of "12345" and an empty site number every
// runway of the country.
[[nodiscard]] bool IsSiteLine(std::string_view line, std::string_view siteNumber) noexcept {
  return SameTextFolded(IndexKey(line), siteNumber);
}

// Holds only the database and the member to call, so the file name is resolved when a message
// needs it.
[[nodiscard]] IndexLineRef RunwayIndexLine(const AirportDatabase& database, size_t position) {
  return {&database, &DataFiles::RunwayIndexFile, position};
}

void PadRunwayFields(RunwayFields& fields) {
  if (fields.size() < kRunwaysColumnCount) fields.resize(kRunwaysColumnCount);
}

[[nodiscard]] RunwayFields EmptyRunwayFields() {
  return RunwayFields(kRunwaysColumnCount);
}

// The runway of one RunwayIndex line.
[[nodiscard]] RunwayFields ReadRunway(const AirportDatabase& database, ExtractFile& runways,
                                      size_t position) {
  const IndexLineRef where = RunwayIndexLine(database, position);
  RunwayFields fields;
  const std::string_view line = database.RunwayIndex[position];
  const std::int64_t offset = IndexOffset(line, where);
  SplitTabs(runways.ReadIndexedLine(offset, where), fields);
  // Another site's runway at the offset: the runways file was replaced after the index was built.
  if (fields.empty() || !SameTextFolded(Trim(fields[0]), Trim(IndexKey(line)))) {
    throw StaleIndex(where, "the line of " + runways.path().string() + " at offset " +
                                std::to_string(offset) + " is a runway of site " +
                                QuotedExcerpt(fields.empty() ? std::string() : fields[0]));
  }
  return fields;
}

[[nodiscard]] int RunwayLength(const AirportDatabase& database, const ExtractFile& runways,
                               const RunwayFields& fields, size_t position) {
  // A view of the field itself: a conditional with "" would make a temporary string to view.
  std::string_view text;
  // A line too short for the length field leaves the text empty, and it goes to ParseInt like any
  // other value.
  if (fields.size() > kRwyLength) text = fields[kRwyLength];
  const auto length = ParseInt(text);
  if (!length) {
    throw DataError("Error in " + RunwayIndexLine(database, position).Name() + ": " +
                    QuotedExcerpt(text) + " in " + runways.path().string() +
                    " is not a valid runway length.");
  }
  return *length;
}

}  // namespace

long FindRunwayIndex(const AirportDatabase& database, std::string_view siteNumber) {
  // An empty site number matches no line.
  if (siteNumber.empty()) return -1;
  const std::vector<std::string>& index = database.RunwayIndex;
  // The first line whose site number does not fold before the one sought.
  const auto at = std::ranges::lower_bound(
      index, siteNumber,
      [](std::string_view a, std::string_view b) { return CompareTextFolded(a, b) < 0; },
      [](const std::string& line) { return IndexKey(line); });
  // lower_bound lands on the first key not before the one sought, which may be another site:
  // seeking "123" among "122" and "124" lands on "124" and gives -1.
  if (at != index.end() && IsSiteLine(*at, siteNumber))
    return static_cast<long>(at - index.begin());
  return -1;
}

SiteRunwayLines RunwayLinesOf(const AirportDatabase& database, std::string_view siteNumber) {
  const long first = FindRunwayIndex(database, siteNumber);
  if (first < 0) return {};
  const std::vector<std::string>& index = database.RunwayIndex;
  auto end = static_cast<size_t>(first);
  while (end < index.size() && IsSiteLine(index[end], siteNumber)) ++end;
  // A half-open range of RunwayIndex positions, from the site's first line to just past its last.
  return {static_cast<size_t>(first), end};
}

void RunwaysFile::FollowDataFolder() {
  // Nothing is resolved again while the folder stays the same, so the stamp and the open file stay
  // as they were first taken.
  if (resolved_ && folder_ == database_->DataFolder) return;
  // The old folder's file is closed before the path moves to the new one.
  file_.reset();
  folder_ = database_->DataFolder;
  path_ = database_->RunwaysFile();
  // No stamp means no regular file at the path, which is what Exists reports.
  stamp_ = RegularFileStamp(path_);
  resolved_ = true;
}

bool RunwaysFile::Exists() {
  FollowDataFolder();
  return stamp_.has_value();
}

const std::filesystem::path& RunwaysFile::Path() {
  FollowDataFolder();
  return path_;
}

FileStamp RunwaysFile::Stamp() {
  FollowDataFolder();
  // A missing file gives a default FileStamp.
  return stamp_.value_or(FileStamp{});
}

ExtractFile& RunwaysFile::Open() {
  FollowDataFolder();
  // Opened on first use, then kept for every later read in the same folder.
  if (!file_) file_.emplace(path_);
  return *file_;
}

RunwaySummary SummarizeRunways(const AirportDatabase& database, std::string_view siteNumber) {
  // This RunwaysFile lasts one call, so it resolves and opens the file each time; passing a
  // caller's own RunwaysFile reuses them.
  RunwaysFile runways(database);
  return SummarizeRunways(database, siteNumber, runways);
}

RunwaySummary SummarizeRunways(const AirportDatabase& database, std::string_view siteNumber,
                               RunwaysFile& runwaysFile) {
  RunwaySummary summary;
  summary.fields = EmptyRunwayFields();
  // Even with no index or no file, the fields hold every column, empty, so callers can read any
  // column.
  if (database.RunwayIndex.empty() || !runwaysFile.Exists()) return summary;
  const SiteRunwayLines site = RunwayLinesOf(database, siteNumber);
  summary.first = site.first();
  if (site.empty()) return summary;

  ExtractFile& runways = runwaysFile.Open();
  // Lengths of 0 and 1 never make a runway the longest.
  int longestLength = 1;
  RunwayFields longest;
  RunwayFields last;
  for (size_t position = site.begin; position < site.end; ++position) {
    last = ReadRunway(database, runways, position);
    ++summary.count;
    const int length = RunwayLength(database, runways, last, position);
    if (length > longestLength) {
      longestLength = length;
      summary.longest = static_cast<long>(position);
      longest = last;
    }
  }
  // Lengths 4000, 6000, 6000 choose the first 6000, since only a strictly greater length replaces
  // it; with one runway its own fields are used.
  summary.fields = summary.count > 1 && summary.longest >= 0 ? std::move(longest) : std::move(last);
  // Short lines are padded so every column can be read.
  PadRunwayFields(summary.fields);
  return summary;
}

AirportQueryCache::RunwayLines RunwayLinesOfSite(const AirportDatabase& database,
                                                 std::string_view siteNumber,
                                                 RunwaysFile& runways) {
  AirportQueryCache::RunwayLines walked;
  // The copied index lines let SameRunwayLines later tell whether a cached result for this site
  // still holds.
  if (database.RunwayIndex.empty() || !runways.Exists()) return walked;
  const SiteRunwayLines site = RunwayLinesOf(database, siteNumber);
  walked.first = site.first();
  const auto begin = database.RunwayIndex.begin();
  walked.lines.assign(begin + static_cast<std::ptrdiff_t>(site.begin),
                      begin + static_cast<std::ptrdiff_t>(site.end));
  return walked;
}

bool SameRunwayLines(const AirportDatabase& database, std::string_view siteNumber,
                     RunwaysFile& runways, const AirportQueryCache::RunwayLines& known) {
  SiteRunwayLines site;
  // With no index or no file, the site stays empty, as RunwayLinesOfSite returns it, so a result
  // cached in that state still compares equal.
  if (!database.RunwayIndex.empty() && runways.Exists()) site = RunwayLinesOf(database, siteNumber);
  if (site.first() != known.first) return false;
  const auto begin = database.RunwayIndex.begin();
  // The four-iterator std::equal also requires both ranges to have the same length.
  return std::equal(begin + static_cast<std::ptrdiff_t>(site.begin),
                    begin + static_cast<std::ptrdiff_t>(site.end), known.lines.begin(),
                    known.lines.end());
}

FoundRunway FindRunway(const AirportDatabase& database, std::string_view siteNumber,
                       std::string_view runwayId) {
  FoundRunway found;
  const std::filesystem::path runwaysFile = database.RunwaysFile();
  // Here fields stay unset, while an unknown site below gives a full set of empty fields.
  if (database.RunwayIndex.empty() || !DataFileExists(runwaysFile)) return found;
  const SiteRunwayLines site = RunwayLinesOf(database, siteNumber);
  found.fields = EmptyRunwayFields();
  if (site.empty()) return found;

  ExtractFile runways(runwaysFile);
  for (size_t position = site.begin; position < site.end; ++position) {
    found.fields = ReadRunway(database, runways, position);
    // The runway ID must match exactly, case included; when none matches, fields hold the site's
    // last runway and position is not set.
    if (found.fields->size() > kRwyId && (*found.fields)[kRwyId] == runwayId) {
      found.position = static_cast<long>(position);
      break;
    }
  }
  PadRunwayFields(*found.fields);
  return found;
}

std::vector<std::string> RunwayIdentifiersOf(const AirportDatabase& database,
                                             std::string_view siteNumber) {
  // The extract is opened before the site is looked up, and a site with no lines gives an empty
  // list.
  ExtractFile runways(database.RunwaysFile());
  std::vector<std::string> identifiers;
  const SiteRunwayLines site = RunwayLinesOf(database, siteNumber);
  for (size_t position = site.begin; position < site.end; ++position) {
    const RunwayFields fields = ReadRunway(database, runways, position);
    // A line without the ID column still adds an entry, so the list has one entry per runway line.
    identifiers.push_back(fields.size() > kRwyId ? fields[kRwyId] : std::string());
  }
  return identifiers;
}

}  // namespace kestro
