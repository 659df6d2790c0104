/*
 * Tests chart import from GeoTIFF. A generated test chart, north-up or turned, is imported into a
 * data folder and then read back the way the program reads chart files. The read-back values are
 * compared with a PROJ-based truth of the GeoTIFF's georeferencing, with the half-degree grid the
 * box is worked out on, with the bytes written to the bitmap and the copied metadata page, and
 * with what the chart window's loader shows. Zip sources, refused inputs, chart naming and the
 * cut-off on oversized footprints are tested on their own.
 */
#include "chart_import/chart_import.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <cmath>
#include <filesystem>

#include "chart_import/chart_geometry.h"
#include "chart_import/geotiff_chart.h"
#include "chart_import_support.h"
#include "charts/chart_catalogue.h"
#include "charts/chart_file.h"
#include "charts/chart_window_loader.h"
#include "charts/georeference.h"
#include "common/text_file.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"
#include "test_chart.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;
using testing::kHeight;
using testing::kWidth;

ChartImportOptions WithBox(const ChartBox& box) {
  ChartImportOptions options;
  options.box = box;
  return options;
}
ChartImportOptions WithName(const std::string& name) {
  ChartImportOptions options;
  options.name = name;
  return options;
}
// With no projection given, the spec keeps its default one.
testing::TestChartSpec Spec(int bands, bool palette, const char* projection = nullptr) {
  testing::TestChartSpec spec;
  spec.bands = bands;
  spec.palette = palette;
  if (projection != nullptr) spec.projection = projection;
  return spec;
}
testing::TestChartSpec Turned(double degrees) {
  testing::TestChartSpec spec;
  spec.turnDegrees = degrees;
  return spec;
}

// The parameter is the test chart's turn in degrees. It is instantiated with 0.0 and 1.75.
class ChartImportTest : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    testing::WriteTestChart(tif_, Turned(GetParam()));
    // The metadata page sits beside the image under the same base name. Its two dates show up as
    // the result's date, 10/01/2026, and in the chart's name, 20260806.
    temp_.Write("Testville SEC.htm", testing::TestMetadataPage("20261001", "20260806"));
  }

  // The chart as the program reads it back from its chart file.
  RasterMap Applied(const std::string& name) {
    RasterMap chart;
    // The chart is reset first, so every field read back comes from the chart file alone.
    ResetChart(chart);
    ChartFileModel model;
    model[ChartKey::MapFileName] = name;
    // Only the map file name is given; ApplyChartFile fills in the rest from data_. whole is false
    // when not all of it could be applied, and message then says why.
    const ChartApplyResult applied = ApplyChartFile(data_, model, chart);
    EXPECT_TRUE(applied.whole) << applied.message;
    return chart;
  }

  testing::TempFolder temp_;
  fs::path tif_ = temp_ / "Testville SEC.tif";
  // Imports write into a data/ subfolder, which a refused import may leave uncreated.
  std::string data_ = temp_.DataFolder() + "data/";
};

