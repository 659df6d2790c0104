/*
 * Tests how a chart is chosen from a data folder of chart .ini files. Each fixture test writes
 * minimal chart files into a temporary folder, then asks FindChartFor for the name of the chart
 * covering a latitude and longitude, or asks SelectChartFor to change the chart on show. The cases
 * fix the rules among covering charts: the newest date wins, byte order of the file names breaks a
 * tie, and diagrams count only in diagram mode. They also cover keeping the chart on show, the
 * error from a file that does not convert, series names, and images that lack a chart file.
 */
#include "charts/chart_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "common/data_error.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

using ::testing::ElementsAre;

// One chart file to write; bottom, left, top and right become MapLatBottom, MapLonLeft, MapLatTop
// and MapLonRight.
struct ChartSpec {
  std::string file;  // without ".ini"
  std::string name;  // MapFileName
  std::string date;
  double bottom, left, top, right;
};

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = temp_.DataFolder(); }

  // Writes a [MapInfo] section with CRLF line ends. The bounds go through std::to_string, so 38 is
  // written as 38.000000, and MapXLeft and MapYBottom are 10 for every chart.
  void Write(const ChartSpec& c) {
    temp_.Write(c.file + ".ini", "[MapInfo]\r\nMapFileName=" + c.name + "\r\nMapDate=" + c.date +
                                     "\r\nMapLatBottom=" + std::to_string(c.bottom) +
                                     "\r\nMapLonLeft=" + std::to_string(c.left) +
                                     "\r\nMapLatTop=" + std::to_string(c.top) +
                                     "\r\nMapLonRight=" + std::to_string(c.right) +
                                     "\r\nMapXLeft=10\r\nMapYBottom=10\r\n");
  }

  std::string Find(double lat, double lon, bool diagrams = false) {
    return FindChartFor(folder_, current_, diagrams, false, lat, lon);
  }

  testing::TempFolder temp_;
  std::string folder_;
  RasterMap current_;
};

TEST_F(CatalogueTest, NewestCoveringChartWinsAndEqualDatesKeepTheFirstListed) {
  Write({"b old", "Place 101 North", "01/01/2023", 38, -95, 40, -88});
  Write({"c new", "Place 102 North", "06/01/2024", 38, -95, 40, -88});
  Write({"a same", "Other 102 North", "06/01/2024", 38, -95, 40, -88});
  Write({"d south", "Place 102 South", "06/01/2025", 36, -95, 38, -88});
  Write({"e ad", "SUS-AD1", "06/01/2026", 38.6, -90.7, 38.7, -90.6});
  // A series section in MapConfig.ini lies in the same folder; none of the results below names it.
  temp_.Write("MapConfig.ini", "[Place North]\r\nScale=0.0157\r\n");
  // At 39, -91 only the three 38..40 charts cover ("d south" stops at 38). Two of them share the
  // newest date, 06/01/2024.
  EXPECT_EQ(Find(39, -91), "Other 102 North");  // listed before "c new" in byte order
  EXPECT_EQ(Find(37, -91), "Place 102 South");
  // Latitude 38 is the top bound of "d south" and the bottom bound of the others, so all four
  // cover it and 2025 is newest.
  EXPECT_EQ(Find(38, -91), "Place 102 South");  // the bound counts, the later date wins
  EXPECT_EQ(Find(41, -91), "");
  // Diagrams only in diagram mode, where a covering diagram wins whatever its date.
  EXPECT_EQ(Find(38.65, -90.65), "Other 102 North");
  EXPECT_EQ(Find(38.65, -90.65, true), "SUS-AD1");
  // At 39.5 the diagram (38.6..38.7) does not cover, so diagram mode gives the same sectional as
  // before.
  EXPECT_EQ(Find(39.5, -91, true), "Other 102 North");
}

