/*
 * Converts a data folder's two tab-separated extract files into the text of five NASR CSV files.
 * WriteNasrCsv reads both extracts through ReadExtract and passes each facility line to
 * PutFacility, which appends a base row, contact rows and frequency rows, and it records each site
 * number's identifier and city. It then passes each runway line to PutRunway, which appends a
 * runway row and calls PutEnd for each end. Facilities must come first, because runway and end
 * rows take their airport's identifier and city from that record. Each line is a Row<N> filled by
 * nasr column index and serialised by AppendTo, and files are written only once every row is
 * built.
 */
#include "nasr_csv_writer.h"

#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/format.h"
#include "common/number_parse.h"
#include "common/text_file.h"
#include "data/airport_database.h"
#include "data/extract_columns.h"
#include "nasr/nasr_columns.h"

namespace kestro::nasr_csv {
namespace {

using Fields = std::vector<std::string>;
using nasr::AptBase;
using nasr::AptCon;
using nasr::AptRwy;
using nasr::AptRwyEnd;
using nasr::Frq;

// One CSV value: text is quoted (quotes doubled), a number is written bare, an empty number as
// nothing at all.
struct Value {
  // The value's characters as written; a number's text goes out unquoted, so an empty number
  // leaves nothing between the commas.
  std::string text;
  // Defaults to false, so a column that no setter touches is written as empty quoted text, "".
  bool number = false;
};

// One CSV line of N columns, each addressed by a column constant from the nasr tables. Setting a
// column again replaces its value, and a column never set stays empty text.
template <std::size_t N>
class Row {
 public:
  // Stores text to be quoted; column must be below N, since std::array indexing is unchecked.
  void Text(std::size_t column, std::string_view text) { values_[column] = {std::string(text)}; }
  // Text with blanks after it inside the quotes, as some FAA columns are written.
  void Padded(std::size_t column, std::string_view text) {
    // Three blanks are appended, so DECATUR is written as "DECATUR   ".
    values_[column] = {std::string(text) + "   "};
  }
  // The text is written exactly as given, so callers pass it already in its final form, as with
  // Shortest or the ".0" elevation.
  void Number(std::size_t column, std::string_view text) {
    values_[column] = {std::string(text), true};
  }
  // Joins all N columns with commas: numbers bare, text in double quotes with each inner quote
  // doubled, so A"B becomes "A""B". Every line ends with CR LF.
  void AppendTo(std::string& out) const {
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) out += ',';
      const Value& value = values_[i];
      if (value.number) {
        out += value.text;
        continue;
      }
      out += '"';
      for (const char c : value.text) {
        if (c == '"') out += '"';
        out += c;
      }
      out += '"';
    }
    out += "\r\n";
  }

 private:
  std::array<Value, N> values_{};
};

// Quotes each column name without doubling inner quotes, and ends the header with CR LF like the
// data rows.
template <std::size_t N>
std::string HeaderLine(const std::array<std::string_view, N>& names) {
  std::string line;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) line += ',';
    line += '"';
    line += names[i];
    line += '"';
  }
  return line + "\r\n";
}

// Returns every non-empty line after the first, which is treated as the header, split at tabs.
// Each row is padded with empty fields to at least columns entries, so an index below columns is
// in range even on a short line, while longer lines keep their extra fields.
std::vector<Fields> ReadExtract(const std::filesystem::path& path, std::size_t columns) {
  const auto lines = ReadTextLines(path);
  // A file that cannot be read stops the whole conversion before any output is written.
  if (!lines) throw std::runtime_error("cannot read " + path.string());
  std::vector<Fields> rows;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    if ((*lines)[i].empty()) continue;
    Fields& fields = rows.emplace_back();
    SplitTabs((*lines)[i], fields);
    fields.resize(std::max(fields.size(), columns));
  }
  return rows;
}

