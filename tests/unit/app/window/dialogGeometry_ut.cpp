#include "window/dialogGeometry.h"

#include <gtest/gtest.h>

TEST(CentredDialogPlace, GoesOverTheOwnerWhenItFitsOtherwiseToTheScreenCentre) {
  struct Case {
    const char* name;
    bool hasOwner;
    DialogArea owner;
    int width, height;
    DialogPlace expected;
  };
  // Screen 1280 x 1024 throughout.
  const Case cases[] = {
      {"centred over the owner", true, {100, 200, 412, 336}, 306, 279, {153, 228}},
      {"odd differences truncate", true, {100, 200, 412, 336}, 305, 278, {153, 229}},
      {"owner at the right screen edge", true, {1100, 200, 412, 336}, 306, 279, {487, 372}},
      {"owner past the bottom edge", true, {100, 900, 412, 336}, 306, 279, {487, 372}},
      {"owner past the left edge", true, {-300, 200, 412, 336}, 306, 279, {487, 372}},
      {"owner above the top edge", true, {100, -200, 412, 336}, 306, 279, {487, 372}},
      {"right edge exactly at the screen's", true, {868, 0, 412, 336}, 412, 336, {868, 0}},
      {"bottom edge exactly at the screen's", true, {0, 688, 412, 336}, 412, 336, {0, 688}},
      {"one pixel beyond the right edge", true, {869, 0, 412, 336}, 412, 336, {434, 344}},
      {"one pixel beyond the bottom edge", true, {0, 689, 412, 336}, 412, 336, {434, 344}},
      {"left and top exactly at zero", true, {0, 0, 412, 336}, 412, 336, {0, 0}},
      {"negative halves truncate toward zero", true, {500, 500, 100, 100}, 105, 103, {498, 499}},
      {"larger than the owner, off the screen", true, {0, 0, 100, 100}, 105, 103, {587, 460}},
      {"no owner", false, {100, 200, 412, 336}, 306, 279, {487, 372}},
      {"no owner, odd size", false, {0, 0, 0, 0}, 305, 277, {487, 373}},
  };
  for (const Case& c : cases) {
    DialogPlace place = centredDialogPlace(1280, 1024, c.hasOwner ? &c.owner : nullptr, c.width,
                                           c.height);
    EXPECT_EQ(c.expected.x, place.x) << c.name;
    EXPECT_EQ(c.expected.y, place.y) << c.name;
  }
}

TEST(CentredDialogPlace, ScreenCentreOfADialogLargerThanTheScreenIsNegativeTruncated) {
  DialogPlace place = centredDialogPlace(800, 600, nullptr, 805, 603);
  EXPECT_EQ(-2, place.x);
  EXPECT_EQ(-1, place.y);
}
