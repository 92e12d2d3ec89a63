#include "viewerGeometry.h"

#include <gtest/gtest.h>

TEST(FitPicture, ScalesToOneAxisAndCentresAlongTheOther) {
  struct Case {
    int bitmapWidth, bitmapHeight;
    ViewRect drawn;
  };
  const ViewRect area = {10, 20, 300, 200};
  const Case cases[] = {
      {150, 100, {10, 20, 300, 200}},   // the area's proportions, enlarged: fills it exactly
      {600, 400, {10, 20, 300, 200}},   // the same, reduced
      {100, 100, {60, 20, 200, 200}},   // the height limits, centred across
      {75, 400, {141, 20, 37, 200}},    // 37.5 wide is cut to 37; (300 - 37) / 2 = 131
      {300, 201, {11, 20, 298, 200}},   // 298.5 cut to 298, one pixel in
      {600, 100, {10, 95, 300, 50}},    // the width limits, centred up and down
      {1200, 100, {10, 107, 300, 25}},  // (200 - 25) / 2 = 87
      {30, 20, {10, 20, 300, 200}},     // small picture, enlarged
  };
  for (const Case& c : cases) {
    const ViewRect r = fitPicture(area, c.bitmapWidth, c.bitmapHeight);
    EXPECT_EQ(c.drawn.x, r.x) << c.bitmapWidth << "x" << c.bitmapHeight;
    EXPECT_EQ(c.drawn.y, r.y) << c.bitmapWidth << "x" << c.bitmapHeight;
    EXPECT_EQ(c.drawn.width, r.width) << c.bitmapWidth << "x" << c.bitmapHeight;
    EXPECT_EQ(c.drawn.height, r.height) << c.bitmapWidth << "x" << c.bitmapHeight;
  }
}

TEST(StartScroll, CentresALargerPictureAndHidesTheBarOtherwise) {
  struct Case {
    int picture, display;
    int max, position;
    bool barShown;
  };
  const Case cases[] = {
      {1000, 300, 700, 350, true}, {1001, 300, 701, 350, true}, {301, 300, 1, 0, true},
      {300, 300, 0, 0, false},     {200, 300, -100, 0, false},
  };
  for (const Case& c : cases) {
    const ScrollStart s = startScroll(c.picture, c.display);
    EXPECT_EQ(c.max, s.max) << c.picture << " in " << c.display;
    EXPECT_EQ(c.position, s.position) << c.picture << " in " << c.display;
    EXPECT_EQ(c.barShown, s.barShown) << c.picture << " in " << c.display;
  }
}

TEST(ScrollTo, StepsTwentyAndFourHundredClampedAtBothEnds) {
  // A 1000-pixel picture in a 300-pixel area: range 0 .. 700, starting at 350.
  const ScrollStart start = startScroll(1000, 300);
  ASSERT_EQ(700, start.max);
  ASSERT_EQ(350, start.position);
  struct Case {
    int request, position, thumb, expected;
  };
  const Case cases[] = {
      {SCROLL_LINE_BACK, 350, 0, 330},    {SCROLL_LINE_BACK, 10, 0, 0},
      {SCROLL_LINE_BACK, 0, 0, 0},        {SCROLL_LINE_ON, 350, 0, 370},
      {SCROLL_LINE_ON, 690, 0, 700},      {SCROLL_LINE_ON, 700, 0, 700},
      {SCROLL_PAGE_BACK, 500, 0, 100},    {SCROLL_PAGE_BACK, 350, 0, 0},
      {SCROLL_PAGE_ON, 200, 0, 600},      {SCROLL_PAGE_ON, 350, 0, 700},
      {SCROLL_THUMB_POSITION, 350, 123, 123}, {SCROLL_THUMB_TRACK, 350, 456, 456},
      {SCROLL_THUMB_TRACK, 350, 900, 900},  // carried as it comes, not clamped
      {SCROLL_START, 350, 0, 0},          {SCROLL_END, 350, 0, 700},
      {8, 350, 0, 350},                   // SB_ENDSCROLL: unchanged
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, scrollTo(c.request, c.position, c.thumb, start.max))
        << "request " << c.request << " at " << c.position;
}

TEST(PanBy, MovesAgainstThePointerWithinTheRange) {
  struct Case {
    int position, delta, max, expected;
  };
  const Case cases[] = {
      {350, 30, 700, 320}, {350, -30, 700, 380}, {10, 30, 700, 0},
      {690, -30, 700, 700}, {0, 5, -100, 0},  {0, -5, -100, 0},  // picture smaller: stays at 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, panBy(c.position, c.delta, c.max)) << c.position << " by " << c.delta;
}

TEST(CoveredSpan, LeavesTheRestOfTheAreaUncovered) {
  struct Case {
    int scroll, display, picture, start, end;
  };
  const Case cases[] = {
      {0, 300, 200, 0, 200},    // smaller picture: the right 100 pixels are not covered
      {0, 300, 300, 0, 300},    {350, 300, 1000, 0, 300}, {700, 300, 1000, 0, 300},
      {900, 300, 1000, 0, 100}, // an unclamped thumb position past the range
      {1200, 300, 1000, 0, 0},  {-50, 300, 1000, 50, 300},
  };
  for (const Case& c : cases) {
    const Span s = coveredSpan(c.scroll, c.display, c.picture);
    EXPECT_EQ(c.start, s.start) << c.scroll << "," << c.display << "," << c.picture;
    EXPECT_EQ(c.end, s.end) << c.scroll << "," << c.display << "," << c.picture;
  }
}

TEST(PlaceBeside, TheSideSticksOnA1024PixelScreen) {
  // The main window is 412 pixels wide, the viewer 350; each step starts from the side the
  // previous one left.
  struct Step {
    int ownerLeft;
    int x, side;
  };
  const Step steps[] = {
      {100, 512, 1},  // no room on the left: opens on the right
      {300, 712, 1},  // past the right edge, but no room on the left either: stays
      {262, 674, 1},  // 674 + 350 = 1024 is at most the screen: stays
      {400, 50, 0},   // does not fit on the right, fits on the left: moves
      {262, -88, 0},  // 674 + 350 is not below 1024: stays left past the edge
      {261, 673, 1},  // 673 + 350 < 1024: moves right
      {350, 0, 0},    // 350 - 350 = 0 fits on the left
      {700, 350, 0},  // room on the left: stays there
  };
  int side = 0;
  for (const Step& s : steps) {
    const int x = placeBeside(side, s.ownerLeft, s.ownerLeft + 412, 350, 1024);
    EXPECT_EQ(s.x, x) << "main window at " << s.ownerLeft;
    EXPECT_EQ(s.side, side) << "main window at " << s.ownerLeft;
  }
  int right = 1;
  EXPECT_EQ(761, placeBeside(right, 349, 761, 350, 1024));  // no room on the left: stays right
  EXPECT_EQ(1, right);
}
