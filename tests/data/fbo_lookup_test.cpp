/*
 * Checks the lookups over the sorted FBO list and the airport summaries built from them. These
 * cover SortFBOLines, the binary search in FindFirstFBO for an airport's first line, and the
 * choice of the cheapest 100LL line in GetAirportFBOs. They also cover AttachFBOSummary and
 * RefreshFBOSummaries, which copy the chosen line into the airport table, and the price and age
 * helpers. The lookups rely on the list being sorted by SortFBOLines, so every store here is built
 * through StoreWith.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/data_error.h"
#include "common/date_time.h"
#include "data/fbo_fields.h"
#include "data/fbo_file.h"

namespace kestro {
namespace {

using Lines = std::vector<std::string>;

FBOPriceFile StoreWith(Lines lines) {
  FBOPriceFile store;
  // Sorted before storing because FindFirstFBO searches by halving and expects this order.
  SortFBOLines(lines);
  store.FBOLines = std::move(lines);
  return store;
}

TEST(SortFBOLinesTest, FoldsCaseAndKeepsTheOrderOfEqualLines) {
  // The input holds "ABC,x", "abc,x" and "ABC,X", which are equal once case is folded.
  Lines lines = {"sfo,b", "ABC,x", "SFO,a", "abc,x", "ABC,X", "ABCD,y", "AB,z", "ABC ,w"};
  SortFBOLines(lines);
  // Equal lines keep their input order, which shows the sort is stable. In ASCII a blank sorts
  // before a comma and a comma before letters, giving AB, then "ABC ", then ABC, then ABCD.
  const Lines expected = {"AB,z", "ABC ,w", "ABC,x", "abc,x", "ABC,X", "ABCD,y", "SFO,a", "sfo,b"};
  EXPECT_EQ(lines, expected);
}

struct FindCase {
  const char* name;
  Lines lines;
  const char* identifier;
  long expected;
};

class FindFirstFBOTest : public testing::TestWithParam<FindCase> {};

// The expected value is the index of the first line whose location equals the identifier ignoring
// case, or -1. The location ends at the first comma or blank, or at the end of a line without
// either. "ABC!" is not a match, "A" does not match "AB", and an empty identifier or one
// containing a comma finds nothing.
TEST_P(FindFirstFBOTest, FindsTheFirstLineOfTheRun) {
  const FindCase& c = GetParam();
  const FBOPriceFile store = StoreWith(c.lines);
  EXPECT_EQ(FindFirstFBO(store, c.identifier), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FindFirstFBOTest,
    testing::Values(FindCase{"EmptyList", {}, "SFO", -1}, FindCase{"OneLine", {"SFO,A"}, "SFO", 0},
                    FindCase{"OneLineOther", {"SFO,A"}, "OAK", -1},
                    FindCase{"TwoLinesFirst", {"OAK,A", "SFO,B"}, "OAK", 0},
                    FindCase{"TwoLinesSecond", {"OAK,A", "SFO,B"}, "SFO", 1},
                    FindCase{"LowerCaseFindsUpper", {"OAK,A", "SFO,B", "SFO,C"}, "sfo", 1},
                    FindCase{"UpperFindsLowerLine", {"oak,a", "sfo,b"}, "SFO", 1},
                    FindCase{"ShorterIdIgnoresLonger", {"ABCD,A", "ABCD,B", "XYZ,C"}, "ABC", -1},
                    FindCase{"ShorterIdBeforeLonger", {"ABCD,A", "ABC,B", "ABC,C"}, "ABC", 0},
                    FindCase{"LongerIdAfterShorter", {"ABCD,A", "ABC,B", "ABC,C"}, "ABCD", 2},
                    FindCase{"PrefixOfLine", {"AB,A", "ABC,B"}, "A", -1},
                    FindCase{"LineOfOnlyTheId", {"SFO", "SFO,B"}, "SFO", 0},
                    FindCase{"BlankEndsTheLocation", {"ABC ,A", "ABCD,B"}, "ABC", 0},
                    FindCase{"HandEditedLineInTheRun", {"ABC ,A", "ABC!,B", "ABC,C"}, "ABC", 0},
                    FindCase{"OnlyOddLineBeforeRun", {"ABC!,B", "ABC,C"}, "ABC", 1},
                    FindCase{"EmptyId", {",A", "SFO,B"}, "", -1},
                    FindCase{"IdWithComma", {"A,B,C"}, "A,B", -1}),
    [](const testing::TestParamInfo<FindCase>& param) { return std::string(param.param.name); });

// Runs of every length at every position, so each probe sequence of the binary search is met.
TEST(FindFirstFBOTest, FindsEveryRunInListsOfManySizes) {
  // Lists of 1 to 24 airports, K100 upwards, with 1 to 4 lines each (a % 4 + 1). Each first index
  // is recorded before that airport's lines are added. The three-digit ids keep insertion order
  // equal to sorted order.
  for (int airports = 1; airports <= 24; ++airports) {
    Lines lines;
    std::vector<long> firsts;
    for (int a = 0; a < airports; ++a) {
      firsts.push_back(static_cast<long>(lines.size()));
      const std::string id = "K" + std::to_string(100 + a);
      for (int n = 0; n <= a % 4; ++n) lines.push_back(id + ",FBO" + std::to_string(n));
    }
    const FBOPriceFile store = StoreWith(lines);
    for (int a = 0; a < airports; ++a) {
      const std::string id = "K" + std::to_string(100 + a);
      EXPECT_EQ(FindFirstFBO(store, id), firsts[static_cast<size_t>(a)]) << airports << " " << id;
    }
    EXPECT_EQ(FindFirstFBO(store, "K0"), -1);
    EXPECT_EQ(FindFirstFBO(store, "K999"), -1);
    // K0 sorts before every line and K999 after. K10 is a prefix of every id but must not match.
    EXPECT_EQ(FindFirstFBO(store, "K10"), -1);
  }
}

struct ChoiceCase {
  const char* name;
  Lines lines;
  int count;
  long first;
  long best;
  const char* fieldsName;  // the fields returned
  const char* fields100LL;
};

class GetAirportFBOsTest : public testing::TestWithParam<ChoiceCase> {};

// count and first describe the airport's run, and best is the line with the lowest numeric 100LL
// price, or -1. The fields returned have the dollar sign taken off the 100LL price. When no line
// has a price, they are the last line of the run read.
TEST_P(GetAirportFBOsTest, ChoosesTheCheapest100LL) {
  const ChoiceCase& c = GetParam();
  const FBOPriceFile store = StoreWith(c.lines);
  const AirportFBOs fbos = GetAirportFBOs(store, "ABC");
  EXPECT_EQ(fbos.count, c.count);
  EXPECT_EQ(fbos.first, c.first);
  EXPECT_EQ(fbos.best, c.best);
  ASSERT_EQ(fbos.fields.size(), kFBOFieldCount);
  EXPECT_EQ(fbos.fields[kFBOName], c.fieldsName);
  EXPECT_EQ(fbos.fields[kFBO100LL], c.fields100LL);
}

INSTANTIATE_TEST_SUITE_P(
    Airports, GetAirportFBOsTest,
    testing::Values(
        ChoiceCase{"NoLines", {"AB,X,,,,$1.00", "ABCD,Y,,,,$1.00"}, 0, -1, -1, "", ""},
        ChoiceCase{"LowerPriceWins",
                   {"AAA,Q,,,,$1.00", "ABC,High,,,,$4.50", "ABC,Low,,,,$4.25"},
                   2,
                   1,
                   2,
                   "Low",
                   "4.25"},
        ChoiceCase{"EqualPricesFirstSortedWins",
                   {"ABC,B,,,,$4.25", "ABC,A,,,,$4.25"},
                   2,
                   0,
                   0,
                   "A",
                   "4.25"},
        ChoiceCase{"EmptyPriceNeverChosen", {"ABC,A,,,,,", "ABC,B,,,,$5.00"}, 2, 0, 1, "B", "5.00"},
        ChoiceCase{
            "TextPriceNeverChosen", {"ABC,A,,,,N/A", "ABC,B,,,,$6.00"}, 2, 0, 1, "B", "6.00"},
        ChoiceCase{"OnlyLineWithoutPrice", {"ABC,Only,,,FS,,$3.00"}, 1, 0, -1, "Only", ""},
        ChoiceCase{"NoLineWithPriceKeepsLastRead", {"ABC,A,,,,", "ABC,B,,,,x"}, 2, 0, -1, "B", "x"},
        ChoiceCase{
            "LongerIdNotCounted", {"ABC,A,,,,$5.00", "ABCD,B,,,,$1.00"}, 1, 0, 0, "A", "5.00"}),
    [](const testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

// Sorted order: ABC (2 lines), BAD, NAP, SPL. Each airport's line shows one trait: a cheapest
// line, a date that is out of range, text prices, and a name with a blank but without quotes.
FBOPriceFile SummaryStore() {
  return StoreWith({
      R"(ABC,"Cheap Air",555-1212,note,FS,$4.25,$5.10,,01/02/2024)",
      R"(ABC,"Dear Air",,,AS,$4.50,,,01/01/2024)",
      R"(NAP,"Text Air",,,SS,N/A,call,$3.99,)",
      R"(BAD,"Bad Date",,,FS,$4.00,,,13/45/2024)",
      "SPL,Joe Air,555,,FS,$5.00,,,03/04/2024",
  });
}

// Every summary field starts as "old" or 9, so each test can see which fields were overwritten,
// cleared or left alone.
Airports Airport(const std::string& identifier) {
  Airports airport;
  airport.identifier = identifier;
  airport.fboName = "old";
  airport.fboContact = "old";
  airport.fboService = "old";
  airport.price100LL = 9;
  airport.priceJetA = 9;
  airport.priceMogas = 9;
  airport.priceDate = 9;
  return airport;
}

TEST(AttachFBOSummaryTest, TakesTheBestLine) {
  const FBOPriceFile store = SummaryStore();
  TAirportArray table = {Airport("abc")};
  // "abc" finds the ABC lines. Cheap Air is chosen, its JetA "$5.10" becomes 5.10, the empty Mogas
  // becomes 0 and the date is encoded.
  AttachFBOSummary(store, table, 0);
  const Airports& a = table[0];
  EXPECT_EQ(a.fboName, "Cheap Air");
  EXPECT_EQ(a.fboContact, "555-1212");
  EXPECT_EQ(a.fboService, "FS");
  EXPECT_DOUBLE_EQ(a.price100LL, 4.25);
  EXPECT_DOUBLE_EQ(a.priceJetA, 5.10);
  EXPECT_DOUBLE_EQ(a.priceMogas, 0);
  EXPECT_DOUBLE_EQ(a.priceDate, EncodeDate(2024, 1, 2));
}

TEST(AttachFBOSummaryTest, TextPricesAndMissingDate) {
  const FBOPriceFile store = SummaryStore();
  TAirportArray table = {Airport("NAP")};
  AttachFBOSummary(store, table, 0);
  EXPECT_EQ(table[0].fboName, "Text Air");
  // "N/A" and "call" are text, so they are stored as -2.0; an empty date gives 0.
  EXPECT_DOUBLE_EQ(table[0].price100LL, -2.0);
  EXPECT_DOUBLE_EQ(table[0].priceJetA, -2.0);
  EXPECT_DOUBLE_EQ(table[0].priceMogas, 3.99);
  EXPECT_DOUBLE_EQ(table[0].priceDate, 0);
}

TEST(AttachFBOSummaryTest, UnquotedBlankShiftsTheLaterFields) {
  const FBOPriceFile store = SummaryStore();
  TAirportArray table = {Airport("SPL")};
  // Unquoted, the blank splits "Joe Air", so the fields shift by one. Contact becomes "Air", the
  // comment field gets "555", service the empty field, 100LL "FS" and JetA "$5.00", which still
  // parses as 5.00.
  AttachFBOSummary(store, table, 0);
  EXPECT_EQ(table[0].fboName, "Joe");
  EXPECT_EQ(table[0].fboContact, "Air");
  EXPECT_EQ(table[0].fboService, "");
  EXPECT_DOUBLE_EQ(table[0].price100LL, -2.0);  // "FS"
  EXPECT_DOUBLE_EQ(table[0].priceJetA, 5.00);
  EXPECT_DOUBLE_EQ(table[0].priceDate, 0);  // the date moved into a tenth field
}

TEST(AttachFBOSummaryTest, AirportWithoutLinesIsCleared) {
  const FBOPriceFile store = SummaryStore();
  TAirportArray table = {Airport("XYZ")};
  AttachFBOSummary(store, table, 0);
  EXPECT_EQ(table[0].fboName, "");
  EXPECT_EQ(table[0].fboContact, "");
  EXPECT_EQ(table[0].fboService, "");
  EXPECT_EQ(table[0].price100LL, 0);
  EXPECT_EQ(table[0].priceJetA, 0);
  EXPECT_EQ(table[0].priceMogas, 0);
  EXPECT_EQ(table[0].priceDate, 0);
  // An airport without lines gets every field cleared, and GetAirportFBOs gives kFBOFieldCount
  // empty fields for it.
  EXPECT_EQ(GetAirportFBOs(store, "XYZ").fields, std::vector<std::string>(kFBOFieldCount));
}

TEST(AttachFBOSummaryTest, BadDateNamesTheAirportAndLeavesTheRecord) {
  const FBOPriceFile store = SummaryStore();
  TAirportArray table = {Airport("BAD")};
  try {
    // The date is checked before anything is written, so the throw leaves the old record whole.
    // The message holds both the airport and the date text.
    AttachFBOSummary(store, table, 0);
    FAIL() << "no DataError";
  } catch (const DataError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("BAD"), std::string::npos) << message;
    EXPECT_NE(message.find("13/45/2024"), std::string::npos) << message;
  }
  EXPECT_EQ(table[0].fboName, "old");
  EXPECT_EQ(table[0].price100LL, 9);
}

TEST(AttachFBOSummaryTest, IndexOutsideTheTableIsIgnored) {
  const FBOPriceFile store = SummaryStore();
  TAirportArray table = {Airport("ABC")};
  // Index 1 is one past the end of a one-entry table; the call changes nothing and does not throw.
  AttachFBOSummary(store, table, 1);
  EXPECT_EQ(table[0].fboName, "old");
}

TEST(RefreshFBOSummariesTest, StopsAtABadDateKeepingEarlierAirports) {
  const FBOPriceFile store = SummaryStore();
  ChartAirports chart;
  chart.AirportTable = {Airport("ABC"), Airport("BAD"), Airport("NAP"), Airport("XYZ")};
  chart.AirportCount = 3;
  // The airports are updated in table order up to AirportCount (3). ABC is written, BAD throws,
  // and NAP after it is never reached.
  EXPECT_THROW(RefreshFBOSummaries(store, chart), DataError);
  EXPECT_EQ(chart.AirportTable[0].fboName, "Cheap Air");
  EXPECT_EQ(chart.AirportTable[1].fboName, "old");
  EXPECT_EQ(chart.AirportTable[2].fboName, "old");

  chart.AirportTable.erase(chart.AirportTable.begin() + 1);
  // With the bad airport gone, a count larger than the table only updates the three airports
  // present. XYZ, which has no lines, is cleared.
  chart.AirportCount = 10;  // more than the table holds
  RefreshFBOSummaries(store, chart);
  EXPECT_EQ(chart.AirportTable[1].fboName, "Text Air");
  EXPECT_EQ(chart.AirportTable[2].fboName, "");
}

TEST(FBOPriceFromFieldTest, NumbersEmptyAndText) {
  // Empty or blank fields give 0 and plain numbers are read with surrounding blanks. A dollar
  // sign, a decimal comma or other text gives -2.0. A negative number such as -1.5 is returned as
  // read.
  const std::vector<std::pair<const char*, double>> cases = {
      {"", 0},       {"   ", 0},      {"4.25", 4.25}, {" 5 ", 5},
      {"N/A", -2.0}, {"$4.25", -2.0}, {"4,25", -2.0}, {"-1.5", -1.5},
  };
  for (const auto& [field, price] : cases)
    EXPECT_DOUBLE_EQ(FBOPriceFromField(field), price) << field;
}

TEST(FBOAgeDaysTest, WholeDaysTruncated) {
  const DateTime today = EncodeDate(2024, 3, 10);
  struct Case {
    DateTime now;
    DateTime priceDate;
    int days;
  };
  // Age is the whole number of days from the price date to now, with the fraction cut off. For
  // example, today + 0.25 against today - 2 is 2.25 days, which gives 2. A negative difference
  // gives 0, as in today - 3.5 against today. A price date of 0 yields the whole serial of today.
  const std::vector<Case> cases = {
      {today + 0.75, today, 0},
      {today + 0.75, today - 1, 1},
      {today + 0.25, today - 2, 2},
      {today, today - 2, 2},
      {today + 0.75, 0, static_cast<int>(today)},
      {today - 0.5, today, 0},
      // A price dated in the future is as fresh as one of today.
      {today - 0.5, today + 1, 0},
      {today - 3.5, today, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FBOAgeDays(c.now, c.priceDate), c.days) << c.now;

  FBOPriceFile store;
  // The overload taking the store reads now from store.clock: today + 0.5 against today - 7 is 7.5
  // days, which gives 7.
  store.clock = [today] { return today + 0.5; };
  EXPECT_EQ(FBOAgeDays(store, today - 7), 7);
}

}  // namespace
}  // namespace kestro
