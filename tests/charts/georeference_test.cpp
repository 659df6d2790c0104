/*
 * Checks the Lambert conformal conic conversions and the chart pixel mapping built on them. The
 * cone is compared with PROJ over a grid of points across the contiguous United States, and each
 * result is also run back through the inverse. A sample chart then pins down the pixel mapping.
 * Its lower-left corner lands on its pixel at any scale and rotation, a positive rotation turns
 * the grid clockwise, pixels survive a round trip, and a chart with an undefined projection
 * converts nothing.
 */
#include "charts/georeference.h"

#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <limits>
#include <string>

namespace kestro {
namespace {

// An independent implementation of the same cone: PROJ with the program's ellipsoid.
class ProjLcc {
 public:
  // Builds a PROJ string for a two-parallel cone with no false easting or northing, so its metres
  // line up with LambertForward's origin. std::to_string writes each angle with six decimals,
  // which holds the whole-degree and half-degree cones below exactly.
  ProjLcc(double phi1, double phi2, double phi0, double lambda0) {
    context_ = proj_context_create();
    const std::string definition =
        "+proj=lcc +lat_1=" + std::to_string(phi1) + " +lat_2=" + std::to_string(phi2) +
        " +lat_0=" + std::to_string(phi0) + " +lon_0=" + std::to_string(lambda0) +
        " +x_0=0 +y_0=0 +a=6378137 +es=0.00669438 +units=m +no_defs";
    // proj_create gives null for a definition it cannot use, and valid() reports that before any
    // Forward call.
    projection_ = proj_create(context_, definition.c_str());
  }
  // The projection is destroyed before the context it was created in.
  ~ProjLcc() {
    proj_destroy(projection_);
    proj_context_destroy(context_);
  }
  // Copying is removed because two copies would each destroy the same PROJ handles.
  ProjLcc(const ProjLcc&) = delete;
  ProjLcc& operator=(const ProjLcc&) = delete;

  [[nodiscard]] bool valid() const { return projection_ != nullptr; }
  // PROJ's forward step on a projection built from a string takes longitude first, with both
  // angles in radians, and returns metres in xy.
  [[nodiscard]] ProjectedPoint Forward(double lat, double lon) const {
    const PJ_COORD in = proj_coord(proj_torad(lon), proj_torad(lat), 0, 0);
    const PJ_COORD out = proj_trans(projection_, PJ_FWD, in);
    return {out.xy.x, out.xy.y};
  }

