#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "data/airport_record.h"
#include "data/chart_airports.h"

namespace kestro {

class UserMessages;

// The FBO fuel-price file KSFBO.CSV of the data folder, held as its sorted record lines. The field
// syntax of a line is in data/fbo_fields.h. One instance lives in the program-wide state; tests
// build their own.
struct FBOPriceFile {
  std::string dataFolder;  // where the lines were loaded from, and are saved to
  std::string baseName = "KSFBO";
  std::vector<std::string> FBOLines;  // the records, sorted
  // The file's comment lines ("//"), in their order; a save writes them back at the top.
  std::vector<std::string> commentLines;
  // The file exists but could not be read at the last load: the lines held are not its contents,
  // so a save must never replace it.
  bool unreadable = false;

  UserMessages* messages = nullptr;            // questions and reports; may be null in batch use
  std::function<DateTime()> clock = NowLocal;  // "now" for price ages

  [[nodiscard]] std::filesystem::path File() const;
  [[nodiscard]] DateTime Now() const { return clock ? clock() : NowLocal(); }
};

// The nine fields of one FBO line ("$" kept or removed as each function says).
using FBOFields = std::vector<std::string>;

// Reads the data folder's file into FBOLines (sorted) and its comment lines; empty lines are
// dropped. Creates an empty file when there is none; an empty folder name loads nothing and
// creates nothing.
void LoadFBOFile(FBOPriceFile& file, const std::string& dataFolder);

// Sorts the lines without regard to case; lines equal when folded keep their order.
void SortFBOLines(std::vector<std::string>& lines);

// Index of the airport's first line in FBOLines, or -1.
[[nodiscard]] long FindFirstFBO(const FBOPriceFile& file, std::string_view identifier);

struct AirportFBOs {
  int count = 0;
  long first = -1;
  long best = -1;
  // The best line's fields ("$" removed): the cheapest 100LL price; with one line, or when no
  // line has a price, the airport's last line; nine empty fields when it has none.
  FBOFields fields;
};
[[nodiscard]] AirportFBOs GetAirportFBOs(const FBOPriceFile& file, std::string_view identifier);

// Sets the FBO fields (24-30) of table[index]. Throws DataError on a Date that is not a date.
void AttachFBOSummary(const FBOPriceFile& file, TAirportArray& table, size_t index);

// AttachFBOSummary for the first AirportCount records of AirportTable. A DataError stops it at
// that airport; the records before it keep their new summaries.
void RefreshFBOSummaries(const FBOPriceFile& file, ChartAirports& chart);

// A price field as the summary holds it: 0 when empty, the number, or -2.0 for other text.
[[nodiscard]] double FBOPriceFromField(std::string_view field) noexcept;

// Whole days from the price date to now, truncated toward zero; a date in the future (a clock
// set wrong, a typing error) is 0 days old.
[[nodiscard]] int FBOAgeDays(DateTime now, DateTime priceDate) noexcept;
[[nodiscard]] int FBOAgeDays(const FBOPriceFile& file, DateTime priceDate);

// Asks for confirmation, then removes the airport's lines from FBOLines (not from the file).
void RemoveAirportFBOs(FBOPriceFile& file, std::string_view identifier);

// The first line whose Location and Name equal the given texts exactly: its index (-1 when there
// is none) and its fields ("$" kept; nine empty fields when there is none).
struct FoundFBORecord {
  long index = -1;
  FBOFields fields;
};
[[nodiscard]] FoundFBORecord FindFBORecord(const FBOPriceFile& file, std::string_view location,
                                           std::string_view name);

// What one captured FBO row supplies. Contact and Comment come only from an airport's own page;
// when absent, an existing record keeps its own.
struct CapturedFBO {
  std::string service;  // kept from an existing record
  std::string price100LL;
  std::string priceJetA;
  std::string priceMogas;
  std::string date;
  std::optional<std::string> contact;
  std::optional<std::string> comment;
};

// Replaces the record with this Location and Name (exact match), or adds a new one; the line
// goes to the end of FBOLines until the next save sorts it. A Location that starts with "//"
// would be read back as a comment and lost: such a record is refused with a message, and false
// is returned.
bool MergeFBORecord(FBOPriceFile& file, std::string_view location, std::string_view name,
                    const CapturedFBO& captured);

// Sorts FBOLines, replaces KSFBO.CSV with the comment lines followed by the records, then
// refreshes the summaries of the chart's airports. A failed write is reported and returns false
// without the refresh; FBOLines keeps the merged records either way. A Date that is not a date
// throws DataError from the refresh.
bool SaveFBOFile(FBOPriceFile& file, ChartAirports& chart);

}  // namespace kestro
