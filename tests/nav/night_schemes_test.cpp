/*
 * Tests that list positions map to night colour schemes, with out-of-list items taking the
 * fallback passed in, and that the colour tables are indexed by scheme and element.
 */
#include "nav/night_schemes.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(NightSchemes, ListItemsMapToTheirSchemes) {
  const struct {
    int item;
    TNightType type;
  } cases[] = {{0, TNightType::ncRed},    {1, TNightType::ncGreen},  {4, TNightType::ncBlack},
               {5, TNightType::ncDRed},   {6, TNightType::ncDGreen}, {7, TNightType::ncDBlue},
               {8, TNightType::ncDBlack}, {-1, TNightType::ncGray},  {9, TNightType::ncGray}};
  for (const auto& c : cases) {
    // -1 and 9 both return the ncGray fallback given here.
    EXPECT_EQ(NightTypeForListItem(c.item, TNightType::ncGray), c.type) << c.item;
  }
}

TEST(NightSchemes, ColumnsFollowTheTypeOrder) {
  // ncNone has no colour table, so the result is empty.
  EXPECT_FALSE(NightSchemeColours(TNightType::ncNone));
  // Element 2 is the button face; element 16 the button text.
  EXPECT_EQ((*NightSchemeColours(TNightType::ncRed))[1], 0x800000U);
  EXPECT_EQ((*NightSchemeColours(TNightType::ncDBlue))[15], 0x000080U);
  EXPECT_EQ((*NightSchemeColours(TNightType::ncDrunk))[2], 0x800080U);
  // kNightElements gives each element its system colour index.
  EXPECT_EQ(kNightElements[1].systemIndex, 15);
  EXPECT_EQ(kNightElements[32].systemIndex, 28);
}

}  // namespace
}  // namespace kestro
