// The chart window's geometry: zoom steps, the pixel under the mouse and back, the re-centre
// distance, and the hover read-outs.
#include "charts/chart_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "charts/georeference.h"
#include "charts/hover_text.h"
#include "charts/nearest_chart_airport.h"
#include "geo/geodesy.h"

namespace kestro {
namespace {

// The eight factors climb by 5/12 from 7/12, so position 1 gives 12/12 = 1.0 and position 4 gives
// 27/12 = 2.25.
TEST(ChartView, ZoomTrackPositionsGiveTheTabledFactors) {
  const double expected[] = {0.5833, 1.0, 1.4167, 1.8333, 2.25, 2.6667, 3.0833, 3.5};
  for (int position = 0; position <= kZoomTrackMax; ++position) {
    EXPECT_NEAR(ZoomFactorFor(position), expected[position], 5e-5) << position;
  }
}

// A chart calibrated with its lower-left corner 36, -95 at pixel (100, 120) of a 12000 x 9000
// image.
RasterMap CalibratedChart() {
  RasterMap chart;
  chart.StdParallel1 = 33;
  chart.StdParallel2 = 45;
  chart.LatBottom = 36;
  chart.LonLeft = -95;
  chart.LatTop = 38;
  chart.LonRight = -87;
  chart.XLeft = 100;
  chart.YBottom = 120;
  chart.ImageHeight = 9000;
  chart.ImageWidth = 12000;
  chart.Scale = 0.004;
  chart.Rotate = 2;
  return chart;
}

TEST(ChartView, APositionMarkedOnThePictureLiesUnderTheMouseThere) {
  const RasterMap chart = CalibratedChart();
  for (const bool mirrored : {false, true}) {
    // The fields are the screen size, the zoom factor (2.25 at position 4), the chart pixel shown
    // at the screen centre, and whether rows are mirrored.
    const ScreenGeometry screen{800, 600, ZoomFactorFor(4), 5000, 4000, mirrored};
    const auto pixel = LatLonToPixel(chart, 37.2, -91.3);
    ASSERT_TRUE(pixel);
    const auto point = PicturePointOf(chart, screen, 37.2, -91.3);
    ASSERT_TRUE(point);
    // Round trip: the position goes to a screen point, then back to a chart pixel, and that pixel
    // is compared with the pixel LatLonToPixel gives directly.
    const PicturePoint back = ChartPixelUnder(screen, point->x, point->y);
    // One screen pixel covers 2.25 chart pixels.
    EXPECT_LE(std::abs(back.x - pixel->x), 2) << mirrored;
    EXPECT_LE(std::abs(back.y - pixel->y), 2) << mirrored;
  }
}

TEST(ChartView, MirroredPictureTurnsRowsOnly) {
  const ScreenGeometry plain{800, 600, 1.0, 5000, 4000, false};
  ScreenGeometry mirrored = plain;
  mirrored.mirrored = true;
  EXPECT_EQ(ChartPixelUnder(plain, 10, 100).x, ChartPixelUnder(mirrored, 10, 100).x);
  // On a 600-row screen, rows 100 and 500 mirror each other about the centre row 300. So the
  // mirrored screen's row 100 reads the chart row the plain screen's row 500 reads.
  EXPECT_EQ(ChartPixelUnder(plain, 10, 500).y, ChartPixelUnder(mirrored, 10, 100).y);
  EXPECT_EQ(ChartPixelUnder(plain, 400, 300).x, 5000);
  EXPECT_EQ(ChartPixelUnder(plain, 400, 300).y, 4000);
}

TEST(ChartView, RecentreDistanceAndUpperLeftCentre) {
  const ScreenGeometry screen{800, 600, 2.0, 0, 0, false};
  // Worked: 600 / 0.004 = 150000, times 0.00025 = 37.5, times zoom 2 = 75.
  EXPECT_DOUBLE_EQ(RecentreDistanceFor(screen, 0.004), 600 / 0.004 * 0.00025 * 2.0);
  // For this 800 x 600 screen at zoom 2, the expected centre equals half the screen size scaled by
  // 2.
  EXPECT_EQ(UpperLeftCentre(screen).x, 800);
  EXPECT_EQ(UpperLeftCentre(screen).y, 600);
}

// An airport record with only its position and identifier set.
Airports AirportAt(double lat, double lon, const char* id) {
  Airports airport;
  airport.latitude = lat;
  airport.longitude = lon;
  airport.identifier = id;
  return airport;
}

// The position distanceMetre from the airport, due north.
GeoPoint NorthOf(const Airports& airport, double distanceMetre) {
  return PointAtCourseDistance(airport.latitude, airport.longitude, 0, distanceMetre);
}

TEST(NearestChartAirport, StrictComparisonsKeepTheFirstOfEqualDistances) {
  const Airports a = AirportAt(38.5, -90.5, "AAA");
  // The mouse lies north of AAA, so the course from the mouse to the airport is due south, 180.
  const GeoPoint mouse = NorthOf(a, 1000.4);
  // The same place twice, then one farther away: the first stays.
  const TAirportArray table = {AirportAt(39.5, -90.5, "FAR"), a, a, AirportAt(38.6, -90.4, "B")};
  const NearestChartAirportResult nearest = NearestChartAirport(table, 4, 0, mouse.lat, mouse.lon);
  // Entries 1 and 2 are at the same place, and the strict comparison keeps index 1. FAR, a degree
  // north of AAA, loses.
  EXPECT_EQ(nearest.index, 1);
  EXPECT_DOUBLE_EQ(nearest.distanceNM, 1000 / 1852.0);
  EXPECT_NEAR(nearest.courseDeg, 180, 1e-6);
  // minNM passes over airports at that distance or nearer; count limits the table.
  EXPECT_EQ(NearestChartAirport(table, 4, 1000 / 1852.0, mouse.lat, mouse.lon).index, 3);
  // Count 1 searches only FAR; count 0 searches nothing and gives -1.
  EXPECT_EQ(NearestChartAirport(table, 1, 0, mouse.lat, mouse.lon).index, 0);
  EXPECT_EQ(NearestChartAirport(table, 0, 0, mouse.lat, mouse.lon).index, -1);
}

TEST(NearestChartAirport, AFailedComputationCountsAsTenThousandMetres) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The NaN latitude makes the computation fail, so BAD counts as 10000 m (about 5.4 NM). That
  // beats FAR, seven degrees of latitude away, and its course reads 0.
  const TAirportArray table = {AirportAt(45, -80, "FAR"), AirportAt(nan, -90, "BAD")};
  const NearestChartAirportResult nearest = NearestChartAirport(table, 2, 0, 38.5, -90.5);
  EXPECT_EQ(nearest.index, 1);
  EXPECT_DOUBLE_EQ(nearest.distanceNM, 10000 / 1852.0);
  EXPECT_EQ(nearest.courseDeg, 0);
}

// Passing over airports by latitude must never change what the plain scan finds.
TEST(NearestChartAirport, FindsWhatTheFullScanFinds) {
  // A fixed-seed linear congruential generator makes the table repeatable. next() gives values in
  // [0, 1) in steps of 1e-5.
  TAirportArray table;
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245U + 12345U;
    return static_cast<double>((seed >> 8) % 100000) / 100000.0;
  };
  for (int i = 0; i < 600; ++i) {
    table.push_back(AirportAt(36 + 4 * next(), -97 + 7 * next(), "X"));
  }
  for (int probe = 0; probe < 50; ++probe) {
    double lat = 36 + 4 * next();
    double lon = -97 + 7 * next();
    // Some probes sit on an airport, which lies at 0 NM and is never taken.
    if (probe % 10 == 0) {
      lat = table[static_cast<size_t>(probe)].latitude;
      lon = table[static_cast<size_t>(probe)].longitude;
    }
    // Every third probe sets minNM to 2 NM.
    const double minNM = probe % 3 == 0 ? 2.0 : 0.0;
    // The reference scan keeps the same strict rules: nearer than the best so far (starting at
    // 10000 NM) and farther than minNM, with -1 when nothing qualifies.
    long best = -1;
    double bestNM = 10000;
    for (size_t i = 0; i < table.size(); ++i) {
      const CourseDistance cd = CourseAndDistance(lat, lon, table[i].latitude, table[i].longitude);
      const double nm = cd.distanceMetre / 1852.0;
      if (minNM < nm && nm < bestNM) {
        bestNM = nm;
        best = static_cast<long>(i);
      }
    }
    EXPECT_EQ(NearestChartAirport(table, 600, minNM, lat, lon).index, best) << probe;
  }
}