// Binary mode keeps the CR LF line ends unchanged, and trunc replaces any earlier file.
void WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  // A failed open leaves the stream failed, so this one check reports a failure to open as well as
  // a failure to write.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// "MM/DD/YYYY" as "YYYY/MM/DD", "MM/YYYY" as "YYYY/MM".
std::string NasrDate(std::string_view date) {
  // Ten characters with slashes at 2 and 5: the year from position 6, then the month, then the
  // day.
  if (date.size() == 10 && date[2] == '/' && date[5] == '/') {
    return std::string(date.substr(6)) + "/" + std::string(date.substr(0, 2)) + "/" +
           std::string(date.substr(3, 2));
  }
  if (date.size() == 7 && date[2] == '/') {
    return std::string(date.substr(3)) + "/" + std::string(date.substr(0, 2));
  }
  // Any other shape, the empty text included, is passed through unchanged.
  return std::string(date);
}

// A decimal number without the zeros after its point ("9.7200" -> "9.72", "505.0" -> "505").
std::string Shortest(std::string text) {
  // Whole numbers are left alone, so "100" keeps its zeros; the trimming stops at the point, so
  // "0.0" becomes "0".
  if (text.find('.') == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Degrees, minutes, seconds, hemisphere and signed decimal degrees of an extract's seconds of arc
// ("124749.7200N").
struct Angle {
  // Every part is a string ready for Row: degrees and minutes whole, seconds without trailing
  // zeros, decimal with eight places.
  std::string degrees, minutes, seconds, hemisphere, decimal;
};
// Worked through "124749.7200N": 124749.72 seconds is 1247497200 units. 1247497200 / 36000000
// gives 34 degrees. 1247497200 / 600000 is 2079, and 2079 % 60 gives 39 minutes. 1247497200 %
// 600000 is 97200, formatted "9.7200" and shortened to "9.72". The decimal is 34.65270000. Returns
// nothing when the text fails to parse or is empty.
std::optional<Angle> AngleOf(std::string_view arcSeconds) {
  const auto total = ParseSecondsOfArc(arcSeconds);
  if (!total || arcSeconds.empty()) return std::nullopt;
  // The last character is taken as the hemisphere, whatever it is; only S and W make the decimal
  // negative, while degrees, minutes and seconds stay unsigned.
  const char hemisphere = arcSeconds.back();
  // Whole ten-thousandths of a second, so the parts add up exactly.
  const auto units = static_cast<long long>(std::llround(*total * 10000.0));
  const long long degrees = units / 36000000;
  const long long minutes = units / 600000 % 60;
  const long long rest = units % 600000;
  Angle angle;
  angle.degrees = std::to_string(degrees);
  angle.minutes = std::to_string(minutes);
  angle.seconds = Shortest(Format("%lld.%04lld", rest / 10000, rest % 10000));
  angle.hemisphere = std::string(1, hemisphere);
  const bool negative = hemisphere == 'S' || hemisphere == 'W';
  // Dividing by 3.6e7, the ten-thousandths of a second in a degree, derives the decimal from the
  // same rounded units as the parts.
  angle.decimal = Format("%.8f", (negative ? -1.0 : 1.0) * static_cast<double>(units) / 3.6e7);
  return angle;
}

// "DECATUR, AL 35748" as city, state and ZIP code.
std::array<std::string, 3> CityStateZip(std::string_view text) {
  const std::size_t comma = text.find(", ");
  if (comma == std::string_view::npos) return {std::string(text), "", ""};
  const std::string_view rest = text.substr(comma + 2);
  const std::size_t blank = rest.find(' ');
  if (blank == std::string_view::npos)
    return {std::string(text.substr(0, comma)), std::string(rest), ""};
  return {std::string(text.substr(0, comma)), std::string(rest.substr(0, blank)),
          std::string(rest.substr(blank + 1))};
}

// Turns a runway condition letter into the word for the runway row; any other letter is written as
// itself.
std::string ConditionWord(char letter) {
  switch (letter) {
    case 'E':
      return "EXCELLENT";
    case 'G':
      return "GOOD";
    case 'F':
      return "FAIR";
    case 'P':
      return "POOR";
    case 'L':
      return "FAILED";
    default:
      return std::string(1, letter);
  }
}

// An airport's identifier and city, kept per site number so that runway lines, which lack them,
// can fill those columns.
struct Airport {
  std::string identifier;
  std::string city;
};

// Turns one facility line into a base row, a contact row for the owner and for the manager when
// each has a name or phone, and frequency rows. Most columns are copied from fixed extract
// positions, so f needs an entry at every index used here.
void PutFacility(const Fields& f, std::string& base, std::string& contacts,
                 std::string& frequencies) {
  Row<AptBase::kColumnCount> row;
  const std::string& site = f[kFacSiteNumber];
  // The site field holds the number, then an optional '*' and the site type; with no '*',
  // substr(0, npos) takes the whole field as the number and the type is empty.
  const std::size_t star = site.find('*');
  const std::string siteNo = site.substr(0, star);
  const std::string siteType = star == std::string::npos ? "" : site.substr(star + 1);
  row.Text(AptBase::kEffDate, NasrDate(f[3]));
  row.Text(AptBase::kSiteNo, siteNo);
  row.Text(AptBase::kSiteTypeCode, siteType);
  row.Text(AptBase::kStateCode, f[6]);
  row.Text(AptBase::kArptId, f[kFacLocationId]);
  row.Padded(AptBase::kCity, f[10]);
  row.Text(AptBase::kCountryCode, "US");
  row.Text(AptBase::kRegionCode, f[4]);
  row.Padded(AptBase::kAdoCode, f[5]);
  row.Text(AptBase::kStateName, f[7]);
  row.Text(AptBase::kCountyName, f[8]);
  row.Text(AptBase::kCountyAssocState, f[9]);
  row.Text(AptBase::kArptName, f[kFacFacilityName]);
  row.Text(AptBase::kOwnershipTypeCode, f[12]);
  row.Text(AptBase::kFacilityUseCode, f[13]);
  if (const auto lat = AngleOf(f[kFacLatitudeSeconds])) {
    row.Number(AptBase::kLatDeg, lat->degrees);
    row.Number(AptBase::kLatMin, lat->minutes);
    row.Number(AptBase::kLatSec, lat->seconds);
    row.Text(AptBase::kLatHemis, lat->hemisphere);
    row.Number(AptBase::kLatDecimal, lat->decimal);
  }
  if (const auto lon = AngleOf(f[kFacLongitudeSeconds])) {
    row.Number(AptBase::kLongDeg, lon->degrees);
    row.Number(AptBase::kLongMin, lon->minutes);
    row.Number(AptBase::kLongSec, lon->seconds);
    row.Text(AptBase::kLongHemis, lon->hemisphere);
    row.Number(AptBase::kLongDecimal, lon->decimal);
  }
  row.Text(AptBase::kSurveyMethodCode, f[26]);
  // An elevation gets ".0" appended, so 505 is written 505.0; an empty one stays empty.
  row.Number(AptBase::kElev, f[kFacElevation].empty() ? "" : f[kFacElevation] + ".0");
  row.Text(AptBase::kElevMethodCode, f[28]);
  // The first two characters are the variation and the rest its hemisphere, as in "04W". A number
  // that fails to parse is written as 0, and a field shorter than two characters leaves both
  // columns empty.
  if (f[29].size() >= 2) {
    row.Number(AptBase::kMagVarn, std::to_string(ParseInt(f[29].substr(0, 2)).value_or(0)));
    row.Text(AptBase::kMagHemis, f[29].substr(2));
  }
  row.Number(AptBase::kMagVarnYear, f[30]);
  row.Number(AptBase::kTpa, f[31]);
  row.Text(AptBase::kChartName, f[kFacChartName]);
  row.Number(AptBase::kDistCityToAirport, f[33]);
  row.Text(AptBase::kDirectionCode, f[34]);
  row.Number(AptBase::kAcreage, f[35]);
  row.Text(AptBase::kRespArtccId, f[39]);
  row.Text(AptBase::kComputerId, f[40]);
  row.Text(AptBase::kArtccName, f[41]);
  constexpr std::array<std::size_t, 10> kFss{
      AptBase::kFssOnArptFlag, AptBase::kFssId,    AptBase::kFssName,    AptBase::kPhoneNo,
      AptBase::kTollFreeNo,    AptBase::kAltFssId, AptBase::kAltFssName, AptBase::kAltTollFreeNo,
      AptBase::kNotamId,       AptBase::kNotamFlag};
  // The ten flight service columns come from the consecutive extract fields 42 to 51, in kFss
  // order.
  for (std::size_t i = 0; i < kFss.size(); ++i) row.Text(kFss[i], f[42 + i]);
  row.Text(AptBase::kActivationDate, NasrDate(f[52]));
  row.Text(AptBase::kArptStatus, f[53]);
  // "III C 06/2005": the certification type, the carrier service code and the date.
  {
    std::vector<std::string> words;
    std::string word;
    for (const char c : f[54] + " ") {
      if (c == ' ') {
        if (!word.empty()) words.push_back(word);
        word.clear();
      } else {
        word += c;
      }
    }
    // Only a field of exactly three blank-separated words is split; any other count leaves all
    // three columns empty.
    if (words.size() == 3) {
      row.Text(AptBase::kFar139TypeCode, words[0]);
      row.Text(AptBase::kFar139CarrierSerCode, words[1]);
      row.Text(AptBase::kArffCertTypeDate, NasrDate(words[2]));
    }
  }
  row.Text(AptBase::kNaspCode, f[55]);
  row.Text(AptBase::kAspAnlysDtrmCode, f[56]);
  row.Text(AptBase::kCustFlag, f[57]);
  row.Text(AptBase::kLndgRightsFlag, f[58]);
  row.Text(AptBase::kJointUseFlag, f[59]);
  row.Text(AptBase::kMilLndgFlag, f[60]);
  row.Text(AptBase::kInspectMethodCode, f[63]);
  row.Text(AptBase::kInspectorCode, f[64]);
  row.Text(AptBase::kLastInspection, NasrDate(f[65]));
  row.Text(AptBase::kLastInfoResponse, NasrDate(f[66]));
  row.Text(AptBase::kFuelTypes, f[kFacFuelTypes]);
  row.Text(AptBase::kAirframeRepairSerCode, f[68]);
  row.Text(AptBase::kPwrPlantRepairSer, f[69]);
  row.Text(AptBase::kBottledOxyType, f[70]);
  row.Text(AptBase::kBulkOxyType, f[71]);
  row.Text(AptBase::kLgtSked, f[72]);
  // Anything but "Y", the empty field included, is written as NON-ATCT; the same test adds the
  // tower frequency row below.
  row.Text(AptBase::kTwrTypeCode, f[73] == "Y" ? "ATCT" : "NON-ATCT");
  row.Text(AptBase::kSegCircleMkrFlag, f[76]);
  row.Text(AptBase::kBcnLensColor, f[77]);
  row.Text(AptBase::kLndgFeeFlag, f[78]);
  row.Text(AptBase::kArptPsnSource, f[93]);
  row.Text(AptBase::kPositionSrcDate, NasrDate(f[94]));
  row.Text(AptBase::kArptElevSource, f[95]);
  row.Text(AptBase::kElevationSrcDate, NasrDate(f[96]));
  row.Text(AptBase::kContrFuelAvbl, f[97]);
  const std::string& storage = f[98];
  // Substring tests on the single storage field, so a field naming several kinds sets several
  // flags, and each flag is Y or N, never empty.
  row.Text(AptBase::kTrnsStrgBuoyFlag, storage.find("BUOY") != std::string::npos ? "Y" : "N");
  row.Text(AptBase::kTrnsStrgHgrFlag, storage.find("HGR") != std::string::npos ? "Y" : "N");
  row.Text(AptBase::kTrnsStrgTieFlag, storage.find("TIE") != std::string::npos ? "Y" : "N");
  row.Text(AptBase::kOtherServices, f[99]);
  row.Text(AptBase::kWindIndcrFlag, f[100]);
  row.AppendTo(base);

  // The owner and the manager.
  for (const auto& [title, first] : {std::pair<const char*, std::size_t>{"OWNER", 14},
                                     std::pair<const char*, std::size_t>{"MANAGER", 18}}) {
    // Owner fields begin at 14 and manager fields at 18, each as name, address, city line and
    // phone; a person with neither a name nor a phone gets no row.
    if (f[first].empty() && f[first + 3].empty()) continue;
    Row<AptCon::kColumnCount> contact;
    contact.Text(AptCon::kEffDate, NasrDate(f[3]));
    contact.Text(AptCon::kSiteNo, siteNo);
    contact.Text(AptCon::kSiteTypeCode, siteType);
    contact.Text(AptCon::kStateCode, f[6]);
    contact.Text(AptCon::kArptId, f[kFacLocationId]);
    // Unlike the base row, the contact row writes the city without padding blanks.
    contact.Text(AptCon::kCity, f[10]);
    contact.Text(AptCon::kCountryCode, "US");
    contact.Text(AptCon::kTitle, title);
    contact.Text(AptCon::kName, f[first]);
    contact.Text(AptCon::kAddress1, f[first + 1]);
    const auto csz = CityStateZip(f[first + 2]);
    contact.Text(AptCon::kTitleCity, csz[0]);
    contact.Text(AptCon::kState, csz[1]);
    contact.Text(AptCon::kZipCode, csz[2]);
    contact.Text(AptCon::kPhoneNo, f[first + 3]);
    contact.AppendTo(contacts);
  }

  // CTAF, every UNICOM, and for a towered airport its tower, which the import passes over.
  const auto frequency = [&](std::string_view megahertz, std::string_view use) {
    Row<Frq::kColumnCount> line;
    line.Text(Frq::kEffDate, NasrDate(f[3]));
    line.Text(Frq::kFacility, f[kFacLocationId]);
    line.Text(Frq::kFacName, f[kFacFacilityName]);
    line.Text(Frq::kFacilityType, "AIRPORT");
    line.Text(Frq::kServicedFacility, f[kFacLocationId]);
    line.Text(Frq::kServicedFacName, f[kFacFacilityName]);
    line.Text(Frq::kServicedSiteType, "AIRPORT");
    line.Text(Frq::kServicedCity, f[10]);
    line.Text(Frq::kServicedState, f[6]);
    line.Text(Frq::kServicedCountry, "US");
    line.Text(Frq::kFreq, Shortest(std::string(megahertz)));
    line.Text(Frq::kFreqUse, use);
    line.AppendTo(frequencies);
  };
  if (!f[kFacCtafFrequency].empty()) frequency(f[kFacCtafFrequency], "CTAF");
  std::string unicom;
  // The UNICOM field is a blank-separated list. The appended blank flushes the last entry, and
  // runs of blanks produce no empty rows.
  for (const char c : f[kFacUnicomFrequencies] + " ") {
    if (c != ' ') {
      unicom += c;
    } else if (!unicom.empty()) {
      frequency(unicom, "UNICOM");
      unicom.clear();
    }
  }
  // Every towered airport gets this same fixed frequency and use, not a value read from the
  // extract.
  if (f[73] == "Y") frequency("118.3", "LCL/P");
}

// Appends one runway-end row. block is the first field of the end's group, 13 or 48, whose fields
// run to block + 34; sources is the first of its 16 source and distance fields, 85 or 101. Every
// other index is an offset from these.
void PutEnd(const Fields& f, std::size_t block, std::size_t sources, const Airport& airport,
            std::string& ends) {
  Row<AptRwyEnd::kColumnCount> row;
  const std::string& site = f[kRwySiteNumber];
  const std::size_t star = site.find('*');
  // End rows always carry an empty effective date.
  row.Text(AptRwyEnd::kEffDate, "");
  row.Text(AptRwyEnd::kSiteNo, site.substr(0, star));
  row.Text(AptRwyEnd::kSiteTypeCode, star == std::string::npos ? "" : site.substr(star + 1));
  row.Text(AptRwyEnd::kStateCode, f[1]);
  row.Text(AptRwyEnd::kArptId, airport.identifier);
  row.Text(AptRwyEnd::kCity, airport.city);
  row.Text(AptRwyEnd::kCountryCode, "US");
  row.Padded(AptRwyEnd::kRwyId, f[kRwyId]);
  row.Text(AptRwyEnd::kRwyEndId, f[block]);
  row.Number(AptRwyEnd::kTrueAlignment, f[block + 1]);
  row.Text(AptRwyEnd::kIlsType, f[block + 2]);
  row.Text(AptRwyEnd::kRightHandTrafficPatFlag, f[block + 3]);
  row.Text(AptRwyEnd::kRwyMarkingTypeCode, f[block + 4]);
  row.Text(AptRwyEnd::kRwyMarkingCond, f[block + 5]);
  // Fills ten columns from a latitude at at + 1 and a longitude at at + 3; if either fails to
  // parse none are set, so all ten come out as empty quoted text.
  const auto position = [&](std::size_t at, std::array<std::size_t, 10> to) {
    const auto lat = AngleOf(f[at + 1]);
    const auto lon = AngleOf(f[at + 3]);
    if (!lat || !lon) return;
    row.Number(to[0], lat->degrees);
    row.Number(to[1], lat->minutes);
    row.Number(to[2], lat->seconds);
    row.Text(to[3], lat->hemisphere);
    row.Number(to[4], lat->decimal);
    row.Number(to[5], lon->degrees);
    row.Number(to[6], lon->minutes);
    row.Number(to[7], lon->seconds);
    row.Text(to[8], lon->hemisphere);
    row.Number(to[9], lon->decimal);
  };
  using E = AptRwyEnd;
  position(block + 7, {E::kRwyEndLatDeg, E::kRwyEndLatMin, E::kRwyEndLatSec, E::kRwyEndLatHemis,
                       E::kLatDecimal, E::kRwyEndLongDeg, E::kRwyEndLongMin, E::kRwyEndLongSec,
                       E::kRwyEndLongHemis, E::kLongDecimal});
  row.Number(E::kRwyEndElev, f[block + 11]);
  row.Number(E::kThrCrossingHgt, f[block + 12]);
  row.Number(E::kVisualGlidePathAngle, Shortest(f[block + 13]));
  position(block + 14, {E::kDisplacedThrLatDeg, E::kDisplacedThrLatMin, E::kDisplacedThrLatSec,
                        E::kDisplacedThrLatHemis, E::kLatDisplacedThrDecimal,
                        E::kDisplacedThrLongDeg, E::kDisplacedThrLongMin, E::kDisplacedThrLongSec,
                        E::kDisplacedThrLongHemis, E::kLongDisplacedThrDecimal});
  row.Number(E::kDisplacedThrElev, f[block + 18]);
  row.Number(E::kDisplacedThrLen, f[block + 19]);
  row.Number(E::kTdzElev, f[block + 20]);
  constexpr std::array<std::size_t, 12> kCopied{E::kVgsiCode,
                                                E::kRwyVisualRangeEquipCode,
                                                E::kRwyVsbyValueEquipFlag,
                                                E::kApchLgtSystemCode,
                                                E::kRwyEndLgtsFlag,
                                                E::kCntrlnLgtsAvblFlag,
                                                E::kTdzLgtAvblFlag,
                                                E::kObstnType,
                                                E::kObstnMrkdCode,
                                                E::kFarPart77Code,
                                                E::kObstnClncSlope,
                                                E::kObstnHgt};
  // The twelve fields at block + 21 to block + 32 map to kCopied in order; the first ten are text,
  // and the last two, obstacle slope and height, are numbers.
  for (std::size_t i = 0; i < kCopied.size(); ++i) {
    if (i >= 10) {
      row.Number(kCopied[i], f[block + 21 + i]);
    } else {
      row.Text(kCopied[i], f[block + 21 + i]);
    }
  }
  row.Number(E::kDistFromThr, f[block + 33]);
  std::string offset = f[block + 34];
  std::string direction;
  // A trailing L, R or B is the direction, so "25L" gives offset 25 and direction L; without one,
  // the whole field is the offset and the direction is empty.
  if (!offset.empty() && (offset.back() == 'L' || offset.back() == 'R' || offset.back() == 'B')) {
    direction = offset.substr(offset.size() - 1);
    offset.pop_back();
  }
  row.Number(E::kCntrlnOffset, offset);
  row.Text(E::kCntrlnDirCode, direction);
  constexpr std::array<std::size_t, 16> kSources{E::kRwyGrad,           E::kRwyGradDirection,
                                                 E::kRwyEndPsnSource,   E::kRwyEndPsnDate,
                                                 E::kRwyEndElevSource,  E::kRwyEndElevDate,
                                                 E::kDsplThrPsnSource,  E::kRwyEndDsplThrPsnDate,
                                                 E::kDsplThrElevSource, E::kRwyEndDsplThrElevDate,
                                                 E::kTdzElevSource,     E::kRwyEndTdzElevDate,
                                                 E::kTkofRunAvbl,       E::kTkofDistAvbl,
                                                 E::kAcltStopDistAvbl,  E::kLndgDistAvbl};
  // Field 0, the gradient, and fields 12 to 15, the four declared distances, are numbers. The odd
  // fields from 3 to 11 are dates and go through NasrDate. Fields 1, 2, 4, 6, 8 and 10 are copied
  // as text.
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    const std::string& value = f[sources + i];
    if (i == 0 || i >= 12) {
      row.Number(kSources[i], value);
    } else if (i % 2 == 1 && i >= 3) {
      row.Text(kSources[i], NasrDate(value));
    } else {
      row.Text(kSources[i], value);
    }
  }
  row.AppendTo(ends);
}

// Appends one runway row, then its end rows; no effective date is set, so that column is written
// as empty text.
void PutRunway(const Fields& f, const Airport& airport, std::string& runways, std::string& ends) {
  Row<AptRwy::kColumnCount> row;
  const std::string& site = f[kRwySiteNumber];
  const std::size_t star = site.find('*');
  row.Text(AptRwy::kSiteNo, site.substr(0, star));
  row.Text(AptRwy::kSiteTypeCode, star == std::string::npos ? "" : site.substr(star + 1));
  row.Text(AptRwy::kStateCode, f[1]);
  row.Text(AptRwy::kArptId, airport.identifier);
  row.Text(AptRwy::kCity, airport.city);
  row.Text(AptRwy::kCountryCode, "US");
  row.Padded(AptRwy::kRwyId, f[kRwyId]);
  row.Number(AptRwy::kRwyLen, f[kRwyLength]);
  row.Number(AptRwy::kRwyWidth, f[4]);
  // "ASPH-CONC-G": the surface, then the condition's letter.
  std::string surface = f[kRwySurface];
  // Only a dash second from the end counts. In "ASPH-CONC-G" the last dash is at 9 of 11
  // characters, giving GOOD and surface ASPH-CONC, while "ASPH-CONC" stays whole with no
  // condition.
  const std::size_t dash = surface.rfind('-');
  if (dash != std::string::npos && dash + 2 == surface.size()) {
    row.Text(AptRwy::kCond, ConditionWord(surface.back()));
    surface.resize(dash);
  }
  row.Text(AptRwy::kSurfaceTypeCode, surface);
  row.Text(AptRwy::kTreatmentCode, f[6]);
  // "PCN 85 /F/B/X/T"
  if (f[7].starts_with("PCN ")) {
    const std::string& pcn = f[7];
    const std::size_t slash = pcn.find(" /");
    row.Text(AptRwy::kPcn, pcn.substr(4, slash - 4));
    std::array<std::string, 4> codes;
    std::size_t at = slash + 2;
    for (std::string& code : codes) {
      const std::size_t next = pcn.find('/', at);
      code = pcn.substr(at, next == std::string::npos ? std::string::npos : next - at);
      at = next == std::string::npos ? pcn.size() : next + 1;
    }
    row.Text(AptRwy::kPavementTypeCode, codes[0]);
    row.Text(AptRwy::kSubgradeStrengthCode, codes[1]);
    row.Text(AptRwy::kTirePresCode, codes[2]);
    row.Text(AptRwy::kDtrmMethodCode, codes[3]);
  }
  row.Text(AptRwy::kRwyLgtCode, f[12]);
  row.Text(AptRwy::kRwyLenSource, f[83]);
  row.Text(AptRwy::kLengthSourceDate, NasrDate(f[84]));
  row.Number(AptRwy::kGrossWtSw, f[8]);
  row.Number(AptRwy::kGrossWtDw, f[9]);
  row.Number(AptRwy::kGrossWtDtw, f[10]);
  row.Number(AptRwy::kGrossWtDdtw, f[11]);
  row.AppendTo(runways);
  // The reciprocal end first: the import matches ends by their identifiers, not their order.
  if (!f[48].empty()) PutEnd(f, 48, 101, airport, ends);
  if (!f[13].empty()) PutEnd(f, 13, 85, airport, ends);
}

}  // namespace

