/*
 * Checks the colour schemes and the colour maths behind them. For both schemes, every text and
 * background pair must reach the AA contrast ratio, and in the dark scheme every pair must be
 * light text on a dark ground with no system colour. Entry documents written with rtfWriter must
 * carry the light scheme's link colour. schemeOfChoice is checked against Windows' app mode, and
 * contrastRatio and relativeLuminance against WCAG 2 figures.
 */
#include "colourScheme.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "rtfWriter.h"

namespace {

const ColourSchemeId SCHEMES[] = {SCHEME_LIGHT, SCHEME_DARK};
// SCHEME_NAMES is indexed by the scheme id, so its order must follow the ids' values.
const char* const SCHEME_NAMES[] = {"light", "dark"};

}  // namespace

TEST(ColourScheme, EveryPairOfEverySchemeMeetsAA) {
  for (ColourSchemeId id : SCHEMES) {
    const ColourScheme& scheme = colourScheme(id);
    for (const ColourPair& pair : colourPairs) {
      // pair.text and pair.back are pointers to members, so one list of pairs is applied to each
      // scheme.
      double ratio = contrastRatio((scheme.*pair.text).rgb, (scheme.*pair.back).rgb);
      // Every ratio is printed, not just failing ones, so a run shows how much margin each pair
      // has above AA.
      std::printf("%-6s %-15s %5.2f:1\n", SCHEME_NAMES[id], pair.name, ratio);
      EXPECT_GE(ratio, AA_CONTRAST) << SCHEME_NAMES[id] << " " << pair.name;
    }
  }
}

TEST(ColourScheme, DarkSchemeDrawsLightTextOnDarkGrounds) {
  for (ColourSchemeId id : SCHEMES) {
    const ColourScheme& scheme = colourScheme(id);
    for (const ColourPair& pair : colourPairs) {
      // Both directions are checked: the light scheme's grounds must not be dark, and its texts
      // must be dark.
      EXPECT_EQ(isDarkColour((scheme.*pair.back).rgb), id == SCHEME_DARK)
          << SCHEME_NAMES[id] << " " << pair.name;
      EXPECT_EQ(isDarkColour((scheme.*pair.text).rgb), id == SCHEME_LIGHT)
          << SCHEME_NAMES[id] << " " << pair.name;
    }
  }
}

TEST(ColourScheme, DarkSchemeTakesNoSystemColour) {
  // The system's colours stay light when Windows' apps are dark.
  const ColourScheme& dark = colourScheme(SCHEME_DARK);
  for (const ColourPair& pair : colourPairs) {
    EXPECT_EQ((dark.*pair.text).system, NOT_SYSTEM) << pair.name;
    EXPECT_EQ((dark.*pair.back).system, NOT_SYSTEM) << pair.name;
  }
}

TEST(ColourScheme, EntryDocumentsColourTheirLinksAsTheLightScheme) {
  char document[200];
  Writer w = startWriting(document, sizeof document);
  writeHead(w, "word");
  closeDocument(w);
  int red = -1, green = -1, blue = -1;
  // The lone ';' is the colour table's first, empty entry, so the scan reads the first real entry
  // and expects it to be the light scheme's link colour.
  const char* table = std::strstr(document, "\\colortbl ;");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(std::sscanf(table, "\\colortbl ;\\red%d\\green%d\\blue%d;", &red, &green, &blue), 3);
  Rgb link = colourScheme(SCHEME_LIGHT).link.rgb;
  EXPECT_EQ(red, link.red);
  EXPECT_EQ(green, link.green);
  EXPECT_EQ(blue, link.blue);
}

TEST(SchemeOfChoice, FollowsWindowsUnlessLightOrDarkIsChosen) {
  struct Case {
    SchemeChoice choice;
    bool windowsAppsDark;
    ColourSchemeId expected;
  };
  // All six combinations are listed: only CHOICE_FOLLOW_WINDOWS depends on windowsAppsDark.
  const Case cases[] = {
      {CHOICE_FOLLOW_WINDOWS, false, SCHEME_LIGHT}, {CHOICE_FOLLOW_WINDOWS, true, SCHEME_DARK},
      {CHOICE_LIGHT, false, SCHEME_LIGHT},          {CHOICE_LIGHT, true, SCHEME_LIGHT},
      {CHOICE_DARK, false, SCHEME_DARK},            {CHOICE_DARK, true, SCHEME_DARK},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(schemeOfChoice(c.choice, c.windowsAppsDark), c.expected)
        << "choice " << c.choice << ", Windows' apps " << (c.windowsAppsDark ? "dark" : "light");
  }
}

TEST(ContrastRatio, FollowsTheWcagDefinition) {
  struct Case {
    const char* name;
    Rgb a, b;
    double expected;
  };
  // WCAG 2's own figures: black on white is 21:1, a colour on itself 1:1; the luminance of
  // sRGB grey 119 is 0.1845 (sRGB's transfer function), so 4.48:1 on white.
  const Case cases[] = {
      {"black on white", {0, 0, 0}, {255, 255, 255}, 21.0},
      {"white on black", {255, 255, 255}, {0, 0, 0}, 21.0},
      {"a colour on itself", {12, 200, 99}, {12, 200, 99}, 1.0},
      {"grey 119 on white", {119, 119, 119}, {255, 255, 255}, 1.05 / (0.18447 + 0.05)},
  };
  for (const Case& c : cases) {
    // A tolerance of 0.01 absorbs the rounding in the grey-119 figure.
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.expected, 0.01) << c.name;
  }
}

TEST(RelativeLuminance, WeighsGreenMostAndBlueLeast) {
  double red = relativeLuminance({255, 0, 0}), green = relativeLuminance({0, 255, 0}),
         blue = relativeLuminance({0, 0, 255});
  // WCAG's channel weights sum to 1, so the three primaries' luminances must add up to white's 1.
  EXPECT_NEAR(red + green + blue, 1.0, 1e-9);
  EXPECT_GT(green, red);
  EXPECT_GT(red, blue);
}
