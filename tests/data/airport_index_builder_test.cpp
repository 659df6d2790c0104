/*
 * Tests how BuildIndexFiles turns the facilities and runways extract files into three index files
 * of key=byte offset lines ended by CRLF, and how LongitudeIndexText writes a longitude key. Each
 * test writes extract files into a temporary data folder with test::WriteLines, whose returned
 * offsets hold the header line at index 0. The tests then build the indexes and either compare the
 * written files or load them into the store for LookupAirport and QueryAirportsInRect. Bad or
 * missing input must end the build with a status and a message, and leave no index file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "airport_test_fixture.h"
#include "common/number_parse.h"
#include "common/text_file.h"
#include "data/airport_database.h"
#include "data/fbo_file.h"
#include "data/index_builder.h"

namespace kestro {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Both checks must hold: the text has the fewest digits that parse back to the same double, in
// fixed notation. One degree is 3600 seconds, so 440000 seconds west needs 17 significant digits
// to be exact.
TEST(LongitudeIndexTextTest, IsTheShortestTextThatReadsBackExactly) {
  const struct {
    double degrees;
    std::string expected;
  } cases[] = {
      {-100.0, "-100"},
      {-0.5, "-0.5"},
      {-0.0000001, "-0.0000001"},  // never an exponent
      {-440000.0 / 3600.0, "-122.22222222222223"},
      {-146234.56 / 3600.0, "-40.62071111111111"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LongitudeIndexText(c.degrees), c.expected);
    EXPECT_EQ(ParseDouble(LongitudeIndexText(c.degrees)), c.degrees);
  }
}

class IndexBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override { store.DataFolder = folder.DataFolder(); }

  [[nodiscard]] std::filesystem::path File(const std::string& name) const {
    return folder.path() / name;
  }

  // A missing file reads as the single line <missing>, so a comparison fails with a visible value
  // instead of an empty list.
  [[nodiscard]] std::vector<std::string> Lines(const std::string& name) const {
    return ReadTextLines(File(name)).value_or(std::vector<std::string>{"<missing>"});
  }

  void LoadIndexes() {
    store.NameIndex = Lines("NfdcFacilities.NameIndex.txt");
    store.LonIndex = Lines("NfdcFacilities.LonIndex.txt");
    store.RunwayIndex = Lines("NfdcRunways.IDIndex.txt");
  }

  test::TempFolder folder;
  AirportDatabase store;
  FBOPriceFile fbos;
};

// Longitudes are seconds of arc: 396000W / 3600 = 110 degrees west, key -110, while 252000W gives
// -70 and 324000W gives -90. The name index keeps file order and the longitude index runs east to
// west. The runway index is sorted by site number, so 20*A leads even though 22*A comes first in
// its file.
TEST_F(IndexBuilderTest, WritesTheThreeIndexesInTheirFormats) {
  const auto facilities = test::WriteLines(
      File("NfdcFacilities.xls"),
      {test::HeaderLine(101), test::FacilityLine("20*A", "KWWW", "144000N", "396000W"),
       test::FacilityLine("21*A", "KEEE", "144000N", "252000W"),
       test::FacilityLine("22*A", "KMMM", "144000N", "324000W")});
  const auto runways =
      test::WriteLines(File("NfdcRunways.xls"),
                       {test::HeaderLine(117), test::RunwayLine("22*A", "09/27", "3000", "ASPH"),
                        test::RunwayLine("20*A", "18/36", "4000", "TURF")});

  const IndexBuildResult result = BuildIndexFiles(store);
  ASSERT_EQ(result.status, IndexBuildStatus::kBuilt) << result.message;
  EXPECT_EQ(result.airportCount, 3u);
  EXPECT_EQ(result.runwayCount, 2u);
  ASSERT_EQ(result.written.size(), 3u);

  const auto at = [](std::int64_t offset) { return std::to_string(offset); };
  EXPECT_EQ(*ReadWholeFile(File("NfdcFacilities.NameIndex.txt")),
            "KWWW=" + at(facilities[1]) + "\r\nKEEE=" + at(facilities[2]) +
                "\r\nKMMM=" + at(facilities[3]) + "\r\n");
  EXPECT_EQ(*ReadWholeFile(File("NfdcFacilities.LonIndex.txt")),
            "-70=" + at(facilities[2]) + "\r\n-90=" + at(facilities[3]) +
                "\r\n-110=" + at(facilities[1]) + "\r\n");
  EXPECT_EQ(*ReadWholeFile(File("NfdcRunways.IDIndex.txt")),
            "20*A=" + at(runways[2]) + "\r\n22*A=" + at(runways[1]) + "\r\n");
}

// The B lines all reach -1 (3600W and 3600.0W are the same value), so they must stay in file order
// between -0.5 and -2. In the runway index 1*A sorts before 10*A because '*' sorts before '0'. The
// keys 5*b, 5*B and 5*b keep their file order, so they compare equal whatever the case.
TEST_F(IndexBuilderTest, EqualKeysKeepTheOrderOfTheExtractFile) {
  const auto f = test::WriteLines(
      File("NfdcFacilities.xls"),
      {test::HeaderLine(101), test::FacilityLine("1", "B1", "1N", "3600W"),
       test::FacilityLine("2", "A1", "1N", "7200W"), test::FacilityLine("3", "B2", "1N", "3600W"),
       test::FacilityLine("4", "C1", "1N", "1800W"),
       test::FacilityLine("5", "B3", "1N", "3600.0W")});
  const auto r = test::WriteLines(
      File("NfdcRunways.xls"),
      {test::HeaderLine(117), test::RunwayLine("5*b", "first", "1", ""),
       test::RunwayLine("10*A", "x", "1", ""), test::RunwayLine("5*B", "second", "1", ""),
       test::RunwayLine("1*A", "x", "1", ""), test::RunwayLine("5*b", "third", "1", "")});
  ASSERT_EQ(BuildIndexFiles(store).status, IndexBuildStatus::kBuilt);

  const auto at = [](std::int64_t offset) { return std::to_string(offset); };
  EXPECT_THAT(Lines("NfdcFacilities.LonIndex.txt"),
              ElementsAre("-0.5=" + at(f[4]), "-1=" + at(f[1]), "-1=" + at(f[3]), "-1=" + at(f[5]),
                          "-2=" + at(f[2])));
  EXPECT_THAT(Lines("NfdcRunways.IDIndex.txt"),
              ElementsAre("1*A=" + at(r[4]), "10*A=" + at(r[2]), "5*b=" + at(r[1]),
                          "5*B=" + at(r[3]), "5*b=" + at(r[5])));
}

// Indexes built from the extract files lead the lookups to the right lines, whatever line ends
// the extract files use.
TEST_F(IndexBuilderTest, LookupsFindTheAirportsThroughTheBuiltIndexes) {
  // Each line end is tried with freshly written extract files, so the offsets differ between the
  // two passes.
  for (const std::string lineEnd : {"\r\n", "\n"}) {
    test::WriteLines(
        File("NfdcFacilities.xls"),
        {test::HeaderLine(101), test::FacilityLine("30*A", "KSFO", "135000N", "440000W"),
         "",  // a blank line is skipped
         test::FacilityLine("31*A", "KOAK", "136000N", "436000W"),
         test::FacilityLine("32*A", "KSEA", "170000N", "440000W"),
         test::FacilityLine("33*A", "KJFK", "146000N", "265000W")},
        lineEnd);
    test::WriteLines(File("NfdcRunways.xls"),
                     {test::HeaderLine(117), test::RunwayLine("31*A", "12/30", "10000", "ASPH"),
                      test::RunwayLine("30*A", "10L/28R", "11870", "ASPH"),
                      test::RunwayLine("31*A", "10R/28L", "5000", "ASPH")},
                     lineEnd);
    ASSERT_EQ(BuildIndexFiles(store).status, IndexBuildStatus::kBuilt);
    LoadIndexes();
    // Four airports, not five: the blank line gave no index line.
    ASSERT_EQ(store.NameIndex.size(), 4u);

    const auto oak = LookupAirport(store, "koak");
    ASSERT_TRUE(oak);
    EXPECT_EQ((*oak)[0], "31*A");
    const auto jfk = LookupAirport(store, "KJFK");
    ASSERT_TRUE(jfk);
    EXPECT_EQ((*jfk)[0], "33*A");

    TAirportArray found;
    // The box spans -123 to -121 degrees of longitude and 37 to 40 degrees of latitude. KSEA at
    // 170000N (about 47.2) lies north of it and KJFK at 265000W (about -73.6) lies east of it.
    // KSFO at -122.2 comes before KOAK at -121.1, west to east.
    ASSERT_EQ(QueryAirportsInRect(store, fbos, found, -123, -121, 40, 37), 2);
    EXPECT_EQ(found[0].identifier, "KSFO");
    EXPECT_EQ(found[0].longestRunwayId, "10L/28R");
    EXPECT_EQ(found[1].identifier, "KOAK");
    EXPECT_EQ(found[1].longestRunwayId, "12/30");
    // KOAK's 12/30 wins on length, 10000 feet against 5000.
    EXPECT_EQ(found[1].longestRunwayLengthFeet, 10000);
  }
}

TEST_F(IndexBuilderTest, RefusesMalformedLinesAndWritesNothing) {
  const std::string goodFacility = test::FacilityLine("1*A", "KAAA", "1N", "1W");
  const std::string goodRunway = test::RunwayLine("1*A", "09/27", "3000", "ASPH");
  const struct {
    std::vector<std::string> facilities;
    std::vector<std::string> runways;
    std::string file;
    std::string expected;
  } cases[] = {
      {{goodFacility, test::ExtractLine(100, {})}, {goodRunway}, "NfdcFacilities.xls", "line 3 of"},
      {{test::FacilityLine("1*A", "KAAA", "N/A", "1W")},
       {goodRunway},
       "NfdcFacilities.xls",
       "is not a number"},
      {{test::FacilityLine("1*A", "KAAA", "1N", "")},
       {goodRunway},
       "NfdcFacilities.xls",
       "is not a number"},
      {{goodFacility},
       {goodRunway, goodRunway, test::ExtractLine(5, {})},
       "NfdcRunways.xls",
       "line 4 of"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> facilities{test::HeaderLine(101)};
    facilities.insert(facilities.end(), c.facilities.begin(), c.facilities.end());
    std::vector<std::string> runways{test::HeaderLine(117)};
    runways.insert(runways.end(), c.runways.begin(), c.runways.end());
    test::WriteLines(File("NfdcFacilities.xls"), facilities);
    test::WriteLines(File("NfdcRunways.xls"), runways);

    const IndexBuildResult result = BuildIndexFiles(store);
    EXPECT_EQ(result.status, IndexBuildStatus::kBadInput) << c.expected;
    EXPECT_THAT(result.message, AllOf(HasSubstr(c.file), HasSubstr(c.expected)));
    // Refusal comes before any writing: no written file is reported, and neither index file exists
    // after any case.
    EXPECT_TRUE(result.written.empty());
    EXPECT_FALSE(std::filesystem::exists(File("NfdcFacilities.NameIndex.txt")));
    EXPECT_FALSE(std::filesystem::exists(File("NfdcRunways.IDIndex.txt")));
  }
}

// Only the facilities file exists here, so the message must name the missing runways file.
TEST_F(IndexBuilderTest, MissingExtractFileOrFolderIsReportedAsMissing) {
  test::WriteLines(File("NfdcFacilities.xls"), {test::HeaderLine(101)});
  IndexBuildResult result = BuildIndexFiles(store);
  EXPECT_EQ(result.status, IndexBuildStatus::kMissingInput);
  EXPECT_THAT(result.message, HasSubstr("NfdcRunways.xls"));

  // A data folder that does not exist is reported the same way and named in the message.
  store.DataFolder = folder.DataFolder() + "nowhere/";
  result = BuildIndexFiles(store);
  EXPECT_EQ(result.status, IndexBuildStatus::kMissingInput);
  EXPECT_THAT(result.message, HasSubstr("nowhere"));
}

}  // namespace
}  // namespace kestro
