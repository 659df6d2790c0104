#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/event_pump.h"
#include "data/airport_query_cache.h"
#include "data/airport_record.h"
#include "data/data_files.h"
#include "data/extract_file.h"
#include "data/name_index.h"

namespace kestro {

struct FBOPriceFile;

// The airport and runway extract files of the data folder with their three index lists. One
// instance lives in the program-wide state; tests build their own. Lookups read the files and
// return what they found; the only thing a lookup changes here is the box query's memory.
struct AirportDatabase : DataFiles {
  NameIndexList NameIndex;               // "ID=offset"
  std::vector<std::string> LonIndex;     // "longitude=offset", easternmost first
  std::vector<std::string> RunwayIndex;  // "site number=offset", ascending

  AirportQueryCache airportQueries;

  // Lets pending window messages run during a box query; empty in batch use.
  EventPump pumpEvents;

  // Forgets what was read from the data folder. Call it whenever the index lists are replaced or
  // the data folder changes; the caches also check what they can themselves, but a file rewritten
  // in place within one clock tick, keeping its size, is noticed only through this call.
  void InvalidateCaches() noexcept { airportQueries.Clear(); }
};

// The fields of one line of an extract file, split at TABs.
using AirportFields = std::vector<std::string>;  // 101 fields of a facilities line
using RunwayFields = std::vector<std::string>;   // 117 fields of a runways line

// Lookups in the airport and runway extract files through the three index lists. Every
// operation opens the file it needs and closes it again; the extract files are never loaded whole.
// An index line whose offset does not start the line of the identifier it names (the extract
// file was replaced and the indexes not rebuilt) throws DataError naming the index file and
// saying how to rebuild it, rather than giving another airport.
// Conversion errors (an offset that is not an integer, a runway length that is not an integer
// while walking runways, a facilities line with too few columns) throw DataError naming the file
// and the index line.

// Longest line ReadLineAt returns; a file without line ends is never read further than this.
inline constexpr size_t kMaxLineBytes = size_t{1} << 20;

// The characters from the offset up to, not including, the first CR or LF (or the end of file),
// read in blocks of 1500 bytes. An offset beyond the end of the file, a negative one or a file
// that cannot be positioned reads an empty line; a longer line is cut at kMaxLineBytes.
[[nodiscard]] std::string ReadLineAt(std::FILE* file, std::int64_t offset);
// The same from an open file descriptor, without moving its file position.
[[nodiscard]] std::string ReadLineAt(int fileDescriptor, std::int64_t offset);

// Clears fields and appends one entry per TAB-separated field; an empty text yields no field.
void SplitTabs(std::string_view text, std::vector<std::string>& fields);

// Position of an airport from its facilities fields (columns 23 and 25, seconds of arc with a
// hemisphere letter that is dropped): latitude north, longitude west. Both are 0 when either text
// is not a number.
struct AirportPosition {
  double lat = 0;
  double lon = 0;
};
[[nodiscard]] AirportPosition PositionFromFields(const std::vector<std::string>& fields);

// Seconds of arc as the extract files write them ("146234.5600N"): a decimal number, then one
// hemisphere letter that is dropped. Nothing when the rest is not a number.
[[nodiscard]] std::optional<double> ParseSecondsOfArc(std::string_view text) noexcept;

// The position from columns 23 and 25; nothing when a column is missing or not a number.
[[nodiscard]] std::optional<AirportPosition> ParsePosition(const std::vector<std::string>& fields);

// The airport's 101 fields (the last one ends in ","); nothing when the identifier is not in
// NameIndex or there is no facilities file. The first NameIndex line of the identifier wins.
[[nodiscard]] std::optional<AirportFields> LookupAirport(const AirportDatabase& database,
                                                         std::string_view identifier);

// Fills the array with the airports of the box, each with its longest runway and the summary of
// its FBO lines; returns their number.
int QueryAirportsInRect(AirportDatabase& database, const FBOPriceFile& fbos,
                        TAirportArray& airports, double west, double east, double north,
                        double south);

// Position in RunwayIndex of the site's first line, or -1.
[[nodiscard]] long FindRunwayIndex(const AirportDatabase& database, std::string_view siteNumber);

// The RunwayIndex lines of one site: positions [begin, end); empty when it has none.
struct SiteRunwayLines {
  std::size_t begin = 0;
  std::size_t end = 0;
  [[nodiscard]] bool empty() const noexcept { return begin == end; }
  [[nodiscard]] long first() const noexcept { return empty() ? -1 : static_cast<long>(begin); }
};
[[nodiscard]] SiteRunwayLines RunwayLinesOf(const AirportDatabase& database,
                                            std::string_view siteNumber);

struct RunwaySummary {
  int count = 0;
  long first = -1;
  long longest = -1;
  // The longest runway's fields (117 at least). With one runway, or when none is longer than
  // 1 foot, the last runway read; empty fields when the site has none.
  RunwayFields fields;
};
[[nodiscard]] RunwaySummary SummarizeRunways(const AirportDatabase& database,
                                             std::string_view siteNumber);

// The runways file of one operation that summarises many airports (a box query summarises every
// airport it returns): its name is resolved and checked once, and it is opened on first need and
// kept open, instead of once per airport. When the data folder changes while window messages run,
// the file of the new folder is used from then on, as a fresh summary would.
class RunwaysFile {
 public:
  explicit RunwaysFile(const AirportDatabase& database) noexcept : database_(&database) {}

  // False when the data folder holds no runways file.
  [[nodiscard]] bool Exists();
  // Its path and, when it exists, its stamp, as resolved for the current data folder.
  [[nodiscard]] const std::filesystem::path& Path();
  [[nodiscard]] FileStamp Stamp();
  // The open file. Throws DataError when it cannot be opened.
  [[nodiscard]] ExtractFile& Open();

 private:
  void FollowDataFolder();

  const AirportDatabase* database_;
  bool resolved_ = false;
  std::string folder_;  // the data folder the name was resolved in
  std::filesystem::path path_;
  std::optional<FileStamp> stamp_;  // nothing when the file does not exist
  std::optional<ExtractFile> file_;
};

// SummarizeRunways through a runways file kept open by the caller.
[[nodiscard]] RunwaySummary SummarizeRunways(const AirportDatabase& database,
                                             std::string_view siteNumber, RunwaysFile& runways);

// The RunwayIndex lines that SummarizeRunways walks for the site, and whether it would still
// walk exactly the lines given.
[[nodiscard]] AirportQueryCache::RunwayLines RunwayLinesOfSite(const AirportDatabase& database,
                                                               std::string_view siteNumber,
                                                               RunwaysFile& runways);
[[nodiscard]] bool SameRunwayLines(const AirportDatabase& database, std::string_view siteNumber,
                                   RunwaysFile& runways,
                                   const AirportQueryCache::RunwayLines& known);

struct FoundRunway {
  long position = -1;  // of the runway's RunwayIndex line; -1 when not found
  // The runway found or, when the site has runways but not this one, the site's last runway;
  // empty fields when the site has none. Nothing when no runway could be read at all (no runway
  // index or no runways file): the lookup read nothing, and whatever the caller held stays valid.
  std::optional<RunwayFields> fields;
};
// The identifiers (column 2) of the site's runways in index order. The runways file is opened
// even for a site without runways: one that cannot be opened throws DataError.
[[nodiscard]] std::vector<std::string> RunwayIdentifiersOf(const AirportDatabase& database,
                                                           std::string_view siteNumber);

[[nodiscard]] FoundRunway FindRunway(const AirportDatabase& database, std::string_view siteNumber,
                                     std::string_view runwayId);

}  // namespace kestro