TEST(HoverText, ReadOutsOfAnAirport) {
  Airports airport = AirportAt(38.66, -90.65, "SUS");
  airport.facilityName = "SPIRIT OF ST LOUIS";
  airport.longestRunwayLengthFeet = 7485;
  airport.longestRunwaySurface = "CONC";
  airport.price100LL = 5.256;
  HoverTexts texts = HoverTextsFor(airport, 3);
  // 5.256 rounds to $5.26. The hint joins the airport, fuel and runway lines with CRLF and writes
  // "Feet" where the runway read-out has a backtick.
  EXPECT_EQ(texts.airport, "SPIRIT OF ST LOUIS (SUS)");
  EXPECT_EQ(texts.runway, "7485` CONC");
  EXPECT_EQ(texts.fuel, "$5.26 (3 days ago)");
  EXPECT_EQ(texts.hint, "SPIRIT OF ST LOUIS (SUS)\r\n$5.26 (3 days ago)\r\n7485 Feet CONC");
  // A zero or negative price is shown as no fuel information.
  for (const double price : {0.0, -2.0}) {
    airport.price100LL = price;
    EXPECT_EQ(HoverTextsFor(airport, 3).fuel, "No Fuel info") << price;
  }
}

TEST(HoverText, BearingHasThreeDigitsAndRoundsHalfToEven) {
  const struct {
    double course;
    const char* text;
  } cases[] = {{5, "Brg 005, 1.0nm"},
               {359.5, "Brg 360, 1.0nm"},
               {0.5, "Brg 000, 1.0nm"},
               {1.5, "Brg 002, 1.0nm"},
               {123.4, "Brg 123, 1.0nm"}};
  // 1852 m is 1.0nm. Half-even rounding gives 0.5 as 000, 1.5 as 002 and 359.5 as 360, which does
  // not wrap to 000. Also 23150 m / 1852 = 12.5 exactly.
  for (const auto& c : cases) EXPECT_EQ(NavDistanceText(c.course, 1852), c.text) << c.course;
  EXPECT_EQ(NavDistanceText(90, 23150), "Brg 090, 12.5nm");
}

}  // namespace
}  // namespace kestro
