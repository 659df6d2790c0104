/*
 * Tests FuelPlanner::Start, which turns the rows of a fuel report into stop candidates, reads
 * their positions from a facilities file through the database's name index, checks the entered
 * fields and runs the search. FacilitiesFolder writes that file as tab-separated rows with the
 * identifier and coordinates in fixed columns, and a name index of byte offsets to each row. The
 * tests cover the candidates and plans found, a report too short to give candidates, refused
 * fields that keep earlier results, a nested start during a search, and an index that cannot be
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "data/airport_database.h"
#include "planning/fuel_planner.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

using Lines = std::vector<std::string>;

// Fixed age 2 and detour 0.5 make every row differ only in distance, price and identifier.
std::string FuelLine(int distanceNM, double price, const char* id) {
  return Format("%4.4d NM  $%5.2f  %4d Ago  +%5.1f NM : %4.4s : %s", distanceNM, price, 2, 0.5, id,
                "FIXTURE FIELD");
}

// A fuel report row as the report makes it: the line with the values it shows.
ReportRow FuelRow(int distanceNM, double price, const char* id) {
  // The third value is the price as the report shows it, passed through ShownPrice.
  return {FuelLine(distanceNM, price, id), id, ShownPrice(price)};
}
using Rows = std::vector<ReportRow>;

// A facilities file with the given airports (identifier, latitude, longitude) and its name index.
class FacilitiesFolder {
 public:
  struct Airport {
    const char* id;
    double lat;
    double lon;
  };

  // If the temporary folder could not be made, the store is left untouched and lookups find
  // nothing there.
  FacilitiesFolder(const std::vector<Airport>& airports, AirportDatabase& store) {
    if (temp_.path().empty()) return;
    std::string text;
    std::vector<std::string> nameIndex;
    for (const Airport& a : airports) {
      std::vector<std::string> columns(101);
      columns[2] = a.id;
      // Latitude in arc-seconds: 38.0 becomes 136800.0000N.
      columns[23] = Format("%.4fN", a.lat * 3600.0);
      // Longitude is negated into arc-seconds west: -122.0 becomes 439200.0000W, so only western
      // longitudes can be written.
      columns[25] = Format("%.4fW", -a.lon * 3600.0);
      // The offset is the size of the text before this row starts, which is where a reader must
      // seek to find it.
      nameIndex.push_back(std::string(a.id) + "=" + std::to_string(text.size()));
      for (size_t i = 0; i < columns.size(); ++i) text += (i > 0 ? "\t" : "") + columns[i];
      // CRLF endings are counted in the offsets that follow.
      text += "\r\n";
    }
    temp_.Write("NfdcFacilities.xls", text);
    store.NameIndex = std::move(nameIndex);
    store.DataFolder = temp_.DataFolder();
  }

 private:
  testing::TempFolder temp_;
};

// Leaves the course unset; these tests only need the end points and the distance.
LegState Leg(double fromLat, double fromLon, double toLat, double toLon, double distanceNM) {
  LegState leg;
  leg.FromLat = fromLat;
  leg.FromLon = fromLon;
  leg.ToLat = toLat;
  leg.ToLon = toLon;
  leg.LegDistanceNM = distanceNM;
  return leg;
}

class FuelPlannerStartTest : public ::testing::Test {
 protected:
  FuelSearchEnd Start(const FuelPlanFields& entered, const Rows& report,
                      const FuelSearchHooks& hooks = {}) {
    // "DST" is the destination name that ends every plan line.
    return planner.Start(store, &messages, entered, settings, leg, "DST", report, hooks);
  }

  AirportDatabase store;
  testing::RecordingMessages messages;
  FuelPlanner planner;
  // By field order, 120 kt at 10 gallons an hour gives 12 NM per gallon, with 50 gallons capacity
  // and 20 dollars per stop.
  FuelPlanSettings settings{120, 10, 50, 20};
  // 120 NM due north; AAA half way.
  LegState leg = Leg(37.0, -122.0, 39.0, -122.0, 120);
  // Start with 10 gallons, more than 25 left at the end, landing with at least 5, and no wind.
  FuelPlanFields fields{"10", "25", "5", "0"};
};

// BBB, the last row, never becomes a candidate, so only AAA and ZZZ are loaded.
TEST_F(FuelPlannerStartTest, CandidatesFromTheReportLines) {
  const FacilitiesFolder folder({{"AAA", 38.0, -122.0}, {"BBB", 38.5, -122.0}}, store);
  const Rows report = {FuelRow(60, 5.99, "AAA"), FuelRow(70, 4.5, "ZZZ"), FuelRow(90, 1.0, "BBB")};
  EXPECT_EQ(Start(fields, report), FuelSearchEnd::Finished);

  // The last line is no candidate; an airport the database does not know stays at 0, 0.
  EXPECT_EQ(messages.texts("error"), Lines{"Should not Happen : ZZZ"});
  const std::vector<FuelCandidate>& candidates = planner.Candidates();
  // AAA is reached with 10 - 5 = 5 gallons; buying 30 gives 35 and leaves 30 at DST, more than 25,
  // for 30 * 5.99 + 20 = 199.70, while buying 50 would pass the 50-gallon capacity, so 30 to 45
  // are the only amounts.
  ASSERT_EQ(candidates.size(), 2U);
  EXPECT_EQ(candidates[0].identifier, "AAA");
  EXPECT_FLOAT_EQ(candidates[0].pricePerGal, 5.99F);
  EXPECT_NEAR(candidates[0].lat, 38.0, 1e-9);
  EXPECT_NEAR(candidates[0].lon, -122.0, 1e-9);
  EXPECT_EQ(candidates[1].identifier, "ZZZ");
  EXPECT_EQ(candidates[1].lat, 0);
  EXPECT_EQ(candidates[1].lon, 0);

  // 60 NM legs at 12 NM per gallon: AAA is reached with 5 gallons, and more than 25 must be left
  // after the last 5. A plan that ends at ZZZ flies from 0, 0 and never arrives.
  EXPECT_EQ(planner.Results(), (Lines{"$199.70 : AAA(30): DST(30)", "$229.65 : AAA(35): DST(35)",
                                      "$259.60 : AAA(40): DST(40)", "$289.55 : AAA(45): DST(45)"}));
}

// With the last row dropped, one row leaves no candidate; resultsChanged still replaces the stale
// text with the no-solution line, and no message is raised.
TEST_F(FuelPlannerStartTest, OneLineReportHasNoCandidates) {
  const Lines shownAtStart = {"stale"};
  Lines shown = shownAtStart;
  FuelSearchHooks hooks;
  hooks.resultsChanged = [&](const Lines& lines) { shown = lines; };
  EXPECT_EQ(Start(fields, {FuelRow(60, 5.99, "AAA")}, hooks), FuelSearchEnd::Finished);
  EXPECT_TRUE(planner.Candidates().empty());
  EXPECT_EQ(shown, Lines{NoSolutionLine});
  EXPECT_TRUE(messages.messages.empty());
}

// A fractional landing fuel and a wind of -120 are both refused before any search starts: each
// gives its own error text, searchingChanged never fires and the earlier results stay.
TEST_F(FuelPlannerStartTest, RefusedInputsLeaveTheLastResults) {
  const FacilitiesFolder folder({{"AAA", 38.0, -122.0}}, store);
  const Rows report = {FuelRow(60, 5.99, "AAA"), FuelRow(90, 1.0, "BBB")};
  ASSERT_EQ(Start(fields, report), FuelSearchEnd::Finished);
  const Lines before = planner.Results();
  ASSERT_FALSE(before.empty());

  int stateChanges = 0;
  FuelSearchHooks hooks;
  hooks.searchingChanged = [&](bool /*searching*/) { ++stateChanges; };
  FuelPlanFields fractionalLand = fields;
  fractionalLand.landFuel = "10.5";
  FuelPlanFields headwind = fields;
  headwind.wind = "-120";
  EXPECT_EQ(Start(fractionalLand, report, hooks), FuelSearchEnd::Refused);
  EXPECT_EQ(Start(headwind, report, hooks), FuelSearchEnd::Refused);
  EXPECT_EQ(messages.texts("error"), (Lines{FuelFieldsMessage, FuelWindMessage}));
  EXPECT_EQ(stateChanges, 0);
  EXPECT_EQ(planner.Results(), before);
}

