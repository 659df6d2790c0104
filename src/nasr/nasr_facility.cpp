/*
 * Turns one APT_BASE row into the fields of a facilities extract line in the old layout.
 * MapFacility first checks the site number, identifier, position and elevation, returning an
 * unparsed or other-hemisphere outcome with no fields when one fails. Otherwise it fills a
 * fixed-size field vector from the copy and date tables, then the computed position, variation,
 * certification, tower and storage texts, then the owner and manager from the contact table and
 * the UNICOM and CTAF from the frequency table. The left numbers of both tables are extract column
 * positions, and several extract columns take the same APT_BASE column.
 */
#include "nasr/nasr_facility.h"

#include <array>
#include <utility>

#include "common/ascii_case.h"
#include "common/format.h"
#include "common/number_parse.h"
#include "data/extract_columns.h"
#include "nasr/nasr_columns.h"
#include "nasr/nasr_text.h"

namespace kestro::nasr {
namespace {

using B = AptBase;

// Columns copied as they stand: extract column, APT_BASE column.
constexpr auto kCopied = std::to_array<std::pair<std::size_t, std::size_t>>({
    {4, B::kRegionCode},
    {5, B::kAdoCode},
    {6, B::kStateCode},
    {7, B::kStateName},
    {8, B::kCountyName},
    {9, B::kCountyAssocState},
    {10, B::kCity},
    {11, B::kArptName},
    {12, B::kOwnershipTypeCode},
    {13, B::kFacilityUseCode},
    {26, B::kSurveyMethodCode},
    {28, B::kElevMethodCode},
    {30, B::kMagVarnYear},
    {31, B::kTpa},
    {32, B::kChartName},
    {33, B::kDistCityToAirport},
    {34, B::kDirectionCode},
    {35, B::kAcreage},
    {36, B::kRespArtccId},
    {37, B::kComputerId},
    {38, B::kArtccName},
    {39, B::kRespArtccId},
    {40, B::kComputerId},
    {41, B::kArtccName},
    {42, B::kFssOnArptFlag},
    {43, B::kFssId},
    {44, B::kFssName},
    {45, B::kPhoneNo},
    {46, B::kTollFreeNo},
    {47, B::kAltFssId},
    {48, B::kAltFssName},
    {49, B::kAltTollFreeNo},
    {50, B::kNotamId},
    {51, B::kNotamFlag},
    {53, B::kArptStatus},
    {55, B::kNaspCode},
    {56, B::kAspAnlysDtrmCode},
    {57, B::kCustFlag},
    {58, B::kLndgRightsFlag},
    {59, B::kJointUseFlag},
    {60, B::kMilLndgFlag},
    {63, B::kInspectMethodCode},
    {64, B::kInspectorCode},
    {67, B::kFuelTypes},
    {68, B::kAirframeRepairSerCode},
    {69, B::kPwrPlantRepairSer},
    {70, B::kBottledOxyType},
    {71, B::kBulkOxyType},
    {72, B::kLgtSked},
    {76, B::kSegCircleMkrFlag},
    {77, B::kBcnLensColor},
    {78, B::kLndgFeeFlag},
    {93, B::kArptPsnSource},
    {95, B::kArptElevSource},
    {97, B::kContrFuelAvbl},
    {99, B::kOtherServices},
    {100, B::kWindIndcrFlag},
});

// Columns that hold a date: extract column, APT_BASE column.
constexpr auto kDates = std::to_array<std::pair<std::size_t, std::size_t>>({
    {3, B::kEffDate},
    {52, B::kActivationDate},
    {65, B::kLastInspection},
    {66, B::kLastInfoResponse},
    {94, B::kPositionSrcDate},
    {96, B::kElevationSrcDate},
});

// Empty words are skipped, so no separator leads or doubles: "", "HGR", "TIE" with "," give
// "HGR,TIE".
[[nodiscard]] std::string JoinedWords(std::initializer_list<std::string> words,
                                      std::string_view separator) {
  std::string text;
  for (const std::string& word : words) {
    if (word.empty()) continue;
    if (!text.empty()) text += separator;
    text += word;
  }
  return text;
}

// Only Y, in either case and after trimming, counts as yes; anything else, empty included, is no.
[[nodiscard]] bool IsYes(std::string_view flag) noexcept {
  return SameTextFolded(Trim(flag), "Y");
}

// "HGR,TIE" from the three transient-storage flags.
[[nodiscard]] std::string TransientStorage(const CsvRecord& record) {
  return JoinedWords({IsYes(record.Get(B::kTrnsStrgBuoyFlag)) ? "BUOY" : "",
                      IsYes(record.Get(B::kTrnsStrgHgrFlag)) ? "HGR" : "",
                      IsYes(record.Get(B::kTrnsStrgTieFlag)) ? "TIE" : ""},
                     ",");
}

// "00W" from MAG_VARN and MAG_HEMIS.
[[nodiscard]] std::string MagneticVariation(const CsvRecord& record) {
  // A MAG_VARN that parses is zero-padded to two digits and followed by MAG_HEMIS, so 7 and W give
  // 07W; one that does not parse is passed on as text with no hemisphere.
  const auto degrees = ParseInt(record.Get(B::kMagVarn));
  if (!degrees) return ExtractText(record.Get(B::kMagVarn));
  return Format("%02d", *degrees) + ExtractText(record.Get(B::kMagHemis));
}

[[nodiscard]] std::string ControlTower(std::string_view towerType) {
  towerType = Trim(towerType);
  // An empty tower type or NON-ATCT gives N; every other type, whatever its text, gives Y.
  return towerType.empty() || SameTextFolded(towerType, "NON-ATCT") ? "N" : "Y";
}

void PutContact(std::vector<std::string>& fields, std::size_t first, const Contact& contact) {
  // Writes four fields in a row from first on (name, address, city-state-ZIP, phone), so fields
  // must already hold at least first + 4 entries.
  fields[first] = contact.name;
  fields[first + 1] = contact.address;
  fields[first + 2] = contact.cityStateZip;
  fields[first + 3] = contact.phone;
}

}  // namespace

std::string FacilityTypeWord(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kWords{{
      {"A", "AIRPORT"},
      {"B", "BALLOONPORT"},
      {"C", "SEAPLANE BASE"},
      {"G", "GLIDERPORT"},
      {"H", "HELIPORT"},
      {"U", "ULTRALIGHT"},
      {"V", "VERTIPORT"},
  }};
  // The trimmed code is matched case-folded, so h gives HELIPORT; a code outside the seven letters
  // is passed through ExtractText instead of a word.
  code = Trim(code);
  for (const auto& [letter, word] : kWords) {
    if (SameTextFolded(code, letter)) return std::string(word);
  }
  return ExtractText(code);
}

FacilityLine MapFacility(const CsvRecord& record, const ContactTable& contacts,
                         const FrequencyTable& frequencies) {
  FacilityLine line;
  line.siteKey = SiteKey(record.Get(B::kSiteNo), record.Get(B::kSiteTypeCode));
  std::string_view identifier = record.Get(B::kArptId);
  if (identifier.starts_with('\'')) identifier.remove_prefix(1);  // a spreadsheet's text mark
  line.identifier = ExtractText(identifier);
  // Sets the outcome and problem on line and returns a copy of it, so every early return carries
  // the site key and identifier worked out above.
  const auto unparsed = [&](const std::string& problem) {
    line.outcome = FacilityLine::Outcome::kUnparsed;
    line.problem = problem;
    return line;
  };
  // The raw site number is checked here because the site key always holds at least the "*" and is
  // never empty.
  if (record.Get(B::kSiteNo).empty() || line.identifier.empty()) {
    return unparsed("no site number or no location identifier");
  }

  // Each coordinate is parsed from its five columns with its own limit and hemisphere letters; a
  // failure in either one rejects the row.
  const auto latitude =
      ParseDms(record.Get(B::kLatDeg), record.Get(B::kLatMin), record.Get(B::kLatSec),
               record.Get(B::kLatHemis), record.Get(B::kLatDecimal), 90, 'N', 'S');
  const auto longitude =
      ParseDms(record.Get(B::kLongDeg), record.Get(B::kLongMin), record.Get(B::kLongSec),
               record.Get(B::kLongHemis), record.Get(B::kLongDecimal), 180, 'W', 'E');
  if (!latitude || !longitude) return unparsed("the position is not a valid latitude/longitude");
  // Only northern and western positions are written; a southern or eastern site returns
  // kOtherHemisphere with no fields and no problem text.
  if (latitude->hemisphere == 'S' || longitude->hemisphere == 'E') {
    line.outcome = FacilityLine::Outcome::kOtherHemisphere;
    return line;
  }
  const auto elevation = WholeFeet(record.Get(B::kElev));
  if (!elevation) {
    return unparsed("the elevation " + std::string(record.Get(B::kElev)) + " is not a number");
  }

  std::vector<std::string>& fields = line.fields;
  // Every field starts empty, so an extract column that no step below fills stays empty in the
  // line.
  fields.assign(kFacilitiesColumnCount, std::string());
  fields[kFacSiteNumber] = line.siteKey;
  fields[kFacType] = FacilityTypeWord(record.Get(B::kSiteTypeCode));
  fields[kFacLocationId] = line.identifier;
  for (const auto& [to, from] : kCopied) fields[to] = ExtractText(record.Get(from));
  for (const auto& [to, from] : kDates) fields[to] = ExtractDate(record.Get(from));
  // Columns 22 and 24 get the full position text, the longitude marked by true, while the
  // seconds-only forms go to their named columns.
  fields[22] = DmsText(*latitude, false);
  fields[kFacLatitudeSeconds] = SecondsText(*latitude);
  fields[24] = DmsText(*longitude, true);
  fields[kFacLongitudeSeconds] = SecondsText(*longitude);
  fields[kFacElevation] = *elevation;
  fields[29] = MagneticVariation(record);
  // Column 54 joins the FAR 139 type, the carrier service code and the ARFF certification date
  // with spaces, leaving out empty parts.
  fields[54] = JoinedWords({ExtractText(record.Get(B::kFar139TypeCode)),
                            ExtractText(record.Get(B::kFar139CarrierSerCode)),
                            ExtractDate(record.Get(B::kArffCertTypeDate))},
                           " ");
  fields[73] = ControlTower(record.Get(B::kTwrTypeCode));
  fields[98] = TransientStorage(record);

  // A site with no contact rows keeps columns 14 to 21 empty; a site with only an owner gets empty
  // manager fields from the default Contact.
  if (const auto found = contacts.find(line.siteKey); found != contacts.end()) {
    PutContact(fields, 14, found->second.owner);
    PutContact(fields, 18, found->second.manager);
  }
  // The identifier is upper-cased for the lookup, so its case in APT_BASE does not matter.
  if (const auto found = frequencies.find(ToUpperAscii(line.identifier));
      found != frequencies.end()) {
    fields[kFacUnicomFrequencies] = found->second.UnicomText();
    fields[kFacCtafFrequency] = found->second.ctaf;
    // The count is the UNICOM entries plus one for a non-empty CTAF: two UNICOMs and a CTAF give
    // 3.
    line.frequencies = found->second.unicoms.size() + (found->second.ctaf.empty() ? 0 : 1);
  }
  return line;
}

}  // namespace kestro::nasr
