/*
 * Tests the enroute report in two layers: the single-line formatters for route and fuel rows with
 * the caption of each mode, then whole reports built over a fixture folder of airports placed
 * along a leg due east of a fixed departure point. The fixture writes the airports into the
 * database and the price file, Load computes the leg the way the report expects it, and Run calls
 * BuildEnrouteReport, which fills list_ and returns counts of sample points and box queries. Hooks
 * let tests watch the order of start, progress, added lines and finish, including when a data
 * error ends the report.
 */
#include "planning/enroute_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "common/data_error.h"
#include "common/date_time.h"
#include "enroute_fixture.h"
#include "geo/geodesy.h"
#include "geo/units.h"

namespace kestro {
namespace {

using route_fixture::FixtureAirport;
using route_fixture::FixtureFolder;
using route_fixture::Offset;

// ---------------------------------------------------------------------------------------------
// Line formats

struct RouteLineCase {
  // Printed as a zero-padded four-digit whole number, rounded half to even: 42.5 gives 0042 and
  // 43.5 gives 0044.
  double distanceNM;
  // Printed with one decimal in a five-character field after the plus sign, so 12.345 gives "
  // 12.3" and 150.25 fills the field as "150.2".
  double detourNM;
  // Right-aligned in four characters and cut at four, so "ABC" shows as " ABC" and "ABCDE" as
  // "ABCD".
  const char* identifier;
  const char* expected;
};

// Gives each parameter a readable name in failure output: distance and identifier are enough to
// tell the cases apart.
std::ostream& operator<<(std::ostream& out, const RouteLineCase& c) {
  return out << c.distanceNM << " NM, " << c.identifier;
}

class RouteLineTest : public ::testing::TestWithParam<RouteLineCase> {};

TEST_P(RouteLineTest, FormatsDistanceDetourAndIdentifier) {
  const RouteLineCase& c = GetParam();
  EXPECT_EQ(FormatRouteLine(c.distanceNM, c.detourNM, c.identifier, "Some Field"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RouteLineTest,
    ::testing::Values(
        RouteLineCase{42.4, 0.04, "ABC", "0042 NM   +  0.0 NM :  ABC : Some Field"},
        RouteLineCase{1234.6, 12.345, "KABC", "1235 NM   + 12.3 NM : KABC : Some Field"},
        // Halves go to the even neighbour.
        RouteLineCase{42.5, 0, "ABC", "0042 NM   +  0.0 NM :  ABC : Some Field"},
        RouteLineCase{43.5, 0, "ABC", "0044 NM   +  0.0 NM :  ABC : Some Field"},
        // The identifier field holds at most four characters.
        RouteLineCase{7, 150.25, "ABCDE", "0007 NM   +150.2 NM : ABCD : Some Field"}));

// The price goes into "$%5.2f"-style space (4.25 as "$ 4.25", 12.5 as "$12.50") and the age sits
// right-aligned in a five-character field, so 3 is padded with four spaces while 45000 fills it.
TEST(FuelLineTest, FormatsPriceAndAge) {
  EXPECT_EQ(FormatFuelLine(42.4, 4.25, 3, 1.26, "ABC", "Some Field"),
            "0042 NM  $ 4.25     3 Ago  +  1.3 NM :  ABC : Some Field");
  EXPECT_EQ(FormatFuelLine(1234.6, 12.5, 45000, 0, "KXYZ", "X"),
            "1235 NM  $12.50  45000 Ago  +  0.0 NM : KXYZ : X");
}

TEST(ReportModeTest, EachModeHasItsCaption) {
  EXPECT_EQ(ReportCaption(EnrouteReportMode::Route), "Route Report");
  EXPECT_EQ(ReportCaption(EnrouteReportMode::Fuel), "Fuel Report");
}

// ---------------------------------------------------------------------------------------------
// Reports over a fixture folder

constexpr GeoPoint Departure{40.0, -100.0};
// Bearing for OnRoute: every route airport lies along a line due east of Departure.
constexpr double EastDeg = 90.0;

// Moves alongNM east first and only then northNM north, so points with no northward part come from
// one offset and lie on the route itself.
[[nodiscard]] GeoPoint OnRoute(double alongNM, double northNM = 0) {
  const GeoPoint p = Offset(Departure, EastDeg, alongNM);
  return northNM == 0 ? p : Offset(p, 0.0, northNM);
}

// An absent price and an empty price string are kept apart, as the route fixtures use both cases
// (NOP and ZER).
[[nodiscard]] FixtureAirport At(const char* id, const char* name, GeoPoint p,
                                std::optional<std::string> price = std::nullopt) {
  FixtureAirport a;
  a.identifier = id;
  a.name = name;
  a.lat = p.lat;
  a.lon = p.lon;
  a.price100LL = std::move(price);
  return a;
}

class EnrouteReportTest : public ::testing::Test {
 protected:
  // Fails the test early if the temporary folder could not be made; the fixed clock makes the age
  // column reproducible, and the fuel lines below expect an age of 3.
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    fbos_.clock = [] { return EncodeDate(2024, 1, 15) + 3.7; };
  }

  // The leg as the main window computes it, from DEP to DST.
  void Load(const std::vector<FixtureAirport>& airports, GeoPoint destination) {
    // Writing replaces the store and price file contents, so each Load gives a report over exactly
    // these airports.
    folder_.Write(airports, store_, fbos_);
    leg_.FromLat = Departure.lat;
    leg_.FromLon = Departure.lon;
    leg_.ToLat = destination.lat;
    leg_.ToLon = destination.lon;
    // Course and distance come from the same geodesy call the tests compare against, so
    // OnRoute(60) yields a leg of about 60 NM.
    const CourseDistance cd = CourseAndDistance(leg_.FromLat, leg_.FromLon, leg_.ToLat, leg_.ToLon);
    leg_.LegCourse = cd.courseDeg;
    leg_.LegDistanceNM = meterToNm(cd.distanceMetre);
  }

  // list_ is reused between calls; a report run on it is expected to empty it first, as the hooks
  // test checks.
  EnrouteReportResult Run(EnrouteReportMode mode, int rangeNM = 15,
                          const EnrouteReportHooks& hooks = {}) {
    return BuildEnrouteReport(store_, fbos_, leg_, rangeNM, mode, list_, hooks);
  }

  // Matches " ID : " rather than the bare identifier, so an identifier inside an airport name or
  // another identifier is not counted; a three-letter id keeps its leading pad space, which the
  // pattern supplies.
  [[nodiscard]] bool Lists(const char* id) const {
    const std::string field = std::string(" ") + id + " : ";
    return std::any_of(list_.lines().begin(), list_.lines().end(), [&](const std::string& line) {
      return line.find(field) != std::string::npos;
    });
  }

  // Holds the temporary data files that Load writes and the search reads.
  FixtureFolder folder_;
  AirportDatabase store_;
  FBOPriceFile fbos_;
  LegState leg_;
  // Receives the report rows; lines() gives their text in list order.
  ReportRows list_;
};

// A 60 NM leg east with airports that every sample box of 15 NM reaches: on the route, 3 NM off
// it, with and without prices, one beyond the destination and one 40 NM off the route.
std::vector<FixtureAirport> RouteAirports() {
  // Expected to be dropped in one mode or both: NAN has a text price, BEY lies 4 NM past the
  // destination and WAY sits 40 NM north of the route.
  return {
      At("DEP", "Departure Field", OnRoute(0)),
      At("NOP", "No Fbo Field", OnRoute(20)),
      At("ZER", "Empty Price Field", OnRoute(25), ""),
      At("OFF", "Offset Field", OnRoute(30, 3), "$5.00"),
      At("NAN", "Text Price Field", OnRoute(35), "N/A"),
      At("FAR", "Forty Two Field", OnRoute(42.4), "$4.50"),
      At("DST", "Destination Field", OnRoute(60)),
      At("BEY", "Beyond Field", OnRoute(64), "$3.00"),
      At("WAY", "Far Away Field", OnRoute(20, 40), "$2.00"),
  };
}

// The 0.3 NM detour of OFF follows from two sides of about 30.15 NM each around a 3 NM offset at
// the midpoint: 60.30 - 60 = 0.3.
TEST_F(EnrouteReportTest, RouteModeListsEveryAirportButTextPricesAndThoseBeyond) {
  Load(RouteAirports(), OnRoute(60));
  const EnrouteReportResult result = Run(EnrouteReportMode::Route);

  const std::vector<std::string> expected = {
      "0000 NM   +  0.0 NM :  DEP : Departure Field",
      "0020 NM   +  0.0 NM :  NOP : No Fbo Field",
      "0025 NM   +  0.0 NM :  ZER : Empty Price Field",
      "0030 NM   +  0.3 NM :  OFF : Offset Field",
      "0042 NM   +  0.0 NM :  FAR : Forty Two Field",
      "0060 NM   +  0.0 NM :  DST : Destination Field",
  };
  EXPECT_EQ(list_.lines(), expected);
  EXPECT_EQ(result.selectedIndex, -1);
  // Twelve samples every 5 NM from 1 NM, the last one below the 60 NM leg; the hooks test sees the
  // same positions as progress.
  EXPECT_EQ(result.samplePoints, 12);  // 1, 6, ..., 56
}

TEST_F(EnrouteReportTest, FuelModeListsOnlyPricedAirportsAndSelectsTheCheapest) {
  Load(RouteAirports(), OnRoute(60));
  const EnrouteReportResult result = Run(EnrouteReportMode::Fuel);

  const std::vector<std::string> expected = {
      "0030 NM  $ 5.00     3 Ago  +  0.3 NM :  OFF : Offset Field",
      "0042 NM  $ 4.50     3 Ago  +  0.0 NM :  FAR : Forty Two Field",
  };
  EXPECT_EQ(list_.lines(), expected);
  EXPECT_EQ(result.selectedIndex, 1);
  EXPECT_EQ(result.bestLine, expected[1]);
  EXPECT_DOUBLE_EQ(result.bestPrice100LL, 4.50);
}

// HHH and III both cost 4.00; HHH at 20 NM is met before III at 40 NM and keeps the selection, and
// GGG at 4.50 stays at index 0.
TEST_F(EnrouteReportTest, OnEqualPricesTheAirportFoundFirstIsSelected) {
  Load({At("DEP", "Departure", OnRoute(0)), At("GGG", "Golf", OnRoute(10), "$4.50"),
        At("HHH", "Hotel", OnRoute(20), "$4.00"), At("III", "India", OnRoute(40), "$4.00"),
        At("DST", "Destination", OnRoute(50))},
       OnRoute(50));
  std::vector<size_t> selected;
  EnrouteReportHooks hooks;
  // Recording each call shows the list line is selected exactly once, for the winner only.
  hooks.selectLine = [&](size_t index) { selected.push_back(index); };
  const EnrouteReportResult result = Run(EnrouteReportMode::Fuel, 15, hooks);

  ASSERT_EQ(list_.size(), 3U);
  EXPECT_EQ(result.selectedIndex, 1);
  EXPECT_EQ(selected, std::vector<size_t>{1});
  EXPECT_NE(list_[1].line.find(" HHH "), std::string::npos) << list_[1].line;
}

TEST_F(EnrouteReportTest, HooksFollowTheReportAndMirrorTheList) {
  Load(RouteAirports(), OnRoute(60));
  // A stale row placed before the run; started then sees size 0, so the list is cleared before
  // that hook fires.
  list_.Add({"left over from the last report", "OLD", std::nullopt});
  std::vector<std::string> events;
  std::vector<int> positions;
  std::vector<std::string> mirror;
  bool buttonsEnabled = true;
  EnrouteReportHooks hooks;
  hooks.started = [&] {
    buttonsEnabled = false;
    events.push_back("started:" + std::to_string(list_.size()));
  };
  // The maximum passed is the leg length in whole miles, 60 here.
  hooks.showProgress = [&](int maximum) { events.push_back("max:" + std::to_string(maximum)); };
  hooks.progress = [&](int position) { positions.push_back(position); };
  // Inserting at the given index rather than appending checks that the index reported with each
  // line matches where the list put it.
  hooks.lineAdded = [&](const std::string& line, size_t index) {
    EXPECT_FALSE(buttonsEnabled);
    mirror.insert(mirror.begin() + static_cast<long>(index), line);
  };
  hooks.finished = [&](EnrouteReportMode mode) {
    buttonsEnabled = true;
    events.push_back(mode == EnrouteReportMode::Route ? "finished:route" : "finished:fuel");
  };
  Run(EnrouteReportMode::Route, 15, hooks);

  // Only started, the progress maximum and finished go to events, so this fixes their order around
  // the whole run.
  EXPECT_EQ(events, (std::vector<std::string>{"started:0", "max:60", "finished:route"}));
  EXPECT_EQ(positions, (std::vector<int>{1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56}));
  EXPECT_EQ(mirror, list_.lines());
  EXPECT_EQ(list_.size(), 6U);
}

// The first sample would sit at 1 NM, beyond a 0.8 NM leg, so nothing is queried or listed, yet
// finished still fires once.
TEST_F(EnrouteReportTest, LegShorterThanOneMileHasNoSamplePoint) {
  Load({At("DEP", "Departure", OnRoute(0), "$4.00"), At("DST", "Destination", OnRoute(0.8))},
       OnRoute(0.8));
  int finished = 0;
  EnrouteReportHooks hooks;
  hooks.finished = [&](EnrouteReportMode) { ++finished; };
  const EnrouteReportResult result = Run(EnrouteReportMode::Route, 15, hooks);

  EXPECT_TRUE(list_.empty());
  EXPECT_EQ(result.samplePoints, 0);
  EXPECT_EQ(result.boxQueries, 0);
  EXPECT_EQ(finished, 1);
}

// Whether a report with this range may query any box at all.
struct RangeCase {
  int rangeNM;
  bool queried;
};

std::ostream& operator<<(std::ostream& out, const RangeCase& c) {
  return out << "range " << c.rangeNM;
}

class EnrouteRangeTest : public EnrouteReportTest,
                         public ::testing::WithParamInterface<RangeCase> {};

// 99 NM still queries boxes and lists airports; from 100 NM on nothing is queried and the list
// stays empty.
TEST_P(EnrouteRangeTest, NoBoxIsQueriedFromOneHundredMilesOn) {
  Load(RouteAirports(), OnRoute(60));
  const EnrouteReportResult result = Run(EnrouteReportMode::Route, GetParam().rangeNM);
  EXPECT_EQ(result.boxQueries > 0, GetParam().queried);
  EXPECT_EQ(list_.empty(), !GetParam().queried);
}

INSTANTIATE_TEST_SUITE_P(Ranges, EnrouteRangeTest,
                         ::testing::Values(RangeCase{99, true}, RangeCase{100, false},
                                           RangeCase{250, false}));

// boxQueries above samplePoints shows at least one sample point had to query a larger box after an
// empty one.
TEST_F(EnrouteReportTest, BoxGrowsUntilItHoldsAnAirport) {
  // With a range of 1 NM no fixed box around a sample point would reach XXX, 8 NM off the route.
  Load({At("DEP", "Departure", OnRoute(0)), At("XXX", "X Ray", OnRoute(15, 8)),
        At("DST", "Destination", OnRoute(30))},
       OnRoute(30));
  const EnrouteReportResult result = Run(EnrouteReportMode::Route, 1);

  EXPECT_TRUE(Lists("XXX"));
  EXPECT_GT(result.boxQueries, result.samplePoints);
}

// The bound of 100 queries per sample point shows the growth from a negative start still ends
// rather than running on.
TEST_F(EnrouteReportTest, NegativeRangeGivesTheSameReportAsZero) {
  Load(RouteAirports(), OnRoute(60));
  Run(EnrouteReportMode::Route, 0);
  const std::vector<std::string> fromZero = list_.lines();
  const EnrouteReportResult result = Run(EnrouteReportMode::Route, -1000);
  EXPECT_EQ(list_.lines(), fromZero);
  EXPECT_LT(result.boxQueries, 100 * result.samplePoints);
}

// BAD has a price but an unreadable price date and lies at 50 NM, after OFF; the DataError escapes
// Run, but finished has been called and the rows met earlier remain.
TEST_F(EnrouteReportTest, DataErrorEndsTheReportButStillFinishes) {
  std::vector<FixtureAirport> airports = RouteAirports();
  airports.push_back(At("BAD", "Bad Date Field", OnRoute(50), "$4.00"));
  airports.back().priceDate = "13/45/2024";
  Load(airports, OnRoute(60));
  int finished = 0;
  EnrouteReportHooks hooks;
  hooks.finished = [&](EnrouteReportMode) { ++finished; };

  EXPECT_THROW(Run(EnrouteReportMode::Fuel, 15, hooks), DataError);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Lists("OFF"));  // met before the bad airport
  EXPECT_FALSE(Lists("BAD"));
}

}  // namespace
}  // namespace kestro
