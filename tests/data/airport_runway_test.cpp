/*
 * Checks the runway lookups of AirportDatabase against a runways extract written into a temporary
 * folder. The fixture writes the extract and then rebuilds RunwayIndex as "site=offset" entries,
 * one per runway, in the same order. FindRunwayIndex, SummarizeRunways and FindRunway are then
 * checked for site matching, the choice of the longest runway, missing sites or files, bad lengths
 * and index entries that no longer point at a line start. SetUp must point DataFolder at the
 * temporary folder before any lookup, because the extract is read from there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airport_test_fixture.h"
#include "common/data_error.h"
#include "data/airport_database.h"

namespace kestro {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// One runway row as text: site number, runway identifier, and the length, which is written
// unchanged into column 3 of the extract.
struct TestRunway {
  std::string site;
  std::string id;
  std::string length;
};

class RunwayTest : public ::testing::Test {
 protected:
  // Runs before each test body, so every lookup reads the extract from this test's own folder.
  void SetUp() override { store.DataFolder = folder.DataFolder(); }

  // Writes the runways in the order given and an index in the same order (so give them sorted).
  void WriteRunways(const std::vector<TestRunway>& runways) {
    std::vector<std::string> lines{test::HeaderLine(117)};
    for (const auto& r : runways) lines.push_back(test::RunwayLine(r.site, r.id, r.length, "ASPH"));
    const auto offsets = test::WriteLines(folder.path() / "NfdcRunways.xls", lines);
    // Cleared so that a second call within one test replaces the index instead of appending to the
    // entries of the earlier runways.
    store.RunwayIndex.clear();
    for (size_t i = 0; i < runways.size(); ++i) {
      // Each entry is the site followed by "=" and the byte offset of that runway's line. A site
      // with several runways therefore gets several consecutive entries.
      store.RunwayIndex.push_back(runways[i].site + "=" + std::to_string(offsets[i + 1]));
    }
  }

  test::TempFolder folder;
  AirportDatabase store;
};

TEST_F(RunwayTest, FindRunwayIndexGivesTheSitesFirstLine) {
  WriteRunways({{"1*A", "01", "1"},
                {"10*A", "02", "1"},
                {"10*A", "03", "1"},
                {"10*a", "04", "1"},
                {"100*A", "05", "1"},
                {"2*A", "06", "1"},
                {"3*A", "07", "1"},
                {"3*A", "08", "1"}});
  // expected is the index position of the site's first entry. Matching ignores letter case: "10*a"
  // finds 1, the first of the three 10*A entries, and "2*a" finds 5. "10" finds neither "10*A" nor
  // "100*A", so a match needs the whole site number.
  const struct {
    std::string site;
    long expected;
  } cases[] = {
      {"1*A", 0},
      {"10*A", 1},
      {"10*a", 1},
      {"100*A", 4},
      {"2*a", 5},
      {"3*A", 6},
      {"0*A", -1},
      {"10", -1},  // a site is never the beginning of another site's
                   // number
      {"4*A", -1},
      {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(FindRunwayIndex(store, c.site), c.expected) << c.site;
}

TEST_F(RunwayTest, SummaryPicksTheFirstOfTheLongestRunways) {
  const struct {
    std::vector<std::string> lengths;
    // count, first and longest are index positions. Position 0 always holds the OTHER runway of
    // site 1*A, so the site under test starts at 1.
    RunwaySummary expected;  // positions in the index, whose line 0 belongs to another site
    std::string leftInFields;
  } cases[] = {
      {{"3000", "5000", "5000"}, {3, 1, 2, {}}, "R1"},
      {{"5000", "3000"}, {2, 1, 1, {}}, "R0"},
      {{"0"}, {1, 1, -1, {}}, "R0"},       // a single runway is kept even without a length
      {{"1", "0"}, {2, 1, -1, {}}, "R1"},  // no runway longer than 1: the last one read stays
      {{"2000"}, {1, 1, 1, {}}, "R0"},
  };
  for (const auto& c : cases) {
    std::vector<TestRunway> runways{{"1*A", "OTHER", "9000"}};
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      runways.push_back({"2*A", "R" + std::to_string(i), c.lengths[i]});
    }
    runways.push_back({"3*A", "NEXT", "9000"});
    WriteRunways(runways);
    // The site is asked for in lower case, which still finds the "2*A" entries.
    const RunwaySummary summary = SummarizeRunways(store, "2*a");
    EXPECT_EQ(summary.count, c.expected.count) << c.leftInFields;
    EXPECT_EQ(summary.first, c.expected.first);
    EXPECT_EQ(summary.longest, c.expected.longest);
    // The fields always have the full 117 columns, whichever case applies.
    ASSERT_EQ(summary.fields.size(), 117u);
    EXPECT_EQ(summary.fields[2], c.leftInFields);
  }
}

// A site without entries gives count 0, first and longest -1, and 117 empty fields. The same holds
// without an exception once the extract file has been removed.
TEST_F(RunwayTest, SummaryOfAnAirportWithoutRunwaysIsEmpty) {
  WriteRunways({{"1*A", "09/27", "3000"}});
  const RunwaySummary summary = SummarizeRunways(store, "7*A");
  EXPECT_EQ(summary.count, 0);
  EXPECT_EQ(summary.first, -1);
  EXPECT_EQ(summary.longest, -1);
  EXPECT_EQ(summary.fields, std::vector<std::string>(117));

  std::filesystem::remove(folder.path() / "NfdcRunways.xls");
  const RunwaySummary noFile = SummarizeRunways(store, "1*A");
  EXPECT_EQ(noFile.count, 0);
  EXPECT_EQ(noFile.fields, std::vector<std::string>(117));
}

TEST_F(RunwayTest, LengthThatIsNotAnIntegerEndsTheSummary) {
  for (const std::string bad : {"", "3000.5", "long"}) {
    WriteRunways({{"1*A", "09/27", "3000"}, {"1*A", "18/36", bad}});
    try {
      (void)SummarizeRunways(store, "1*A");
      ADD_FAILURE() << "no error for '" << bad << "'";
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr("line 2 of"), HasSubstr("NfdcRunways.IDIndex.txt"),
                                      HasSubstr("NfdcRunways.xls"), HasSubstr("runway length")))
          << bad;
    }
  }
}

TEST_F(RunwayTest, FindRunwayMatchesTheIdentifierExactly) {
  WriteRunways({{"1*A", "09L/27R", "3000"}, {"1*A", "09R/27L", "4000"}, {"2*A", "09L/27R", "1"}});
  // The site is matched ignoring case ("1*a"), while the runway identifier selects the row;
  // position is the row's place in the index.
  const FoundRunway right = FindRunway(store, "1*a", "09R/27L");
  EXPECT_EQ(right.position, 1);
  ASSERT_TRUE(right.fields);
  EXPECT_EQ((*right.fields)[3], "4000");
  const FoundRunway left = FindRunway(store, "1*A", "09L/27R");
  EXPECT_EQ(left.position, 0);
  ASSERT_TRUE(left.fields);
  EXPECT_EQ((*left.fields)[3], "3000");

  // When the site is found but no identifier matches exactly, position is -1. The fields are still
  // set, holding the site's last runway read with all 117 columns.
  const FoundRunway wrongCase = FindRunway(store, "1*A", "09l/27r");  // letter case counts
  EXPECT_EQ(wrongCase.position, -1);
  ASSERT_TRUE(wrongCase.fields);
  EXPECT_EQ((*wrongCase.fields)[2], "09R/27L");  // the site's last runway
  EXPECT_EQ(wrongCase.fields->size(), 117u);

  const FoundRunway noSite = FindRunway(store, "5*A", "09L/27R");
  // An unknown site gives 117 empty fields rather than no fields.
  EXPECT_EQ(noSite.position, -1);
  EXPECT_EQ(noSite.fields, std::vector<std::string>(117));

  std::filesystem::remove(folder.path() / "NfdcRunways.xls");
  const FoundRunway noFile = FindRunway(store, "1*A", "09L/27R");
  EXPECT_EQ(noFile.position, -1);
  // Without the extract, fields stays unset, unlike the unknown-site case above.
  EXPECT_FALSE(noFile.fields);  // nothing read: whatever the caller held stays valid
}

TEST_F(RunwayTest, StaleRunwayIndexIsReported) {
  WriteRunways({{"1*A", "09/27", "3000"}, {"2*A", "18/36", "4000"}});
  // substr(4) skips "1*A=". Adding 3 to the offset makes the entry point into the middle of a
  // line, and the resulting DataError message contains "kestro-cli index".
  store.RunwayIndex = {"1*A=" + std::to_string(std::stoll(store.RunwayIndex[0].substr(4)) + 3)};
  EXPECT_THAT([&] { (void)SummarizeRunways(store, "1*A"); },
              ::testing::ThrowsMessage<DataError>(HasSubstr("kestro-cli index")));
}

}  // namespace
}  // namespace kestro
