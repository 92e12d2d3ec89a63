#include "window/skinGeometry.h"

#include <gtest/gtest.h>

TEST(HitTestSkin, FindsTheHotAreaStrictlyInsideOnly) {
  struct Case {
    int x, y, area;
  };
  const Case cases[] = {
      {379, 9, HOT_MINIMIZE},  {388, 18, HOT_MINIMIZE}, {378, 10, -1},  {389, 10, -1},
      {383, 8, -1},            {383, 19, -1},           {394, 9, HOT_CLOSE}, {403, 18, HOT_CLOSE},
      {393, 12, -1},           {5, 26, HOT_FILE_MENU},  {61, 30, -1},   {62, 30, -1},
      {65, 30, HOT_DICTIONARY_MENU}, {175, 43, HOT_HELP_MENU}, {176, 43, -1}, {200, 200, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.area, hitTestSkin(c.x, c.y)) << c.x << "," << c.y;
}

TEST(LinkAreas, AreTheBannerTheLogoAndTheTab) {
  EXPECT_TRUE(inLinkArea(9, 285));     // banner frame
  EXPECT_FALSE(inLinkArea(8, 285));
  EXPECT_TRUE(inLinkArea(404, 331));   // logo
  EXPECT_FALSE(inLinkArea(405, 331));
  EXPECT_TRUE(inLinkArea(300, 35));    // link tab
  EXPECT_FALSE(inLinkArea(300, 43));
  EXPECT_FALSE(inLinkArea(100, 100));  // content area
}

TEST(SkinRegion, CutsTheCornersAndClosesThePolygon) {
  EXPECT_EQ(skinRegionPoints[0].x, skinRegionPoints[SKIN_REGION_POINT_COUNT - 1].x);
  EXPECT_EQ(skinRegionPoints[0].y, skinRegionPoints[SKIN_REGION_POINT_COUNT - 1].y);
  int maxX = 0, maxY = 0;
  for (const SkinPoint& p : skinRegionPoints) {
    maxX = p.x > maxX ? p.x : maxX;
    maxY = p.y > maxY ? p.y : maxY;
    EXPECT_FALSE(p.x == 0 && p.y == 0);
    EXPECT_FALSE(p.x == 411 && p.y == 335);
  }
  EXPECT_EQ(MAIN_WINDOW_WIDTH - 1, maxX);
  EXPECT_EQ(MAIN_WINDOW_HEIGHT - 1, maxY);
}

TEST(DragWindowPos, FollowsTheCursorAndResetsPastTheLimit) {
  struct Case {
    SkinPoint windowPos, origin, cursor, expected;
  };
  const Case cases[] = {
      {{10, 20}, {100, 100}, {130, 90}, {40, 10}},
      {{0, 0}, {50, 50}, {10, 20}, {-40, -30}},        // no lower limit
      {{4990, 10}, {0, 0}, {11, 0}, {100, 100}},       // left edge past 5000
      {{4990, 10}, {0, 0}, {10, 0}, {5000, 10}},       // 5000 itself is allowed
      {{10, 4999}, {0, 0}, {0, 2}, {100, 100}},
  };
  for (const Case& c : cases) {
    SkinPoint moved = dragWindowPos(c.windowPos, c.origin, c.cursor);
    EXPECT_EQ(c.expected.x, moved.x);
    EXPECT_EQ(c.expected.y, moved.y);
  }
}
