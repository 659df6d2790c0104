// The NASR import on a handful of hand-written rows in the FAA's style.
#include "nasr/nasr_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.h"
#include "data/airport_database.h"
#include "data/data_files.h"
#include "support/temp_folder.h"

namespace kestro::nasr {
namespace {

// Only some of the FAA's columns, in another order, and one the program does not know: the
// import finds columns by name.
constexpr std::string_view kBase =
    "\"EFF_DATE\",\"SITE_NO\",\"SITE_TYPE_CODE\",\"STATE_CODE\",\"ARPT_ID\",\"CITY\","
    "\"ARPT_NAME\",\"LAT_DEG\",\"LAT_MIN\",\"LAT_SEC\",\"LAT_HEMIS\",\"LAT_DECIMAL\",\"LONG_DEG\","
    "\"LONG_MIN\",\"LONG_SEC\",\"LONG_HEMIS\",\"LONG_DECIMAL\",\"ELEV\",\"MAG_VARN\","
    "\"MAG_HEMIS\",\"CHART_NAME\",\"ACTIVATION_DATE\",\"FUEL_TYPES\",\"TWR_TYPE_CODE\","
    "\"TRNS_STRG_HGR_FLAG\",\"TRNS_STRG_TIE_FLAG\",\"A_NEW_COLUMN\"\r\n"
    "\"2026/08/06\",\"00501.\",\"A\",\"MO\",\"SUS\",\"ST LOUIS   \",\"SPIRIT OF ST LOUIS\",38,39,"
    "44.1234,\"N\",38.66225650,90,39,8.5,\"W\",-90.65236111,462.6,1,\"W\",\"ST LOUIS\","
    "\"1946/06\",\"100LL,A+\",\"ATCT\",\"Y\",\"N\",\"x\"\r\n"
    "\"2026/08/06\",\"00601.\",\"H\",\"PR\",\"X63\",\"MAYAG\xDC"
    "EZ\",\"CENTRO M\xC9"
    "DICO\",18,"
    "12,3,\"N\",18.20083333,67,8,30,\"W\",-67.14166667,,,\"\",\"SAN JUAN\",\"\",\"\",\"\",\"N\","
    "\"N\",\"\"\r\n"
    "\"2026/08/06\",\"01001.\",\"A\",\"GU\",\"GUM\",\"AGANA\",\"GUAM INTL\",13,29,2.1,\"N\","
    "13.48391667,144,47,50.4,\"E\",144.79733333,304.7,1,\"E\",\"\",\"\",\"\",\"ATCT\",\"N\","
    "\"N\",\"\"\r\n"
    "\"2026/08/06\",\"01101.\",\"A\",\"AS\",\"PPG\",\"PAGO PAGO\",\"PAGO PAGO INTL\",14,19,51.6,"
    "\"S\",-14.33100000,170,42,38.4,\"W\",-170.71066667,31.7,11,\"E\",\"\",\"\",\"\",\"NON-ATCT\","
    "\"N\",\"N\",\"\"\r\n"
    "\"2026/08/06\",\"01201.\",\"A\",\"MO\",\"BAD\",\"NOWHERE\",\"NO POSITION\",,,,\"\",,,,,"
    "\"\",,100,,\"\",\"\",\"\",\"\",\"\",\"N\",\"N\",\"\"\r\n"
    "\"2026/08/06\",\"01301.\"oops,\"A\",\"MO\",\"QQQ\"\r\n";

constexpr std::string_view kRunways =
    "\"EFF_DATE\",\"SITE_NO\",\"SITE_TYPE_CODE\",\"ARPT_ID\",\"RWY_ID\",\"RWY_LEN\",\"RWY_WIDTH\","
    "\"SURFACE_TYPE_CODE\",\"COND\",\"PCN\",\"PAVEMENT_TYPE_CODE\",\"SUBGRADE_STRENGTH_CODE\","
    "\"TIRE_PRES_CODE\",\"DTRM_METHOD_CODE\"\r\n"
    "\"2026/08/06\",\"00501.\",\"A\",\"SUS\",\"08R/26L   \",7485,150,\"ASPH-CONC\",\"GOOD\",\"58\","
    "\"F\",\"B\",\"X\",\"T\"\r\n"
    "\"2026/08/"
    "06\",\"00601.\",\"H\",\"X63\",\"H1\",40,40,\"CONC\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"2026/08/06\",\"01001.\",\"A\",\"GUM\",\"06L/24R\",10014,150,\"ASPH\",\"GOOD\",\"\",\"\","
    "\"\",\"\",\"\"\r\n"
    "\"2026/08/06\",\"00501.\",\"A\",\"SUS\",\"18/36\",\"ABC\",75,\"TURF\",\"FAILED\",\"\",\"\","
    "\"\",\"\",\"\"\r\n";

// Ends are matched to runways by site number, site type and runway id. For 08R/26L the file lists
// 26L first, and the H1 end has no position or angles.
constexpr std::string_view kEnds =
    "\"SITE_NO\",\"SITE_TYPE_CODE\",\"RWY_ID\",\"RWY_END_ID\",\"TRUE_ALIGNMENT\","
    "\"RWY_END_LAT_DEG\",\"RWY_END_LAT_MIN\",\"RWY_END_LAT_SEC\",\"RWY_END_LAT_HEMIS\","
    "\"LAT_DECIMAL\",\"RWY_END_LONG_DEG\",\"RWY_END_LONG_MIN\",\"RWY_END_LONG_SEC\","
    "\"RWY_END_LONG_HEMIS\",\"LONG_DECIMAL\",\"VISUAL_GLIDE_PATH_ANGLE\",\"RWY_MARKING_COND\"\r\n"
    "\"00501.\",\"A\",\"08R/26L\",\"26L\",261,38,39,40,\"N\",38.66111111,90,37,55.25,\"W\","
    "-90.63201389,3,\"FAIR\"\r\n"
    "\"00501.\",\"A\",\"08R/26L\",\"08R\",81,38,39,48,\"N\",38.66333333,90,39,29.5,\"W\","
    "-90.65819444,3.5,\"G\"\r\n"
    "\"00601.\",\"H\",\"H1\",\"H1\",,,,,\"\",,,,,\"\",,,\"\"\r\n";

// Owner and manager rows of one site fill different column groups of the facility row.
constexpr std::string_view kContacts =
    "\"SITE_NO\",\"SITE_TYPE_CODE\",\"TITLE\",\"NAME\",\"ADDRESS1\",\"ADDRESS2\",\"TITLE_CITY\","
    "\"STATE\",\"ZIP_CODE\",\"ZIP_PLUS_FOUR\",\"PHONE_NO\"\r\n"
    "\"00501.\",\"A\",\"OWNER\",\"ST LOUIS COUNTY\",\"41 S CENTRAL AVE\",\"\",\"CLAYTON\",\"MO\","
    "\"63105\",\"\",\"314-555-0100\"\r\n"
    "\"00501.\",\"A\",\"MANAGER\",\"JANE DOE\",\"18270 EDISON AVE\",\"SUITE 2\",\"CHESTERFIELD\","
    "\"MO\",\"63005\",\"1234\",\"636-555-0199\"\r\n";

constexpr std::string_view kFrequencies =
    "\"FACILITY\",\"SERVICED_FACILITY\",\"FREQ\",\"FREQ_USE\"\r\n"
    "\"SUS\",\"SUS\",\"120.1\",\"CTAF\"\r\n"
    "\"SUS\",\"SUS\",\"122.95\",\"UNICOM\"\r\n"
    "\"SUS\",\"SUS\",\"120.1\",\"LCL/P\"\r\n"
    "\"X63\",\"X63\",\"123.05\",\"CTAF/UNICOM\"\r\n"
    "\"SUS\",\"SUS\",\"N/A\",\"UNICOM\"\r\n";

// Each input carries a name as well as its contents, because skip examples cite rows as "name line
// n".
NasrFiles Files() {
  NasrFiles files;
  files.aptBase = {"APT_BASE.csv", std::string(kBase)};
  files.aptRwy = {"APT_RWY.csv", std::string(kRunways)};
  files.aptRwyEnd = {"APT_RWY_END.csv", std::string(kEnds)};
  files.aptCon = {"APT_CON.csv", std::string(kContacts)};
  files.frq = {"FRQ.csv", std::string(kFrequencies)};
  return files;
}

// Returns nothing if the file cannot be read. Otherwise it requires CR LF line ends, skips the
// header line and splits each later line at tabs.
std::vector<std::vector<std::string>> ExtractRows(const std::filesystem::path& path) {
  std::vector<std::vector<std::string>> rows;
  const auto contents = ReadWholeFile(path);
  if (!contents) return rows;
  EXPECT_NE(contents->find("\r\n"), std::string::npos);
  const auto lines = SplitTextLines(*contents);
  for (std::size_t i = 1; i < lines.size(); ++i) SplitTabs(lines[i], rows.emplace_back());
  return rows;
}

class NasrImportTest : public ::testing::Test {
 protected:
  // The progress callback records each step name the import reports.
  NasrImportResult Import(const NasrFiles& files) {
    return ImportNasr(files, store_, [this](std::string_view step) { steps_.emplace_back(step); });
  }

