/*
 * Maps APT_RWY rows, together with their APT_RWY_END rows, into the 117-column runways extract
 * line. RunwayEnds indexes the end file by site key and runway identifier but keeps only each
 * row's offset and line number. EndsOf parses those rows again on demand, and Take marks a row as
 * used, so a site with two runways of one identifier gives them successive ends. MapRunway copies
 * and formats the runway columns and chooses the base and reciprocal ends by matching RWY_END_ID
 * against the halves of RWY_ID. PutEnd then fills each chosen end's block of 35 columns and its 16
 * source columns.
 */
#include "nasr/nasr_runway.h"

#include <array>
#include <utility>

#include "common/ascii_case.h"
#include "data/extract_columns.h"
#include "nasr/csv_reader.h"
#include "nasr/nasr_columns.h"
#include "nasr/nasr_contacts.h"
#include "nasr/nasr_text.h"

namespace kestro::nasr {
namespace {

using R = AptRwy;
using E = AptRwyEnd;

constexpr std::array<std::size_t, 4> kRequiredEnd{E::kSiteNo, E::kSiteTypeCode, E::kRwyId,
                                                  E::kRwyEndId};

// First column of each end's block of 35 and of its 16 source and distance columns.
constexpr std::size_t kBaseEnd = 13;
// The layout follows from the block sizes. The base block covers 13 to 47 and the reciprocal block
// 48 to 82, leaving 83 and 84 for the length source and its date. The base sources run from 85 to
// 100 and the reciprocal sources from 101 to 116, which gives 117 columns in all.
constexpr std::size_t kReciprocalEnd = 48;
constexpr std::size_t kBaseEndSources = 85;
constexpr std::size_t kReciprocalEndSources = 101;

// Offsets in an end's block of 35 copied as they stand.
constexpr auto kEndCopied = std::to_array<std::pair<std::size_t, std::size_t>>({
    {0, E::kRwyEndId},
    {1, E::kTrueAlignment},
    {2, E::kIlsType},
    {3, E::kRightHandTrafficPatFlag},
    {4, E::kRwyMarkingTypeCode},
    {11, E::kRwyEndElev},
    {12, E::kThrCrossingHgt},
    {18, E::kDisplacedThrElev},
    {19, E::kDisplacedThrLen},
    {20, E::kTdzElev},
    {21, E::kVgsiCode},
    {22, E::kRwyVisualRangeEquipCode},
    {23, E::kRwyVsbyValueEquipFlag},
    {24, E::kApchLgtSystemCode},
    {25, E::kRwyEndLgtsFlag},
    {26, E::kCntrlnLgtsAvblFlag},
    {27, E::kTdzLgtAvblFlag},
    {28, E::kObstnType},
    {29, E::kObstnMrkdCode},
    {30, E::kFarPart77Code},
    {31, E::kObstnClncSlope},
    {32, E::kObstnHgt},
    {33, E::kDistFromThr},
});

// The 16 source, gradient and declared-distance columns of an end.
constexpr auto kEndSources = std::to_array<std::size_t>({
    E::kRwyGrad,
    E::kRwyGradDirection,
    E::kRwyEndPsnSource,
    E::kRwyEndPsnDate,
    E::kRwyEndElevSource,
    E::kRwyEndElevDate,
    E::kDsplThrPsnSource,
    E::kRwyEndDsplThrPsnDate,
    E::kDsplThrElevSource,
    E::kRwyEndDsplThrElevDate,
    E::kTdzElevSource,
    E::kRwyEndTdzElevDate,
    E::kTkofRunAvbl,
    E::kTkofDistAvbl,
    E::kAcltStopDistAvbl,
    E::kLndgDistAvbl,
});

// These offsets in kEndSources are the five date columns (position, elevation, displaced threshold
// position, displaced threshold elevation, touchdown zone elevation). They are reformatted after
// being copied.
constexpr auto kEndDates = std::to_array<std::size_t>({3, 5, 7, 9, 11});

// Copied runway columns: extract column, APT_RWY column.
constexpr auto kRunwayCopied = std::to_array<std::pair<std::size_t, std::size_t>>({
    {1, R::kStateCode},
    {2, R::kRwyId},
    {4, R::kRwyWidth},
    {6, R::kTreatmentCode},
    {8, R::kGrossWtSw},
    {9, R::kGrossWtDw},
    {10, R::kGrossWtDtw},
    {11, R::kGrossWtDdtw},
    {12, R::kRwyLgtCode},
    {83, R::kRwyLenSource},
});

std::string RunwayKey(const std::string& siteKey, std::string_view runwayId) {
  // The identifier is trimmed and upper-cased, so " 18/36" and "18/36" give the same key. The key
  // is siteKey, TAB, "18/36".
  return siteKey + '\t' + ToUpperAscii(Trim(runwayId));
}

// Writes a position pair (DMS text and seconds) when all its parts parse.
void PutPosition(std::vector<std::string>& fields, std::size_t at, const RunwayEnds& ends,
                 const std::vector<std::string>& end, const std::array<std::size_t, 10>& parts) {
  // The parts come in the order degrees, minutes, seconds, hemisphere, decimal, first for the
  // latitude and then for the longitude. Latitude is bounded by 90 and longitude by 180. Each pair
  // is written on its own, so a latitude that fails to parse leaves its two columns empty but
  // still writes the longitude.
  const auto latitude =
      ParseDms(ends.Get(end, parts[0]), ends.Get(end, parts[1]), ends.Get(end, parts[2]),
               ends.Get(end, parts[3]), ends.Get(end, parts[4]), 90, 'N', 'S');
  const auto longitude =
      ParseDms(ends.Get(end, parts[5]), ends.Get(end, parts[6]), ends.Get(end, parts[7]),
               ends.Get(end, parts[8]), ends.Get(end, parts[9]), 180, 'W', 'E');
  if (latitude) {
    fields[at] = DmsText(*latitude, false);
    fields[at + 1] = SecondsText(*latitude);
  }
  if (longitude) {
    fields[at + 2] = DmsText(*longitude, true);
    fields[at + 3] = SecondsText(*longitude);
  }
}

void PutEnd(std::vector<std::string>& fields, std::size_t block, std::size_t sources,
            const RunwayEnds& ends, const std::vector<std::string>& end) {
  for (const auto& [offset, column] : kEndCopied)
    fields[block + offset] = ExtractText(ends.Get(end, column));
  // The marking condition goes at offset 5 as a single condition letter.
  fields[block + 5] = ConditionLetter(ends.Get(end, E::kRwyMarkingCond));
  // Offsets 7 to 10 hold the end's position. Offsets 14 to 17 further down hold the displaced
  // threshold's position.
  PutPosition(fields, block + 7, ends, end,
              {E::kRwyEndLatDeg, E::kRwyEndLatMin, E::kRwyEndLatSec, E::kRwyEndLatHemis,
               E::kLatDecimal, E::kRwyEndLongDeg, E::kRwyEndLongMin, E::kRwyEndLongSec,
               E::kRwyEndLongHemis, E::kLongDecimal});
  fields[block + 13] = FormattedNumber(ends.Get(end, E::kVisualGlidePathAngle), "%.2f");
  PutPosition(fields, block + 14, ends, end,
              {E::kDisplacedThrLatDeg, E::kDisplacedThrLatMin, E::kDisplacedThrLatSec,
               E::kDisplacedThrLatHemis, E::kLatDisplacedThrDecimal, E::kDisplacedThrLongDeg,
               E::kDisplacedThrLongMin, E::kDisplacedThrLongSec, E::kDisplacedThrLongHemis,
               E::kLongDisplacedThrDecimal});
  // The centerline offset and its direction code are joined with no separator into one column.
  fields[block + 34] = ExtractText(std::string(ends.Get(end, E::kCntrlnOffset)) +
                                   std::string(ends.Get(end, E::kCntrlnDirCode)));
  for (std::size_t i = 0; i < kEndSources.size(); ++i)
    fields[sources + i] = ExtractText(ends.Get(end, kEndSources[i]));
  // This runs after the copy loop because it rewrites the copied date texts in place.
  for (const std::size_t i : kEndDates) fields[sources + i] = ExtractDate(fields[sources + i]);
}

// "PCN 85 /F/B/X/T" from the PCN and its four codes.
[[nodiscard]] std::string PavementClass(const CsvRecord& record) {
  const std::string pcn = ExtractText(record.Get(R::kPcn));
  // Without a PCN the whole column stays empty, even when the four codes are present.
  if (pcn.empty()) return {};
  return "PCN " + pcn + " /" + ExtractText(record.Get(R::kPavementTypeCode)) + "/" +
         ExtractText(record.Get(R::kSubgradeStrengthCode)) + "/" +
         ExtractText(record.Get(R::kTirePresCode)) + "/" +
         ExtractText(record.Get(R::kDtrmMethodCode));
}

}  // namespace

RunwayEnds::RunwayEnds(const CsvFile& file, ImportTally& tally)
    : file_(&file),
      columns_(VisitCsvRecords(file, E::kNames, kRequiredEnd, tally, [&](const CsvRecord& record) {
        const std::string key = RunwayKey(
            SiteKey(record.Get(E::kSiteNo), record.Get(E::kSiteTypeCode)), record.Get(E::kRwyId));
        starts_[key].push_back({record.offset, record.line});
      })) {}

std::vector<RunwayEnds::End> RunwayEnds::EndsOf(const std::string& siteKey,
                                                std::string_view runwayId) const {
  std::vector<End> rows;
  const auto found = starts_.find(RunwayKey(siteKey, runwayId));
  if (found == starts_.end()) return rows;
  for (std::size_t number = 0; number < found->second.size(); ++number) {
    const Start& start = found->second[number];
    // number is the row's index in the key's vector. Taken rows keep their index, so the numbers
    // handed to Take stay valid across calls.
    if (start.taken) continue;
    CsvReader reader(file_->contents, start.offset, start.line);
    End& row = rows.emplace_back();
    row.number = number;
    // A row that no longer reads as a record is dropped from the result, and its number is
    // skipped.
    if (reader.Next(row.fields) != CsvReader::Status::kRecord) rows.pop_back();
  }
  return rows;
}

void RunwayEnds::Take(const std::string& siteKey, std::string_view runwayId, std::size_t number) {
  const auto found = starts_.find(RunwayKey(siteKey, runwayId));
  if (found != starts_.end() && number < found->second.size()) found->second[number].taken = true;
}

RunwayLine MapRunway(const CsvRecord& record, RunwayEnds& ends) {
  RunwayLine line;
  line.siteKey = SiteKey(record.Get(R::kSiteNo), record.Get(R::kSiteTypeCode));
  const std::string runwayId = ExtractText(record.Get(R::kRwyId));
  // The site number is checked on the raw column, and the identifier after ExtractText.
  if (record.Get(R::kSiteNo).empty() || runwayId.empty()) {
    line.problem = "no site number or no runway identifier";
    return line;
  }
  const auto length = WholeFeet(record.Get(R::kRwyLen));
  if (!length) {
    line.problem = "the length " + std::string(record.Get(R::kRwyLen)) + " is not a number";
    return line;
  }

  std::vector<std::string>& fields = line.fields;
  fields.assign(kRunwaysColumnCount, std::string());
  fields[kRwySiteNumber] = line.siteKey;
  for (const auto& [to, from] : kRunwayCopied) fields[to] = ExtractText(record.Get(from));
  // WholeFeet gives an empty text for a blank length, which is written as "0".
  fields[kRwyLength] = length->empty() ? "0" : *length;
  const std::string condition = ConditionLetter(record.Get(R::kCond));
  fields[kRwySurface] = ExtractText(record.Get(R::kSurfaceTypeCode));
  // The condition letter is appended only when both parts exist, so "ASPH" with "G" becomes
  // "ASPH-G".
  if (!condition.empty() && !fields[kRwySurface].empty()) fields[kRwySurface] += "-" + condition;
  // Column 7 holds the pavement class and column 84 the date of the length source.
  fields[7] = PavementClass(record);
  fields[84] = ExtractDate(record.Get(R::kLengthSourceDate));

  // The base end is named by the part of the identifier before "/", the reciprocal by the rest.
  const std::vector<RunwayEnds::End> rows = ends.EndsOf(line.siteKey, runwayId);
  // "18/36" gives the names "18" and "36". "H1" has no slash, so it gives "H1" and an empty name,
  // and only the base end can then match by name.
  const std::size_t slash = runwayId.find('/');
  const std::string_view id = runwayId;
  const std::array<std::string_view, 2> names{
      id.substr(0, slash), slash == std::string::npos ? std::string_view() : id.substr(slash + 1)};
  std::array<const std::vector<std::string>*, 2> chosen{nullptr, nullptr};
  std::vector<bool> used(rows.size(), false);
  // The first pass matches by name, and each end row serves at most one side.
  for (std::size_t side = 0; side < 2; ++side) {
    for (std::size_t i = 0; i < rows.size() && !names[side].empty(); ++i) {
      if (!used[i] && SameTextFolded(ends.Get(rows[i].fields, E::kRwyEndId), names[side])) {
        chosen[side] = &rows[i].fields;
        used[i] = true;
        break;
      }
    }
  }
  // The second pass fills any side still without an end from the unused rows in file order. For
  // example, with RWY_ID "18" and rows "18" and "36", the base end gets "18" by name and the
  // reciprocal end gets "36" here.
  for (std::size_t side = 0; side < 2; ++side) {
    for (std::size_t i = 0; i < rows.size() && chosen[side] == nullptr; ++i) {
      if (!used[i]) {
        chosen[side] = &rows[i].fields;
        used[i] = true;
      }
    }
  }
  // Only the chosen rows are taken. Rows left over stay available for another runway with the same
  // identifier at the site.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (used[i]) ends.Take(line.siteKey, runwayId, rows[i].number);
  }
  if (chosen[0] != nullptr) PutEnd(fields, kBaseEnd, kBaseEndSources, ends, *chosen[0]);
  if (chosen[1] != nullptr) PutEnd(fields, kReciprocalEnd, kReciprocalEndSources, ends, *chosen[1]);
  return line;
}

}  // namespace kestro::nasr
