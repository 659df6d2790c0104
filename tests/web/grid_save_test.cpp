// Save merges the grid into KSFBO.CSV: sorted, replacing records of the same airport and name,
// and refusing rows that would break later lookups.
#include "web/grid_save.h"

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

class GridSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("KSFBO.CSV",
                  "ZZZ,Last,,,FS,$9.00,,,01/01/2020\r\n"
                  "SFO,\"Joe's Air\",\"old contact\",\"old comment\",AS,$1.00,,,01/01/2020\r\n");
    LoadFBOFile(file_, folder_.DataFolder());
    file_.messages = &messages_;
  }

  [[nodiscard]] std::vector<std::string> FileLines() const {
    return ReadTextLines(folder_ / "KSFBO.CSV").value_or(std::vector<std::string>{});
  }

  testing::TempFolder folder_;
  testing::RecordingMessages messages_;
  FBOPriceFile file_;
  ChartAirports chart_;
};

TEST_F(GridSaveTest, AirportPageRowsReplaceTheirRecordsAndTheFileStaysSorted) {
  FBOGrid grid = EmptyGrid(GridLayout::AirportPage, "SFO");
  grid.rows = {{"Joe's Air", "555-0101,", "Nice.", "FS", "$5.99", "$4.50", "", "01/03/2006"},
               {"Acme Air", "", "", "SS", "$6.49", "", "", ""}};
  for (int save = 0; save < 2; ++save) {
    const GridSaveResult result = SaveGrid(file_, chart_, grid);
    ASSERT_FALSE(result.problem) << result.problem->message;
    EXPECT_TRUE(result.written);
  }
  const std::vector<std::string> expected = {
      "SFO,\"Acme Air\",,,SS,$6.49,,,",
      // An existing record keeps its service code.
      "SFO,\"Joe's Air\",\"555-0101,\",Nice.,AS,$5.99,$4.50,,01/03/2006",
      "ZZZ,Last,,,FS,$9.00,,,01/01/2020",
  };
  EXPECT_EQ(FileLines(), expected);
  EXPECT_EQ(file_.FBOLines, expected);
}

// Blanks typed around the airport or the name do not make a new record that no lookup finds.
TEST_F(GridSaveTest, LocalFuelRowsKeepContactAndCommentAndSkipEmptyRows) {
  FBOGrid grid = EmptyGrid(GridLayout::LocalFuel);
  grid.rows = {{" SFO ", "Joe's Air ", "FS", "$5.49", "", "", "02/01/2024"},
               {"", "", "", "", "", "", ""}};
  ASSERT_FALSE(SaveGrid(file_, chart_, grid).problem);
  EXPECT_EQ(FileLines()[0],
            "SFO,\"Joe's Air\",\"old contact\",\"old comment\",AS,$5.49,,,02/01/2024");
  EXPECT_EQ(FileLines().size(), 2u);
}

// A row is saved as the grid holds it, an empty name too: it breaks no lookup.
TEST_F(GridSaveTest, ARowWithoutANameIsSaved) {
  FBOGrid grid = EmptyGrid(GridLayout::AirportPage, "SUS");
  grid.rows = {{"", "", "", "SS", "$6.00", "", "", "02/01/2024"}};
  const GridSaveResult result = SaveGrid(file_, chart_, grid);
  EXPECT_FALSE(result.problem);
  EXPECT_TRUE(result.written);
  EXPECT_EQ(FileLines().size(), 3u);
}

TEST_F(GridSaveTest, RowsThatWouldBreakLookupsAreRefusedAndNothingIsSaved) {
  struct Case {
    GridLayout layout;
    std::string location;
    std::vector<std::string> row;
    std::size_t column;
  } cases[] = {
      {GridLayout::AirportPage, "SFO", {"A", "", "", "", "5,99", "", "", ""}, 4},
      {GridLayout::AirportPage, "SFO", {"A", "", "", "", "", "", "N/A", ""}, 6},
      {GridLayout::AirportPage, "SFO", {"A", "", "", "", "", "", "", "2024-01-03"}, 7},
      {GridLayout::LocalFuel, "", {"", "A", "", "", "", "", ""}, 0},
      {GridLayout::LocalFuel, "", {"//X", "A", "", "", "", "", ""}, 0},
      {GridLayout::LocalFuel, "", {"SFO", "A", "", "", "", "", "13/01/2024"}, 6},
  };
  const std::vector<std::string> before = FileLines();
  for (const Case& c : cases) {
    FBOGrid grid = EmptyGrid(c.layout, c.location);
    grid.rows = {EmptyRow(c.layout), c.row};
    grid.rows[0][c.layout == GridLayout::AirportPage ? 0 : 1] = "Fine";
    if (c.layout == GridLayout::LocalFuel) grid.rows[0][0] = "SFO";
    const GridSaveResult result = SaveGrid(file_, chart_, grid);
    ASSERT_TRUE(result.problem) << c.column;
    EXPECT_EQ(result.problem->row, 1u);
    EXPECT_EQ(result.problem->column, c.column);
    EXPECT_NE(result.problem->message.find("row 2"), std::string::npos) << result.problem->message;
    EXPECT_FALSE(result.written);
  }
  // An airport page whose address named no airport: its rows belong to none.
  FBOGrid nowhere = EmptyGrid(GridLayout::AirportPage, "");
  nowhere.rows[0][0] = "A";
  EXPECT_TRUE(SaveGrid(file_, chart_, nowhere).problem);
  EXPECT_EQ(FileLines(), before);
  EXPECT_EQ(file_.FBOLines.size(), 2u);
}

}  // namespace
}  // namespace kestro