// Every graticule intersection on the image lands, through the chart file's values, within a
// pixel of PROJ's own projection of it through the GeoTIFF's georeferencing.
TEST_P(ChartImportTest, TheChartFileReproducesTheGeoTiffsGeoreferencing) {
  // With empty options the box is worked out from the grid, which boxFromGrid reports.
  const ChartImportResult result = ImportChart(tif_, data_, {});
  ASSERT_TRUE(result.ok) << result.message;
  // An SEC chart's name gets the edition date and a trailing " Chart", as ChartNameTest shows.
  EXPECT_EQ(result.name, "Testville SEC 20260806 Chart");
  EXPECT_EQ(result.date, "10/01/2026");
  EXPECT_TRUE(result.boxFromGrid);

  const RasterMap chart = Applied(result.name);
  EXPECT_EQ(chart.ImageWidth, kWidth);
  EXPECT_EQ(chart.ImageHeight, kHeight);
  EXPECT_EQ(chart.StdParallel1, 45.0);
  EXPECT_EQ(chart.StdParallel2, 33.0);
  EXPECT_EQ(chart.CentralMeridian, -90.5);
  EXPECT_EQ(chart.OriginLatitude, 38.5);
  // Scale is the reciprocal of the test chart's pixel size in metres.
  EXPECT_NEAR(chart.Scale, 1.0 / testing::kPixelMetres, 5e-7);
  EXPECT_TRUE(chart.IsCalibrated());

  const testing::ProjTruth truth(GetParam());
  int checked = 0;
  // The grid runs over 9 latitudes, 36.5 to 40.5, and 11 longitudes, -93 to -88, in half-degree
  // steps: 99 points. Those off the image are skipped, and at least 30 must remain.
  for (int i = 0; i <= 8; ++i) {
    const double lat = 36.5 + 0.5 * i;
    for (int j = 0; j <= 10; ++j) {
      const double lon = -93.0 + 0.5 * j;
      const auto [column, row] = truth.Corner(lat, lon);
      if (column < 0 || row < 0 || column >= kWidth || row >= kHeight) continue;
      const auto pixel = LatLonToPixel(chart, lat, lon);
      ASSERT_TRUE(pixel);
      // GDAL's pixel is the one the point falls in.
      EXPECT_LE(std::abs(pixel->x - std::floor(column)), 1) << lat << " " << lon;
      EXPECT_LE(std::abs(pixel->y - std::floor(row)), 1) << lat << " " << lon;
      ++checked;
    }
  }
  EXPECT_GE(checked, 30);

  // The corners of the box are where the chart file says.
  const auto lowerLeft = truth.Corner(chart.LatBottom, chart.LonLeft);
  // Truth rows count down from the top, but the chart file's Y counts up from the bottom, and
  // pixel centres sit half a pixel in. A corner at column 100.5 and row 200.5 should give XLeft
  // near 100 and YBottom near kHeight - 200.
  EXPECT_NEAR(chart.XLeft, lowerLeft[0] - 0.5, 0.5);
  EXPECT_NEAR(chart.YBottom, kHeight - lowerLeft[1] + 0.5, 0.5);
  const auto upperRight = truth.Corner(chart.LatTop, chart.LonRight);
  EXPECT_NEAR(chart.XRight, upperRight[0] - 0.5, 0.5);
  EXPECT_NEAR(chart.YTop, kHeight - upperRight[1] + 0.5, 0.5);
}

// The box worked out lies on the image, on the half-degree grid, and no edge can move out by
// half a degree without leaving the image.
TEST_P(ChartImportTest, TheWorkedOutBoxIsTheLargestOnTheGrid) {
  const ChartImportResult result = ImportChart(tif_, data_, {});
  ASSERT_TRUE(result.ok) << result.message;
  const ChartBox box = result.box;
  for (const double edge : {box.south, box.west, box.north, box.east}) {
    // fmod of a multiple of 0.5 is 0 or -0, and -0 compares equal to 0.0, so negative longitudes
    // pass.
    EXPECT_EQ(std::fmod(edge, 0.5), 0.0) << edge;
  }
  const testing::ProjTruth truth(GetParam());
  const auto onImage = [&](double lat, double lon) {
    const auto [column, row] = truth.Corner(lat, lon);
    return column >= 0 && row >= 0 && column < kWidth && row < kHeight;
  };
  // Parallels are arcs in a Lambert conformal conic projection, so the south and north edges are
  // sampled at 101 points. The sides are checked through their end corners.
  const auto boxOnImage = [&](const ChartBox& b) {
    for (int i = 0; i <= 100; ++i) {
      const double lon = b.west + (b.east - b.west) * i / 100;
      if (!onImage(b.south, lon) || !onImage(b.north, lon)) return false;
    }
    return onImage(b.south, b.west) && onImage(b.north, b.east);
  };
  EXPECT_TRUE(boxOnImage(box));
  // Pushing any one edge out by a grid step must take the box off the image. That is what makes
  // the box the largest.
  EXPECT_FALSE(boxOnImage({box.south - 0.5, box.west, box.north, box.east}));
  EXPECT_FALSE(boxOnImage({box.south, box.west - 0.5, box.north, box.east}));
  EXPECT_FALSE(boxOnImage({box.south, box.west, box.north + 0.5, box.east}));
  EXPECT_FALSE(boxOnImage({box.south, box.west, box.north, box.east + 0.5}));
}

INSTANTIATE_TEST_SUITE_P(NorthUpAndTurned, ChartImportTest, ::testing::Values(0.0, 1.75));

class ChartImportFilesTest : public ::testing::Test {
 protected:
  testing::TempFolder temp_;
  std::string data_ = temp_.DataFolder() + "data/";
};

