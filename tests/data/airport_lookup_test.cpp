/*
 * Tests LookupAirport, which finds an identifier's line in the name index without regard to case
 * and reads the facilities line at that byte offset into a vector of fields. The fixture writes
 * two airports and builds NameIndex by hand from the offsets test::WriteLines returns. Unknown
 * identifiers, an empty index or a missing file give an empty result. A malformed or stale index
 * line throws DataError naming the index file and its line.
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

class LookupAirportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.DataFolder = folder.DataFolder();
    offsets = test::WriteLines(
        folder.path() / "NfdcFacilities.xls",
        {test::HeaderLine(101),
         test::FacilityLine("1*A", "KAAA", "146234.5600N", "440000.0000W", {{100, "Y"}}),
         test::FacilityLine("2*A", "KBBB", "140000.0000N", "300000.0000W")});
    store.NameIndex = {"KAAA=" + std::to_string(offsets[1]), "KBBB=" + std::to_string(offsets[2])};
  }

  test::TempFolder folder;
  AirportDatabase store;
  std::vector<std::int64_t> offsets;
};

TEST_F(LookupAirportTest, FindsTheAirportWithoutRegardToCase) {
  for (const char* typed : {"KBBB", "kbbb", "KbBb"}) {
    const auto fields = LookupAirport(store, typed);
    ASSERT_TRUE(fields) << typed;
    // The header and facility lines have 101 columns, one field each.
    ASSERT_EQ(fields->size(), 101u);
    EXPECT_EQ((*fields)[0], "2*A");
    EXPECT_EQ((*fields)[2], "KBBB");
    EXPECT_EQ((*fields)[11], "KBBB FIELD");
  }
  const auto fields = LookupAirport(store, "kaaa");
  ASSERT_TRUE(fields);
  EXPECT_EQ((*fields)[23], "146234.5600N");
  EXPECT_EQ((*fields)[100], "Y,");  // the appended comma ends the last field
}

TEST_F(LookupAirportTest, UnknownIdentifierFindsNothing) {
  EXPECT_FALSE(LookupAirport(store, "KZZZ"));
  // Keys must match whole: KAA, a prefix of KAAA, finds nothing.
  EXPECT_FALSE(LookupAirport(store, "KAA"));
  EXPECT_FALSE(LookupAirport(store, ""));
}

// The lowercase kaaa line comes first and matches, so KAAA resolves to 1*A. The later KAAA line,
// which points at KBBB's line, is never used.
TEST_F(LookupAirportTest, TheFirstIndexLineOfAnIdentifierWins) {
  store.NameIndex = {"KBBB=" + std::to_string(offsets[2]), "kaaa=" + std::to_string(offsets[1]),
                     "KAAA=" + std::to_string(offsets[2])};
  const auto fields = LookupAirport(store, "KAAA");
  ASSERT_TRUE(fields);
  EXPECT_EQ((*fields)[0], "1*A");
}

TEST_F(LookupAirportTest, MissingFileOrEmptyIndexFindsNothing) {
  // A copy with an empty index finds nothing rather than throwing.
  AirportDatabase empty = store;
  empty.NameIndex.clear();
  EXPECT_FALSE(LookupAirport(empty, "KAAA"));

  std::filesystem::remove(folder.path() / "NfdcFacilities.xls");
  EXPECT_FALSE(LookupAirport(store, "KAAA"));
}

TEST_F(LookupAirportTest, FindsTheExtractFileWhateverTheCaseOfItsName) {
  std::filesystem::rename(folder.path() / "NfdcFacilities.xls",
                          folder.path() / "NFDCFACILITIES.XLS");
  const auto fields = LookupAirport(store, "KAAA");
  ASSERT_TRUE(fields);
  EXPECT_EQ((*fields)[0], "1*A");
}

// Each bad line is the second index line, after the good KAAA line. An offset equal to the file
// size points one past the last byte, so it too is refused.
TEST_F(LookupAirportTest, BadIndexLineEndsTheLookupWithAMessageNamingIt) {
  const std::string size =
      std::to_string(std::filesystem::file_size(folder.path() / "NfdcFacilities.xls"));
  for (const std::string& bad : {std::string("KBBB=12x"), std::string("KBBB="),
                                 std::string("KBBB=-5"), std::string("KBBB"), "KBBB=" + size}) {
    store.NameIndex = {store.NameIndex[0], bad};
    try {
      (void)LookupAirport(store, "KBBB");
      ADD_FAILURE() << "no error for " << bad;
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(),
                  AllOf(HasSubstr("line 2 of"), HasSubstr("NfdcFacilities.NameIndex.txt")))
          << bad;
    }
  }
}

// An extract file replaced without rebuilding its indexes: the old offsets point into the middle
// of a line or at another airport's line. Either is reported, never taken for the airport.
TEST_F(LookupAirportTest, StaleIndexIsReportedNotReadAsAnotherAirport) {
  // Seven bytes past the start of KBBB's line lands mid-line, while KAAA's offset leads to a line
  // whose identifier is not KBBB.
  const std::vector<std::string> stale = {"KBBB=" + std::to_string(offsets[2] + 7),
                                          "KBBB=" + std::to_string(offsets[1])};
  for (const std::string& line : stale) {
    store.NameIndex = {line};
    try {
      const auto fields = LookupAirport(store, "KBBB");
      ADD_FAILURE() << "found " << (fields ? (*fields)[2] : "nothing") << " for " << line;
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(),
                  AllOf(HasSubstr("NfdcFacilities.NameIndex.txt"), HasSubstr("kestro-cli index")))
          << line;
    }
  }
}

}  // namespace
}  // namespace kestro