TEST_F(CatalogueTest, ChartOnShowStaysWhileThePositionIsInsideIt) {
  Write({"old", "Place 101 North", "01/01/2023", 38, -95, 40, -88});
  Write({"new", "Place 102 North", "06/01/2024", 38, -95, 40, -88});
  ChartFileModel model;
  RasterMap& chart = current_;
  // Result 1 here comes with the newest covering chart copied into chart.
  EXPECT_EQ(SelectChartFor(folder_, chart, model, false, false, 39, -91).result, 1);
  EXPECT_EQ(chart.FileName, "Place 102 North");
  // An older edition on show stays current while the position is inside it...
  chart.FileName = "Place 101 North";
  chart.LatBottom = 38;
  chart.LonLeft = -95;
  chart.LatTop = 40;
  chart.LonRight = -88;
  // Result 0: the edition on show covers 39, -91, so it is kept although a newer one exists.
  EXPECT_EQ(SelectChartFor(folder_, chart, model, false, false, 39, -91).result, 0);
  // ...but not on its bound (strict), and not when forced.
  EXPECT_EQ(Find(38, -91), "Place 102 North");
  EXPECT_EQ(FindChartFor(folder_, chart, false, true, 39, -91), "Place 102 North");
  // Nothing covers the position: nothing changes.
  EXPECT_EQ(SelectChartFor(folder_, chart, model, false, false, 10, 10).result, -1);
  EXPECT_EQ(chart.FileName, "Place 101 North");
}

TEST_F(CatalogueTest, ChartFileThatDoesNotConvertEndsTheSearchNamingIt) {
  Write({"good", "Place 102 North", "06/01/2024", 38, -95, 40, -88});
  // The upper-case .INI is still read as a chart file; its MapLatTop=x does not convert.
  temp_.Write("bad.INI", "[MapInfo]\r\nMapFileName=Bad\r\nMapDate=06/01/2024\r\nMapLatTop=x\r\n");
  ChartFileModel model;
  current_.FileName = "Kept";
  try {
    (void)SelectChartFor(folder_, current_, model, false, false, 39, -91);
    FAIL() << "no error";
  } catch (const DataError& error) {
    EXPECT_NE(std::string(error.what()).find("bad.INI"), std::string::npos) << error.what();
  }
  // The throw leaves the chart on show untouched.
  EXPECT_EQ(current_.FileName, "Kept");
}

TEST_F(CatalogueTest, NamesWithAFolderAreNoCharts) {
  Write({"escape", "../elsewhere", "06/01/2024", 38, -95, 40, -88});
  EXPECT_EQ(Find(39, -91), "");
}

TEST(ChartSeriesNameTest, DiagramsTerminalAreaChartsAndSectionals) {
  const std::pair<const char*, const char*> cases[] = {
      {"SUS-AD1", "SUS-AD1"},
      {"St Louis TAC 88", "St Louis TAC"},
      {"St Louis 102 North", "St Louis North"},
      {"Kansas City 99 South", "Kansas City South"},
      {"ADAMS 12 North", "ADAMS North"},  // "AD" not at the end: not a diagram
      {"North", "North"},                 // no pattern: its own series
      {"Short", "Short"},
      {"", ""},
  };
  // Sectionals and TACs drop their edition number, and a diagram name is its own series.
  for (const auto& [name, series] : cases) EXPECT_EQ(ChartSeriesName(name), series) << name;
}

TEST_F(CatalogueTest, ImagesWithoutChartFileAreOfferedByTheirNames) {
  for (const char* image : {"Place 102 North.bmp", "Place TAC 5.BMP", "Diagram.bmp",
                            "Configured 9 South.bmp", "notes.txt"}) {
    // The contents are only the two signature bytes.
    temp_.Write(image, "BM");
  }
  Write({"configured 9 south", "Configured 9 South", "06/01/2024", 1, 1, 2, 2});
  // Configured 9 South.bmp has a chart file naming it, and notes.txt is no bitmap. ElementsAre
  // also fixes the order in which the names come back.
  EXPECT_THAT(NonConfiguredCharts(folder_), ElementsAre("Place 102 North.bmp", "Place TAC 5.BMP"));
}

}  // namespace
}  // namespace kestro