TEST_F(ChartImportFilesTest, TheChartIsFoundAndShownAsTheProgramReadsCharts) {
  const fs::path tif = temp_ / "Testville SEC.tif";
  // An empty spec gives the default test chart, north-up.
  testing::WriteTestChart(tif, {});
  temp_.Write("Testville SEC.htm", testing::TestMetadataPage("20261001", "20260806"));
  const ChartBox box{37.5, -92.0, 39.5, -89.0};
  // A box given in the options is used as it is, so boxFromGrid is false.
  const ChartImportResult result = ImportChart(tif, data_, WithBox(box));
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_FALSE(result.boxFromGrid);
  // The metadata page is copied unchanged under the chart's name.
  EXPECT_EQ(ReadWholeFile(fs::path(data_) / (result.name + ".htm")),
            testing::TestMetadataPage("20261001", "20260806"));

  RasterMap current;
  ResetChart(current);
  EXPECT_EQ(FindChartFor(data_, current, false, false, 38.6, -90.3), result.name);
  // 39.7 lies north of the box's 39.5 edge, so no chart is found and the result is empty.
  EXPECT_EQ(FindChartFor(data_, current, false, false, 39.7, -90.3), "");

  // The bitmap holds the GeoTIFF's pixels, rows bottom-up as bitmaps store them.
  const std::string bitmap = ReadWholeFile(fs::path(data_) / (result.name + ".bmp")).value_or("");
  // BMP rows are padded to a multiple of 4 bytes; a width of 2601 would give 2604. The 1078 header
  // bytes are the 14-byte file header, the 40-byte info header and a palette of 256 four-byte
  // entries.
  const std::size_t rowBytes = static_cast<std::size_t>(kWidth + 3) / 4 * 4;
  ASSERT_EQ(bitmap.size(), 1078 + rowBytes * kHeight);
  for (const auto& [column, row] :
       {std::pair{0, 0}, std::pair{1000, 700}, std::pair{2599, 2299}, std::pair{17, 2298}}) {
    // One byte per pixel. Image row r is stored as file row kHeight - 1 - r.
    const std::size_t at = 1078 + static_cast<std::size_t>(kHeight - 1 - row) * rowBytes +
                           static_cast<std::size_t>(column);
    EXPECT_EQ(static_cast<std::uint8_t>(bitmap[at]), testing::TestPixel(column, row));
  }

  // The chart window's loader reads it: the GeoTIFF's pixels and colours.
  RasterMap chart;
  ResetChart(chart);
  ChartFileModel model;
  model[ChartKey::MapFileName] = result.name;
  ASSERT_TRUE(ApplyChartFile(data_, model, chart).whole);
  testing::RecordingMessages messages;
  // The loop below reads the picture as 30 columns starting at image column 985, centred on column
  // 1000, with its rows found near image row 700.
  LoadChartWindow(chart, 20, 30, 1000, 700, 1.0, data_, &messages, {});
  ASSERT_TRUE(chart.Loaded);
  EXPECT_TRUE(messages.messages.empty());
  // Each row of the picture is a row of the image around the centre, column for column (the
  // loader's own sampling picks which rows and leaves the picture's edge rows to itself).
  const ChartImage& picture = chart.Bitmap;
  for (int y = 1; y < 19; ++y) {
    bool found = false;
    // A picture row passes if any image row from 680 to 719 matches it in all 30 columns.
    for (int row = 680; row < 720 && !found; ++row) {
      found = true;
      for (int x = 0; x < 30 && found; ++x) {
        found = picture.At(x, y) == testing::TestPixel(985 + x, row);
      }
    }
    EXPECT_TRUE(found) << "picture row " << y;
  }
  const auto colour = testing::TestColour(5);
  // Palette entry 5 carries the test chart's colour 5.
  EXPECT_EQ(picture.palette[5], (PaletteEntry{colour[0], colour[1], colour[2]}));
}

TEST_F(ChartImportFilesTest, TheChartIsTakenFromItsZipBesideTheFlywayChart) {
  const fs::path tif = temp_ / "a.tif";
  testing::WriteTestChart(tif, {});
  const std::string image = ReadWholeFile(tif).value_or("");
  const fs::path zip = temp_ / "Testville_TAC.zip";
  testing::WriteZip(zip, {{"Testville TAC.tif", image},
                          {"Testville TAC.htm", testing::TestMetadataPage("20261001", "20260806")},
                          {"Testville FLY.tif", image}});
  const ChartImportResult result = ImportChart(zip, data_, {});
  ASSERT_TRUE(result.ok) << result.message;
  // A TAC name gets the edition date and no " Chart". The series name drops the date.
  EXPECT_EQ(result.name, "Testville TAC 20260806");
  EXPECT_EQ(result.seriesName, "Testville TAC");
  EXPECT_TRUE(fs::exists(fs::path(data_) / "Testville TAC 20260806.htm"));
  // Exactly three entries end up in data_, one of them the .htm checked above.
  EXPECT_EQ(std::distance(fs::directory_iterator(data_), fs::directory_iterator{}), 3);
}