// Both extracts are read before the output folder is created, so a missing extract creates
// nothing.
void WriteNasrCsv(const std::filesystem::path& extractFolder,
                  const std::filesystem::path& outFolder) {
  const auto facilities =
      ReadExtract(ResolveFileName(extractFolder, "NfdcFacilities.xls"), kFacilitiesColumnCount);
  const auto runways =
      ReadExtract(ResolveFileName(extractFolder, "NfdcRunways.xls"), kRunwaysColumnCount);
  std::filesystem::create_directories(outFolder);

  std::string base = HeaderLine(AptBase::kNames);
  std::string contacts = HeaderLine(AptCon::kNames);
  std::string frequencies = HeaderLine(Frq::kNames);
  std::unordered_map<std::string, Airport> airports;
  for (const Fields& f : facilities) {
    PutFacility(f, base, contacts, frequencies);
    // A site number seen again replaces the earlier identifier and city; the city is f[10], the
    // same field the facility rows use.
    airports[f[kFacSiteNumber]] = {f[kFacLocationId], f[10]};
  }
  std::string runwayRows = HeaderLine(AptRwy::kNames);
  std::string endRows = HeaderLine(AptRwyEnd::kNames);
  // operator[] inserts an empty Airport for a site number that no facility had, so such runways
  // are still written, with an empty identifier and city.
  for (const Fields& f : runways) PutRunway(f, airports[f[kRwySiteNumber]], runwayRows, endRows);

  // Files are written one after another; a failure throws and leaves those already written in
  // place.
  WriteFile(outFolder / std::string(AptBase::kFileName), base);
  WriteFile(outFolder / std::string(AptRwy::kFileName), runwayRows);
  WriteFile(outFolder / std::string(AptRwyEnd::kFileName), endRows);
  WriteFile(outFolder / std::string(AptCon::kFileName), contacts);
  WriteFile(outFolder / std::string(Frq::kFileName), frequencies);
}

}  // namespace kestro::nasr_csv
