/*
 * Tests the nav range zoom ladder and its texts. Steps applies ZoomNavRange repeatedly and records
 * each result, so the tests see the whole ladder and how it holds at both ends.
 */
#include "nav/nav_range.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestro {
namespace {

// -1 zooms in and +1 zooms out; each step starts from the previous result.
std::vector<double> Steps(double from, int direction, int count) {
  std::vector<double> seen;
  double range = from;
  for (int i = 0; i < count; ++i) {
    range = ZoomNavRange(range, direction);
    seen.push_back(range);
  }
  return seen;
}

TEST(NavRange, ZoomInFrom40WalksDownToTheSmallestAndStays) {
  // The step is 5 above 5 NM, 1 from 5 down to 1, and 0.2 below 1, and 0.2 repeats as the floor.
  const std::vector<double> expected = {35, 30, 25, 20,  15,  10,  5,   4,
                                        3,  2,  1,  0.8, 0.6, 0.4, 0.2, 0.2};
  const std::vector<double> seen = Steps(40, -1, static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(seen[i], expected[i]) << i;
}

TEST(NavRange, ZoomOutFromTheSmallestWalksUpTo100AndStays) {
  const std::vector<double> seen = Steps(0.2, +1, 30);
  const std::vector<double> start = {0.4, 0.6, 0.8, 1, 2, 3, 4, 5, 10, 15};
  for (size_t i = 0; i < start.size(); ++i) EXPECT_DOUBLE_EQ(seen[i], start[i]) << i;
  EXPECT_DOUBLE_EQ(seen[26], 100);
  EXPECT_DOUBLE_EQ(seen[27], 100);
  // The window opens one step out of 35.
  EXPECT_DOUBLE_EQ(ZoomNavRange(kNavRangeBeforeOpening, +1), 40);
}

TEST(NavRange, ScaleTextAndPlacementRange) {
  const struct {
    double range;
    const char* text;
    int placement;
  } cases[] = {{0.6, "0.6", 1}, {0.2, "0.2", 1}, {0.4, "0.4", 1},
               {1, "1", 1},     {10, "10", 10},  {2.5, "2", 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(NavScaleText(c.range), c.text) << c.range;
    EXPECT_EQ(NavPlacementRange(c.range), c.placement) << c.range;
  }
}

}  // namespace
}  // namespace kestro