// Files the program cannot use are refused with what is wrong, and nothing is left behind.
TEST_F(ChartImportFilesTest, RefusesWhatItCannotUse) {
  struct Case {
    const char* name;
    testing::TestChartSpec spec;
    ChartImportOptions options;
    const char* message;
  };
  // Each case breaks one condition: band count or palette, projection, ellipsoid, box on the
  // image, or chart name.
  const std::vector<Case> cases = {
      {"rgb", Spec(3, false), {}, "not an 8-bit palette image"},
      {"grey", Spec(1, false), {}, "not an 8-bit palette image"},
      {"mercator",
       Spec(1, true, "+proj=merc +lon_0=-90 +datum=NAD83 +units=m"),
       {},
       "not in a Lambert conformal conic projection"},
      {"clarke",
       Spec(1, true,
            "+proj=lcc +lat_1=45 +lat_2=33 +lat_0=38.5 +lon_0=-90.5 +ellps=clrk66 +units=m"),
       {},
       "not on the GRS80 or WGS84 ellipsoid"},
      {"box off the image", {}, WithBox({37.0, -92.0, 39.0, -89.0}), "does not lie on"},
      {"diagram name", {}, WithName("COLORADO SEC"), "airport diagram"},
  };
  for (const Case& test : cases) {
    const fs::path tif = temp_ / (std::string(test.name) + " SEC.tif");
    testing::WriteTestChart(tif, test.spec);
    const ChartImportResult result = ImportChart(tif, data_, test.options);
    EXPECT_FALSE(result.ok) << test.name;
    EXPECT_NE(result.message.find(test.message), std::string::npos)
        << test.name << ": " << result.message;
    // The data folder may not have been created at all. If it was, a refused import must have left
    // it empty.
    if (fs::exists(data_)) {
      EXPECT_TRUE(fs::is_empty(data_)) << test.name;
    }
  }
}

TEST(ChartNameTest, NamesKeepTheirCaseAndShareTheirSeries) {
  EXPECT_EQ(ChartNameFor("Seattle SEC.tif", "20260806"), "Seattle SEC 20260806 Chart");
  EXPECT_EQ(ChartNameFor("St Louis TAC.tif", "20260806"), "St Louis TAC 20260806");
  EXPECT_EQ(ChartNameFor("Colorado Springs TAC.tif", "20261001"), "Colorado Springs TAC 20261001");
  // A name with no series gets SEC and " Chart" added.
  EXPECT_EQ(ChartNameFor("Hawaiian Islands.tif", "20260806"),
            "Hawaiian Islands SEC 20260806 Chart");
  // Editions share a MapConfig.ini section; neither is taken for an airport diagram.
  EXPECT_EQ(ChartSeriesName("Seattle SEC 20260806 Chart"), "Seattle SEC Chart");
  EXPECT_EQ(ChartSeriesName("Seattle SEC 20261001 Chart"), "Seattle SEC Chart");
  EXPECT_EQ(ChartSeriesName("Colorado Springs TAC 20261001"), "Colorado Springs TAC");
  EXPECT_EQ(ChartNameProblem("Colorado Springs TAC 20261001"), "");
  EXPECT_NE(ChartNameProblem("COLORADO SPRINGS TAC 20261001"), "");
  // A name that climbs out of the folder is refused.
  EXPECT_NE(ChartNameProblem("../x"), "");
}

// A georeferencing that makes the image span far more than any chart (here 1,000 x 700 pixels of
// 10 km) gives no box at once, where trying every pair of edges would take minutes.
TEST(LargestGridBoxTest, AFootprintFarLargerThanAChartIsNotSearched) {
  ChartSheet sheet;
  sheet.projection.stdParallel1 = 33;
  sheet.projection.stdParallel2 = 45;
  sheet.projection.centralMeridian = -96;
  sheet.projection.originLatitude = 39;
  sheet.width = 1000;
  sheet.height = 700;
  // In GDAL order the transform is origin x, pixel width, row rotation, origin y, column rotation,
  // pixel height. The negative height makes rows run south, so the image spans 10,000 km by 7,000
  // km.
  sheet.geoTransform = {-5'000'000, 10'000, 0, 3'500'000, 0, -10'000};
  // The grid step is half a degree. The empty result shows the search was given up rather than
  // carried out.
  EXPECT_FALSE(LargestGridBox(sheet, 0.5).has_value());
}

}  // namespace
}  // namespace kestro