  testing::TempFolder temp_;
  // Every write goes to the test's own temporary folder.
  DataFiles store_{.DataFolder = temp_.DataFolder()};
  std::vector<std::string> steps_;
};

TEST_F(NasrImportTest, WritesTheColumnsTheProgramReads) {
  const NasrImportResult result = Import(Files());
  ASSERT_TRUE(result.ok) << result.message;
  // Two of the six base rows become airports, SUS and X63. Guam and American Samoa lie in the
  // other hemisphere, BAD has no position and QQQ has a stray quote. Frequencies are 3 for SUS
  // plus 1 for X63.
  EXPECT_EQ(result.airports, 2u);
  EXPECT_EQ(result.runways, 2u);
  EXPECT_EQ(result.frequencies, 4u);
  EXPECT_FALSE(steps_.empty());

  const auto facilities = ExtractRows(store_.FacilitiesFile());
  ASSERT_EQ(facilities.size(), 2u);
  const auto& sus = facilities[0];
  // Each facility row has 101 tab-separated columns.
  ASSERT_EQ(sus.size(), 101u);
  // The id joins site number and type with "*", and the date turns from yyyy/mm/dd into
  // mm/dd/yyyy. Latitude 38-39-44.1234 gives 38*3600 + 39*60 + 44.1234 = 139184.1234 seconds, and
  // longitude 90-39-8.5 gives 326348.5. Elevation 462.6 rounds to 463, activation 1946/06 becomes
  // 06/1946, and ATCT becomes Y.
  const std::vector<std::pair<std::size_t, std::string>> expected = {
      {0, "00501.*A"},
      {1, "AIRPORT"},
      {2, "SUS"},
      {3, "08/06/2026"},
      {6, "MO"},
      {10, "ST LOUIS"},
      {11, "SPIRIT OF ST LOUIS"},
      {14, "ST LOUIS COUNTY"},
      {15, "41 S CENTRAL AVE"},
      {16, "CLAYTON, MO 63105"},
      {17, "314-555-0100"},
      {18, "JANE DOE"},
      {19, "18270 EDISON AVE SUITE 2"},
      {20, "CHESTERFIELD, MO 63005-1234"},
      {21, "636-555-0199"},
      {22, "38-39-44.1234N"},
      {23, "139184.1234N"},
      {24, "090-39-08.5000W"},
      {25, "326348.5000W"},
      {27, "463"},
      {29, "01W"},
      {32, "ST LOUIS"},
      {52, "06/1946"},
      {67, "100LL,A+"},
      {73, "Y"},
      {74, "122.950"},
      {75, "120.100"},
      {98, "HGR"},
  };
  // Frequencies are written with three decimals. For SUS, UNICOM 122.95 goes to column 74 and CTAF
  // 120.1 to column 75.
  for (const auto& [column, text] : expected) EXPECT_EQ(sus[column], text) << "column " << column;

  const auto& heliport = facilities[1];
  // Site type H becomes HELIPORT, and the name bytes pass through unchanged.
  EXPECT_EQ(heliport[1], "HELIPORT");
  EXPECT_EQ(heliport[10],
            "MAYAG\xDC"
            "EZ");  // Latin-1, byte for byte
  EXPECT_EQ(heliport[11],
            "CENTRO M\xC9"
            "DICO");
  // An empty elevation stays empty instead of becoming 0.
  EXPECT_EQ(heliport[27], "");
  EXPECT_EQ(heliport[73], "N");
  // One CTAF/UNICOM frequency fills both the UNICOM and the CTAF column.
  EXPECT_EQ(heliport[74], "123.050");
  EXPECT_EQ(heliport[75], "123.050");

  const auto runways = ExtractRows(store_.RunwaysFile());
  ASSERT_EQ(runways.size(), 2u);
  const auto& long_runway = runways[0];
  // Each runway row has 117 columns.
  ASSERT_EQ(long_runway.size(), 117u);
  EXPECT_EQ(long_runway[0], "00501.*A");
  EXPECT_EQ(long_runway[2], "08R/26L");
  EXPECT_EQ(long_runway[3], "7485");
  // Condition GOOD adds "-G" to the surface. The PCN fields are joined after "PCN 58".
  EXPECT_EQ(long_runway[5], "ASPH-CONC-G");
  EXPECT_EQ(long_runway[7], "PCN 58 /F/B/X/T");
  // The base end is 08R although the file lists 26L first.
  EXPECT_EQ(long_runway[13], "08R");
  // 08R fills the base-end columns from 13 on, with alignment 81 and marking condition G. Its
  // latitude 38-39-48 gives 139188 seconds.
  EXPECT_EQ(long_runway[14], "81");
  EXPECT_EQ(long_runway[18], "G");
  EXPECT_EQ(long_runway[21], "139188.0000N");
  EXPECT_EQ(long_runway[26], "3.50");
  // 26L fills the reciprocal end from 48 on. FAIR becomes F, and longitude 90-37-55.25 gives
  // 326275.25 seconds.
  EXPECT_EQ(long_runway[48], "26L");
  EXPECT_EQ(long_runway[53], "F");
  EXPECT_EQ(long_runway[58], "326275.2500W");
  EXPECT_EQ(long_runway[61], "3.00");
  // The heliport's runway has no condition, so its surface gets no suffix, and its single end H1
  // is the base end.
  EXPECT_EQ(runways[1][2], "H1");
  EXPECT_EQ(runways[1][3], "40");
  EXPECT_EQ(runways[1][5], "CONC");
  EXPECT_EQ(runways[1][13], "H1");
}

TEST_F(NasrImportTest, CountsWhatItLeavesOutAndWhy) {
  const NasrImportResult result = Import(Files());
  ASSERT_TRUE(result.ok) << result.message;
  // The one runway of a skipped site is GUM's 06L/24R.
  EXPECT_EQ(result.skipped.Count(kOtherHemisphereSites), 2u);  // Guam and American Samoa
  EXPECT_EQ(result.skipped.Count(kRunwaysOfSkippedSites), 1u);
  // A position that is not one, a stray quote, a runway length and a frequency that are not
  // numbers.
  EXPECT_EQ(result.skipped.Count(kUnparsedRows), 4u);
  // Gathers the examples of every reason so each expected site or file line can be searched for.
  std::string examples;
  for (const auto& reason : result.skipped.reasons()) {
    for (const auto& example : reason.examples) examples += example + "\n";
  }
  for (const char* expected : {"GUM", "PPG", "APT_BASE.csv line 6", "APT_BASE.csv line 7",
                               "APT_RWY.csv line 5", "FRQ.csv line 6"}) {
    EXPECT_NE(examples.find(expected), std::string::npos) << expected << " in\n" << examples;
  }
}

TEST_F(NasrImportTest, BuildsTheIndexesOfTheFilesItWrote) {
  ASSERT_TRUE(Import(Files()).ok);
  const auto names = ReadTextLines(store_.NameIndexFile());
  const auto longitudes = ReadTextLines(store_.LonIndexFile());
  const auto runways = ReadTextLines(store_.RunwayIndexFile());
  ASSERT_TRUE(names && longitudes && runways);
  const auto facilities = ReadWholeFile(store_.FacilitiesFile());
  ASSERT_TRUE(facilities);
  // The first airport's line follows the header line.
  const std::size_t first = facilities->find("\r\n") + 2;
  EXPECT_EQ(*names, (std::vector<std::string>{
                        "SUS=" + std::to_string(first),
                        "X63=" + std::to_string(facilities->find("\r\n", first) + 2)}));
  ASSERT_EQ(longitudes->size(), 2u);
  // X63 at -67.14 comes before SUS at -90.65.
  EXPECT_EQ(longitudes->front().substr(0, 4), "-67.");  // easternmost first
  EXPECT_EQ(runways->size(), 2u);
}

TEST_F(NasrImportTest, AMissingColumnOrAFailedWriteLeavesTheFolderAsItWas) {
  // The first two entries are files the import may replace. From index 2 on, the files must never
  // change.
  const std::vector<std::pair<std::string, std::string>> untouched = {
      {"NfdcFacilities.xls", "old facilities\r\n"},
      {"NfdcFacilities.NameIndex.txt", "OLD=0\r\n"},
      {"KSFBO.CSV", "fbo\r\n"},
      {"GPSLOG.TXT", "log\r\n"},
      {"MapConfig.ini", "[x]\r\n"},
      {"Chart 1 North.ini", "[MapInfo]\r\n"}};
  for (const auto& [name, contents] : untouched) temp_.Write(name, contents);

  NasrFiles files = Files();
  // Without LAT_SEC no position can be read.
  const std::string header = "\"LAT_SEC\"";
  // Renaming LAT_SEC to SEC removes a column the import needs.
  files.aptBase.contents.replace(files.aptBase.contents.find(header), header.size(), "\"SEC\"");
  const NasrImportResult missing = Import(files);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("APT_BASE.csv has no column LAT_SEC"), std::string::npos)
      << missing.message;