 private:
  PJ_CONTEXT* context_ = nullptr;
  PJ* projection_ = nullptr;
};

constexpr double kE2 = kChartEccentricitySquared;
constexpr double kA = kChartSemiMajorAxisM;

// Four cones are tested, one with its parallels in reverse order. Each is checked at 14 latitudes
// (24 to 50, step 2) by 20 longitudes (-125 to -68, step 3), 280 points a cone. Forward results
// must agree to one millimetre. The inverse latitude must agree to 1e-7 degree, about 1.1 cm on
// the ground.
TEST(LambertTest, ForwardAgreesWithProjWithinAMillimetreOverTheUnitedStates) {
  const struct {
    double phi1, phi2, phi0, lambda0;
  } cones[] = {{33, 45, 36, -94}, {33, 45, 38.5, -90}, {29.5, 45.5, 23, -96}, {45, 33, 40, -120}};
  for (const auto& c : cones) {
    const ProjLcc proj(c.phi1, c.phi2, c.phi0, c.lambda0);
    ASSERT_TRUE(proj.valid());
    for (double lat = 24; lat <= 50; lat += 2) {
      for (double lon = -125; lon <= -66; lon += 3) {
        const auto ours = LambertForward(lat, lon, c.phi1, c.phi2, c.phi0, c.lambda0, kE2, kA);
        ASSERT_TRUE(ours);
        const ProjectedPoint theirs = proj.Forward(lat, lon);
        EXPECT_NEAR(ours->x, theirs.x, 0.001) << lat << " " << lon;
        EXPECT_NEAR(ours->y, theirs.y, 0.001) << lat << " " << lon;
        const auto back =
            LambertInverse(ours->x, ours->y, c.phi1, c.phi2, c.phi0, c.lambda0, kE2, kA);
        ASSERT_TRUE(back);
        // Three fixed iterations for the latitude leave a few millimetres.
        EXPECT_NEAR(back->lat, lat, 1e-7);
        EXPECT_NEAR(back->lon, lon, 1e-9);
      }
    }
  }
}

// A sectional whose lower-left corner, 38 N 95 W, sits 120 pixels from the left edge and 80 pixels
// above the bottom of a 3000 by 1100 image.
RasterMap Sectional() {
  RasterMap chart;
  chart.FileName = "Test 1 North";
  chart.StdParallel1 = 33;
  chart.StdParallel2 = 45;
  chart.LatBottom = 38;
  chart.LonLeft = -95;
  chart.LatTop = 40;
  chart.LonRight = -88;
  chart.Scale = 0.0045;
  chart.Rotate = 2.5;
  chart.XLeft = 120;
  chart.YBottom = 80;
  chart.ImageHeight = 1100;
  chart.ImageWidth = 3000;
  return chart;
}

// YBottom counts up from the bottom while pixel rows count down from the top, so the corner's row
// is 1100 - 80 = 1020. Scale and rotation must both leave that corner where it is.
TEST(ChartPixelTest, TheCornerLandsOnItsPixelWhateverScaleAndRotate) {
  RasterMap chart = Sectional();
  for (const double scale : {0.0045, 0.0157, 0.03137}) {
    for (const double rotate : {-7.0, 0.0, 2.0, 11.5}) {
      chart.Scale = scale;
      chart.Rotate = rotate;
      EXPECT_EQ(LatLonToPixel(chart, 38, -95), (ChartPixel{120, 1100 - 80})) << scale << rotate;
    }
  }
}

// With no rotation, a point due north of the corner keeps the corner's column and moves up the
// image. A positive Rotate swings that point to the right, that is, clockwise.
TEST(ChartPixelTest, RotateTurnsTheGridClockwise) {
  RasterMap chart = Sectional();
  chart.Rotate = 0;
  const auto straight = LatLonToPixel(chart, 39.5, -95);
  ASSERT_TRUE(straight);
  EXPECT_EQ(straight->x, 120);
  EXPECT_LT(straight->y, 1100 - 80);  // north of the corner is higher up the image
  chart.Rotate = 2;
  const auto turned = LatLonToPixel(chart, 39.5, -95);
  ASSERT_TRUE(turned);
  EXPECT_GT(turned->x, 120);
}

// Covers the image edge to edge, 13 columns by 12 rows including both borders, and expects every
// pixel back exactly.
TEST(ChartPixelTest, PixelToPositionAndBackIsTheSamePixel) {
  const RasterMap chart = Sectional();
  for (int x = 0; x <= 3000; x += 250) {
    for (int y = 0; y <= 1100; y += 100) {
      const auto position = PixelToLatLon(chart, x, y);
      ASSERT_TRUE(position);
      EXPECT_EQ(LatLonToPixel(chart, position->lat, position->lon), (ChartPixel{x, y}));
    }
  }
}

// Each case starts from the working sectional and breaks one thing, so any refusal can only come
// from that change. The captureless lambdas convert to plain function pointers.
TEST(ChartPixelTest, UndefinedProjectionConvertsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    void (*change)(RasterMap&);
  } cases[] = {
      {"a chart just reset", [](RasterMap& c) { ResetChart(c); }},
      {"equal parallels", [](RasterMap& c) { c.StdParallel2 = c.StdParallel1; }},
      {"scale 0", [](RasterMap& c) { c.Scale = 0; }},
      {"rotate not a number",
       [](RasterMap& c) { c.Rotate = std::numeric_limits<double>::quiet_NaN(); }},
      {"parallel not a number",
       [](RasterMap& c) { c.StdParallel1 = std::numeric_limits<double>::quiet_NaN(); }},
  };
  for (const auto& c : cases) {
    RasterMap chart = Sectional();
    c.change(chart);
    EXPECT_FALSE(LatLonToPixel(chart, 39, -91)) << c.what;
    EXPECT_FALSE(PixelToLatLon(chart, 500, 500)) << c.what;
  }
  // A valid chart still refuses a latitude that is not a number or is the south pole, and the
  // inverse refuses a coordinate that is not a number.
  const RasterMap chart = Sectional();
  EXPECT_FALSE(LatLonToPixel(chart, nan, -91));
  EXPECT_FALSE(LatLonToPixel(chart, -90, -91));  // beyond any pixel coordinate
  EXPECT_FALSE(LambertInverse(nan, 0, 33, 45, 38, -95, kE2, kA));
}

// Turning (10, 0) by 90 gives (0, -10), a quarter turn clockwise with y pointing up, and turning
// by -90 brings it back.
TEST(RotateAboutTest, TurnsClockwiseWithYUp) {
  double x = 10;
  double y = 0;
  RotateAbout(x, y, 90, 0, 0);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, -10, 1e-12);
  RotateAbout(x, y, -90, 0, 0);
  EXPECT_NEAR(x, 10, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
}

}  // namespace
}  // namespace kestro