TEST_F(FuelPlannerStartTest, StartDuringASearchIsIgnored) {
  const FacilitiesFolder folder({{"AAA", 38.0, -122.0}}, store);
  const Rows report = {FuelRow(60, 5.99, "AAA"), FuelRow(90, 1.0, "BBB")};
  FuelSearchEnd nested = FuelSearchEnd::Finished;
  FuelSearchHooks hooks;
  // Calling Start again from inside a progress hook is answered with Busy while the outer search
  // carries on to its four plans.
  hooks.progressPosition = [&](int /*position*/) { nested = Start(fields, report); };
  EXPECT_EQ(Start(fields, report, hooks), FuelSearchEnd::Finished);
  EXPECT_EQ(nested, FuelSearchEnd::Busy);
  EXPECT_EQ(planner.Results().size(), 4U);
}

// An index entry whose offset is not a number ends the search with Failed and one error carrying
// that text; searchingChanged reports true then false, and no candidates are kept.
TEST_F(FuelPlannerStartTest, UnreadableIndexEndsTheSearchWithItsMessage) {
  const FacilitiesFolder folder({{"AAA", 38.0, -122.0}}, store);
  store.NameIndex = {"AAA=not a number"};
  std::vector<bool> states;
  FuelSearchHooks hooks;
  hooks.searchingChanged = [&](bool searching) { states.push_back(searching); };
  EXPECT_EQ(Start(fields, {FuelRow(60, 5.99, "AAA"), FuelRow(90, 1.0, "BBB")}, hooks),
            FuelSearchEnd::Failed);
  ASSERT_EQ(messages.texts("error").size(), 1U);
  EXPECT_NE(messages.texts("error")[0].find("not a number"), std::string::npos);
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
  EXPECT_FALSE(planner.IsSearching());
  EXPECT_TRUE(planner.Candidates().empty());
}

}  // namespace
}  // namespace kestro
