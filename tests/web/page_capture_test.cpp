// The captures of an airport page and a local fuel result list, on small documents shaped like
// odd pages.
#include "web/page_capture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kestro {
namespace {

using Rows = std::vector<std::vector<std::string>>;
// The capture date; a fuel cell that says GUARANTEED instead of giving an update date gets this
// date, which is why the Acme and Logo Air rows below expect 05/17/2024.
const DateTime kToday = EncodeDate(2024, 5, 17);

// A table from the texts of its cells; a text starting with "<" is a cell's inner HTML instead.
PageTable Table(std::initializer_list<std::vector<std::string>> rows) {
  PageTable table;
  for (const auto& texts : rows) {
    PageRow row;
    for (const std::string& text : texts) {
      // Each cell carries either its text or its inner HTML, leaving the other empty, so only
      // cells written as HTML exercise reading a name from an image's alt text.
      row.push_back(text.starts_with("<") ? PageCell{"", text} : PageCell{text, ""});
    }
    table.push_back(row);
  }
  return table;
}

// An FBO row of an airport page: name, contact, comment and fuel in cells 0, 2, 4 and 6.
std::vector<std::string> FBORow(const std::string& name, const std::string& contact,
                                const std::string& comment, const std::string& fuel) {
  // Cells 1, 3 and 5 stay empty; the capture reads only the even cells of an FBO row.
  return {name, "", contact, "", comment, "", fuel};
}

const std::vector<std::string> kHeader = {std::string(kFBOTableHeader)};

TEST(PageCaptureTest, AirportPageReadsEverySecondRowOfTheFBOTable) {
  PageDocument page;
  page.tables.push_back(Table({{"Location"}, {"FAA Identifier", "SFO"}}));
  page.tables.push_back(Table({
      kHeader,
      {"Business", "", "Contact", "", "Comments", "", "Fuel"},
      FBORow("Joe's\r\nAir", "555-0101\r\n[web site]", "Nice. More info about Joe's Air",
             "100LL $5.99 FS\r\nJet A $4.50\r\nUpdated 01/03/2006"),
      {"separator"},
      FBORow(R"(<img src="l.gif" alt="Acme &amp; Co">)", "555-0102", "No information available",
             "100LL $6.49 SS GUARANTEED"),
      {"separator"},
      FBORow("Broken Date", "555-0103", "late", "100LL $1.00 Updated someday"),
      {"separator"},
      FBORow("Never Read", "", "", "100LL $2.00 Updated 01/01/2020"),
  }));
  // Rows come from every second row after the column titles: Joe's line break becomes a space, the
  // contact's web-site line leaves a trailing comma, the comment is cut before "More info" and the
  // fuel cell splits into service code, 100LL, Jet A and date.
  const FBOGrid grid = CaptureAirportPage(page, "SFO", kToday);
  EXPECT_EQ(grid.layout, GridLayout::AirportPage);
  EXPECT_EQ(grid.location, "SFO");
  EXPECT_TRUE(grid.saveEnabled);
  const Rows expected = {
      {"Joe's Air", "555-0101,", "Nice.", "FS", "$5.99", "$4.50", "", "01/03/2006"},
      {"Acme & Co", "555-0102", "No info", "SS", "$6.49", "", "", "05/17/2024"},
      // The unreadable date ends the table; the row keeps what was read before it.
      {"Broken Date", "555-0103", "late", "", "", "", "", ""},
  };
  EXPECT_EQ(grid.rows, expected);
}

TEST(PageCaptureTest, AirportPageWithoutTheTableOrWithShortRowsCapturesNothing) {
  PageDocument none;
  // Each table here lacks something: the first has no heading row, the second no rows at all, and
  // the third has the heading but rows shorter than the seven cells an FBO row needs.
  none.tables.push_back(Table({{"FBO, Fuel Providers"}, {}, FBORow("X", "", "", "")}));
  none.tables.push_back(Table({}));
  none.tables.push_back(Table({kHeader, {"x"}, {"only", "two"}}));
  const FBOGrid grid = CaptureAirportPage(none, "SFO", kToday);
  EXPECT_FALSE(grid.saveEnabled);
  // Capturing nothing still leaves one empty row rather than none.
  EXPECT_EQ(grid.rows, Rows{EmptyRow(GridLayout::AirportPage)});

  // A later table with the heading starts the grid again.
  PageDocument two;
  two.tables.push_back(
      Table({kHeader, {}, FBORow("First", "", "", "100LL $1.00 Updated 01/01/2020")}));
  // The heading still matches with blanks and a line break around it.
  two.tables.push_back(Table({{" " + std::string(kFBOTableHeader) + "\r\n"},
                              {},
                              FBORow("Second", "", "", "100LL $2.00 Updated 01/01/2020")}));
  const FBOGrid again = CaptureAirportPage(two, "SFO", kToday);
  // Rows taken from the earlier table are dropped once the second heading is met.
  ASSERT_EQ(again.rows.size(), 1u);
  EXPECT_EQ(again.rows[0][0], "Second");
}

PageDocument LocalFuelPage(PageTable results) {
  PageDocument page;
  page.bodyHtml = "<p>Fuel prices within 50 nm</p>";
  // Three leading tables, so the results land in the fourth table the capture reads.
  for (int i = 0; i < 3; ++i) page.tables.push_back(Table({{"layout"}}));
  page.tables.push_back(std::move(results));
  return page;
}

TEST(PageCaptureTest, LocalFuelListReadsHeadingsAndFBOsUntilTheFirstError) {
  const LocalFuelCapture capture = CaptureLocalFuelPage(
      LocalFuelPage(Table({
          {"a", "b", "c", "d", "e", "f", "g"},
          {"FBO", "", "100LL", "Jet A", "Mogas", "", "Date"},
          {"KSFO San Francisco Intl", "12 nm"},
          {"Joe's Air", "", "FS $5.99", "$4.50", "", "", "01/03/2006\r\nupdated by FBO"},
          {"separator"},
          {"O69 Petaluma", "20 nm"},
          {"<img alt=\"Logo Air\">", "", "SS\r\n$6.10", "", "$5.00", "", "GUARANTEED"},
          {"CA35 Private", "30 nm"},
          {"Stale", "", "AS $7.00", "", "", "", "whenever"},
          {"Never", "", "AS $7.00", "", "", "", "01/01/2020"},
      })),
      kToday);
  // Two-cell rows are airport headings that set the airport of the FBO rows after them; the
  // service code is split from the 100LL price even across a line break, and only the date cell's
  // first line is kept. The "whenever" date stops the list, keeping the Stale row without a date
  // and leaving Never unread.
  const Rows expected = {
      {"SFO", "Joe's Air", "FS", "$5.99", "$4.50", "", "01/03/2006"},
      {"O69", "Logo Air", "SS", "$6.10", "", "$5.00", "05/17/2024"},
      {"CA35", "Stale", "AS", "$7.00", "", "", ""},
  };
  EXPECT_EQ(capture.grid.rows, expected);
  EXPECT_TRUE(capture.grid.saveEnabled);
  EXPECT_EQ(capture.stopReason, "'whenever' is not a valid date");
}

TEST(PageCaptureTest, LocalFuelDateColumnFollowsTheFirstRowAndShortPagesStop) {
  const LocalFuelCapture five =
      CaptureLocalFuelPage(LocalFuelPage(Table({{"a", "b", "c", "d"},
                                                {},
                                                {"KXYZ", ""},
                                                {"Five", "", "FS $5.00", "", "", "02/01/2024"}})),
                           kToday);
  // Here the first row has four cells and the date sits in cell 5, not cell 6 as with a seven-cell
  // first row.
  EXPECT_TRUE(five.stopReason.empty());
  ASSERT_EQ(five.grid.rows.size(), 1u);
  EXPECT_EQ(five.grid.rows[0][0], "XYZ");
  EXPECT_EQ(five.grid.rows[0][6], "02/01/2024");

  PageDocument shortPage;
  shortPage.tables.push_back(Table({{"only one"}}));
  // With a single table there is no results table, so the capture gives a reason and disables
  // saving.
  const LocalFuelCapture none = CaptureLocalFuelPage(shortPage, kToday);
  EXPECT_FALSE(none.stopReason.empty());
  EXPECT_FALSE(none.grid.saveEnabled);
  EXPECT_EQ(none.grid.rows, Rows{EmptyRow(GridLayout::LocalFuel)});
}

TEST(PageCaptureTest, LocalFuelHeadings) {
  const std::pair<const char*, const char*> cases[] = {
      {"KSFO San Francisco", "SFO"},
      {"O69 Petaluma", "O69"},
      {"CA35 Ranch", "CA35"},
      {"K1", "K1"},
      {"", ""},
      {" KX ", "KX"},
      {"KSFO\r\nSan Francisco", "SFO"},
  };
  // The airport is the heading's first word, trimmed of blanks and line breaks; a K is dropped
  // from a four-character word such as KSFO, while K1 and words not starting with K are kept
  // whole.
  for (const auto& [heading, airport] : cases) {
    EXPECT_EQ(LocalFuelHeadingAirport(heading), airport) << heading;
  }
}

}  // namespace
}  // namespace kestro