  // Files from which no airport can be read replace nothing.
  NasrFiles empty = Files();
  // Cuts the base file down to its header line, so no airport can be read.
  empty.aptBase.contents.resize(empty.aptBase.contents.find("\r\n") + 2);
  const NasrImportResult nothing = Import(empty);
  EXPECT_FALSE(nothing.ok);
  EXPECT_NE(nothing.message.find("holds no airport"), std::string::npos) << nothing.message;

  // The runways file's name taken by a folder: the write fails after the other files were done.
  std::filesystem::create_directory(temp_ / "NfdcRunways.xls.new");
  std::filesystem::create_directory(temp_ / "NfdcRunways.xls.new" / "x");
  const NasrImportResult failed = Import(Files());
  EXPECT_FALSE(failed.ok);
  std::filesystem::remove_all(temp_ / "NfdcRunways.xls.new");

  // After all three failed imports, every earlier file still has its old contents and no ".new"
  // file is left in the folder.
  for (const auto& [name, contents] : untouched) EXPECT_EQ(ReadWholeFile(temp_ / name), contents);
  for (const auto& entry : std::filesystem::directory_iterator(temp_.path())) {
    EXPECT_NE(entry.path().extension(), ".new") << entry.path();
  }
  // The failed runways write did not create the runways extract either.
  EXPECT_FALSE(std::filesystem::exists(temp_ / "NfdcRunways.xls"));

  // A complete import replaces the extract and index files and nothing else.
  ASSERT_TRUE(Import(Files()).ok);
  // The successful import does replace the old facilities extract.
  EXPECT_NE(ReadWholeFile(temp_ / "NfdcFacilities.xls"), "old facilities\r\n");
  for (std::size_t i = 2; i < untouched.size(); ++i) {
    EXPECT_EQ(ReadWholeFile(temp_ / untouched[i].first), untouched[i].second);
  }
}

}  // namespace
}  // namespace kestro::nasr
