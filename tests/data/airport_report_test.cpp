// The lines of the airport information window.
#include "data/airport_report.h"

#include <gtest/gtest.h>

#include "airport_test_fixture.h"

namespace kestro {
namespace {

// Lets each test turn a TAB-separated extract line from the fixture into its field vector in one
// expression, through SplitTabs.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  SplitTabs(line, fields);
  return fields;
}

TEST(AirportReport, ShortAndFullAirportReports) {
  // Besides the columns FacilityLine always fills (site 0, type 1, id 2, name 11, latitude 23,
  // longitude 25), columns 27, 73, 30 and 100 are set so their values can be found again in the
  // brief report.
  const AirportFields fields =
      Split(test::FacilityLine("123.*A", "SUS", "139174.0000N", "326341.0000W",
                               {{27, "463"}, {73, "Y"}, {30, "2020"}, {100, "Y-L"}}));
  const std::vector<std::string> brief = AirportReportLines(fields, false);
  ASSERT_EQ(brief.size(), 18U);
  EXPECT_EQ(brief[0], "Location ID                    : SUS");
  EXPECT_EQ(brief[1], "Facility Name                  : SUS FIELD");
  EXPECT_EQ(brief[2], "Type                           : AIRPORT");
  EXPECT_EQ(brief[3], "ARP Elevation                  : 463");
  EXPECT_EQ(brief[4], "Control Tower                  : Y");
  EXPECT_EQ(brief[14], "Wind Indicator                 : Y-L");
  EXPECT_EQ(brief[17], "Magnetic Variation Year        : 2020");

  const std::vector<std::string> full = AirportReportLines(fields, true);
  // The full report has one line per facility column, 101 in all, starting with the site number
  // from column 0.
  ASSERT_EQ(full.size(), 101U);
  EXPECT_EQ(full[0], "Site Number                    : 123.*A");
  EXPECT_EQ(full[52], "Activiation Date               : ");
  // An airport that was not found shows the labels with empty values.
  const std::vector<std::string> none = AirportReportLines({}, false);
  ASSERT_EQ(none.size(), 18U);
  EXPECT_EQ(none[0], "Location ID                    : ");
}

TEST(AirportReport, RunwayReportsAndNoRunway) {
  RunwayFields fields = Split(test::RunwayLine("123.*A", "08R/26L", "7485", "CONC-G"));
  // RunwayLine leaves columns 13 and 48 empty, so they are set here to show up as the base end and
  // reciprocal end IDs of the brief report.
  fields[13] = "08R";
  fields[48] = "26L";
  const std::vector<std::string> brief = RunwayReportLines(fields, false);
  ASSERT_EQ(brief.size(), 23U);
  EXPECT_EQ(brief[0], "Length                         : 7485");
  EXPECT_EQ(brief[2], "Surface Type Condition         : CONC-G");
  EXPECT_EQ(brief[4], "Base End ID                    : 08R");
  EXPECT_EQ(brief[14], "Recp End ID                    : 26L");
  const std::vector<std::string> full = RunwayReportLines(fields, true);
  // The full runway report has one line per column, 117 in all, and pads its labels to a wider
  // column than the brief one.
  ASSERT_EQ(full.size(), 117U);
  EXPECT_EQ(full[2], "ID                                       : 08R/26L");
  EXPECT_EQ(full[97].substr(0, 43), "Base End Take Off Run Available TORA     : ");
  // Unlike the airport report, a runway report with every field empty (117 empty strings) or no
  // fields at all yields no lines.
  EXPECT_TRUE(RunwayReportLines(RunwayFields(117), false).empty());
  EXPECT_TRUE(RunwayReportLines({}, true).empty());
}

// The detail lines come in the order name, service, 100LL, JetA, Mogas, date, contact, comment,
// while the stored line keeps contact and comment in columns 2 and 3. The 100LL price keeps its
// dollar sign.
TEST(AirportReport, FBODetailsFollowTheirOwnOrder) {
  FBOPriceFile file;
  file.FBOLines = {R"(SUS,"ALPHA AVIATION",636-555-0100,"Open 24h",Full,$5.25,$6.10,,01/02/2026)",
                   R"(SUS,"BETA JET")"};
  const FBOFields alpha = FBOFieldsAt(file, 0);
  EXPECT_EQ(alpha[5], "$5.25");  // as stored
  const std::vector<std::string> lines = FBODetailLines(alpha);
  const std::vector<std::string> expected = {
      "Name     : ALPHA AVIATION", "Service  : Full",    "100LL    : $5.25",
      "JetA     : $6.10",          "Mogas    : ",        "Date     : 01/02/2026",
      "Contact  : 636-555-0100",   "Comment  : Open 24h"};
  EXPECT_EQ(lines, expected);
  // A line with only location and name is still padded to 9 fields.
  EXPECT_EQ(FBOFieldsAt(file, 1).size(), 9U);
  // Positions past the end (2 here) or negative give fields for which FBODetailLines returns no
  // lines.
  EXPECT_TRUE(FBODetailLines(FBOFieldsAt(file, 2)).empty());
  EXPECT_TRUE(FBODetailLines(FBOFieldsAt(file, -1)).empty());
  EXPECT_EQ(FBONames(file, 0, 2), (std::vector<std::string>{"ALPHA AVIATION", "BETA JET"}));
}

}  // namespace
}  // namespace kestro
