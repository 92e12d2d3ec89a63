#include "window/skinParts.h"

#include <gtest/gtest.h>

TEST(SkinPartAt, FindsTheDrawnPartStrictlyInsideOnly) {
  struct Case {
    int x, y, part;
  };
  const Case cases[] = {
      {379, 9, SKIN_PART_MINIMIZE},   {378, 10, -1},
      {403, 18, SKIN_PART_CLOSE},     {393, 12, -1},
      {5, 26, SKIN_PART_FILE_MENU},   {61, 30, -1},
      {65, 30, SKIN_PART_DICTIONARY_MENU}, {175, 43, SKIN_PART_HELP_MENU},
      {176, 43, -1},                  {235, 28, SKIN_PART_LINK_TAB},
      {399, 42, SKIN_PART_LINK_TAB},  {234, 30, -1},
      {9, 285, SKIN_PART_BANNER},     {306, 331, SKIN_PART_BANNER},
      {307, 300, -1},                 {312, 285, SKIN_PART_LOGO},
      {405, 331, -1},                 {200, 200, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.part, skinPartAt(c.x, c.y)) << c.x << "," << c.y;
}

// A screen reader's default action and a click must do the same: every point of a part with a
// hot area is in that hot area, and the links are where the link cursor shows.
TEST(SkinParts, AgreeWithTheClickAreas) {
  for (int part = 0; part < SKIN_PART_COUNT; ++part) {
    const SkinRect& area = skinParts[part].area;
    for (int y = area.top + 1; y < area.bottom; ++y) {
      for (int x = area.left + 1; x < area.right; ++x) {
        ASSERT_EQ(part, skinPartAt(x, y)) << x << "," << y;
        if (skinParts[part].hotArea >= 0) {
          ASSERT_EQ(skinParts[part].hotArea, hitTestSkin(x, y)) << part;
        } else {
          ASSERT_TRUE(inLinkArea(x, y)) << part;
        }
      }
    }
    EXPECT_GE(area.left, 0);
    EXPECT_LE(area.right, MAIN_WINDOW_WIDTH);
    EXPECT_GE(area.top, 0);
    EXPECT_LE(area.bottom, MAIN_WINDOW_HEIGHT);
  }
}

TEST(SkinPartOfMenu, CountsTheMenusFromTheLeft) {
  const int expected[][2] = {{-1, -1},
                             {0, SKIN_PART_FILE_MENU},
                             {1, SKIN_PART_DICTIONARY_MENU},
                             {2, SKIN_PART_HELP_MENU},
                             {3, -1}};
  for (const auto& c : expected) EXPECT_EQ(c[1], skinPartOfMenu(c[0])) << c[0];
  for (int menu = 0; menu < 3; ++menu) {
    EXPECT_EQ(SKIN_PART_MENU, skinParts[skinPartOfMenu(menu)].kind);
  }
}

TEST(MenuAnchor, IsBelowTheLeftEndOfTheTitle) {
  for (int part = SKIN_PART_FILE_MENU; part <= SKIN_PART_HELP_MENU; ++part) {
    SkinPoint at = menuAnchor(part);
    EXPECT_EQ(skinParts[part].area.left, at.x);
    EXPECT_EQ(skinParts[part].area.bottom, at.y);
    EXPECT_EQ(-1, skinPartAt(at.x, at.y + 1)) << "the menu covers no title";
  }
}

TEST(MenuMnemonic, IsTheLetterAfterTheAmpersand) {
  struct Case {
    const wchar_t* text;
    wchar_t letter;
  };
  const Case cases[] = {
      {L"&Dosya", L'D'},       {L"S\u00f6zl\u00fck", 0}, {L"&S\u00f6zl\u00fck", L'S'},
      {L"Yard\u0131&m", L'M'}, {L"&&Kapat", 0},          {L"A&&B &Kapat", L'K'},
      {L"Son&", 0},            {L"&\u00c7\u0131k", L'\u00c7'}, {L"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(int(c.letter), int(menuMnemonic(c.text)));
}
