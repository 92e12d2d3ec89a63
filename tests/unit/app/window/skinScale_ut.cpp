#include "window/skinScale.h"

#include <gtest/gtest.h>

namespace {

constexpr int DPIS[] = {96, 108, 120, 144, 168, 192, 240};

// Art is shrunk to a DPI between two drawn scales, never stretched up, except beyond 200 %.
TEST(SkinScale, ArtIsTheSmallestDrawnScaleNotBelowTheMonitors) {
  const struct {
    int dpi;
    int art;
  } cases[] = {{72, 100}, {96, 100},  {97, 125},  {120, 125}, {121, 150}, {144, 150},
               {145, 175}, {168, 175}, {169, 200}, {192, 200}, {288, 200}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.art, artScaleFor(c.dpi)) << c.dpi;
    EXPECT_EQ(c.art, ART_SCALES[artScaleIndexFor(c.dpi)]) << c.dpi;
  }
}

TEST(SkinScale, LengthsRoundToTheNearestPixelAndComeBackWhole) {
  const struct {
    int units, dpi, pixels;
  } cases[] = {{412, 96, 412}, {412, 120, 515}, {336, 144, 504}, {1, 120, 1}, {3, 120, 4},
               {5, 168, 9},    {-3, 120, -4},   {0, 192, 0},     {412, 192, 824}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.pixels, scaledLength(c.units, c.dpi)) << c.units << " at " << c.dpi;
  }
  for (int dpi : DPIS) {
    for (int units = -10; units <= MAIN_WINDOW_WIDTH; ++units) {
      ASSERT_EQ(units, skinUnits(scaledLength(units, dpi), dpi)) << units << " at " << dpi;
    }
  }
}

// A click in the middle of a scaled hot area, taken back to skin units, hits that area: the
// hot areas serve every scale. The window region scales with the window: closed, and as wide and
// high as the scaled window.
TEST(SkinScale, ScaledHotAreasAndTheRegionFitTheScaledWindow) {
  for (int dpi : DPIS) {
    for (int area = 0; area < HOT_AREA_COUNT; ++area) {
      SkinRect scaled = scaledRect(skinHotAreas[area], dpi);
      int x = (scaled.left + scaled.right) / 2;
      int y = (scaled.top + scaled.bottom) / 2;
      EXPECT_EQ(area, hitTestSkin(skinUnits(x, dpi), skinUnits(y, dpi))) << area << " at " << dpi;
    }
    SkinPoint points[SKIN_REGION_POINT_COUNT];
    scaledRegion(dpi, points);
    int right = 0, bottom = 0;
    for (const SkinPoint& point : points) {
      right = point.x > right ? point.x : right;
      bottom = point.y > bottom ? point.y : bottom;
    }
    // Inside the scaled window, its last unit reached as at 100 %.
    EXPECT_LT(right, scaledLength(MAIN_WINDOW_WIDTH, dpi)) << dpi;
    EXPECT_GE(right, scaledLength(MAIN_WINDOW_WIDTH - 1, dpi)) << dpi;
    EXPECT_LT(bottom, scaledLength(MAIN_WINDOW_HEIGHT, dpi)) << dpi;
    EXPECT_GE(bottom, scaledLength(MAIN_WINDOW_HEIGHT - 1, dpi)) << dpi;
    EXPECT_EQ(points[0].x, points[SKIN_REGION_POINT_COUNT - 1].x) << dpi;
    EXPECT_EQ(points[0].y, points[SKIN_REGION_POINT_COUNT - 1].y) << dpi;
  }
}

}  // namespace
