// A forgiving search in the real lugatix.exe: Turkish typed without the marks of its letters
// lands on its headword, a word that leads to several offers them all, and a misspelling is
// answered with suggestions that open their entries.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionaryFixture.h"
#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

// The English side holds "receive" beside the near spellings "recipe" and "receiver", so the
// misspelling "recieve" has neighbours to choose a suggestion from.
std::vector<FixtureRow> englishRows() {
  return {{"capacitor", "kondansatör, sığaç"}, {"cooler", "soğutucu"}, {"deceive", "aldatmak"},
          {"pain", "acı"},                      {"angle", "açı"},       {"receive", "almak"},
          {"recipe", "tarif"},                  {"receiver", "alıcı"},  {"street", "sokak"}};
}

// "acı" and "açı" both read "aci" without their marks while "açık" does not, and the five "so"
// headwords let typing step from "sofra" to "soğuk" to "soğutucu".
std::vector<FixtureRow> turkishRows() {
  return {{"acı", "pain"},           {"açı", "angle"},         {"açık", "open"},
          {"kondansatör", "capacitor"}, {"sofra", "table"},    {"soğuk", "cold"},
          {"soğutucu", "cooler"},   {"sokak", "street"},       {"sonra", "after"}};
}

// One lugatix.exe runs for the whole suite, held in static members, so every test starts from
// whatever state the previous one left and first calls startOver.
class ForgivingSearch : public testing::Test {
 protected:
  // The program and dict.db must be in the fresh folder before start launches the program there; a
  // failed assertion here fails every test of the suite.
  static void SetUpTestSuite() {
    folder = freshFolder("forgiving-search");
    ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
    writeFixtureDictionary(folder + "\\dict.db", englishRows(), turkishRows());
    ASSERT_TRUE(program.start(folder)) << "the main window did not come up";
  }
  static void TearDownTestSuite() { program.stop(); }

  // If an earlier test ended the program, this fails each later test at once rather than letting
  // it wait out its timeouts.
  void SetUp() override {
    ASSERT_TRUE(IsWindow(probe.main)) << "lugatix.exe is no longer running";
  }

  // The global qualifier is needed: unqualified, the name would find this member itself and
  // recurse.
  void startOver(bool english) { ::startOver(probe, english); }

  // Whether the list's selected row and the display both show headword.
  bool landedOn(const std::string& headword) {
    // Checking both the list and the display catches a list that moved while the entry shown
    // stayed behind, or the reverse.
    return selectedRow(probe.list) == headword && displayStartsWith(probe, headword);
  }

  // Used only in failure messages; the display is cut to 200 characters to keep them short.
  std::string shown() {
    return "the list is on \"" + selectedRow(probe.list) + "\", the display shows \"" +
           displayText(probe).substr(0, 200) + "\"";
  }

  static std::string folder;
  static RunningProgram program;
  static MainWindowProbe& probe;
};

std::string ForgivingSearch::folder;
RunningProgram ForgivingSearch::program;
// The reference is bound to the program's own probe, so the window handles that start fills in are
// seen through it.
MainWindowProbe& ForgivingSearch::probe = ForgivingSearch::program.probe;

}  // namespace

TEST_F(ForgivingSearch, TypingWithoutMarksLandsOnTheHeadwordLetterByLetter) {
  startOver(false);
  // "so" begins headwords as typed: the list stays where it always landed. From "sog" on no
  // headword begins with the text, and its letters without their marks lead on.
  const struct {
    const char* key;
    const char* lands;
  } steps[] = {{"s", "sofra"},  {"o", "sofra"},  {"g", "soğuk"},    {"u", "soğuk"},
               {"t", "soğutucu"}, {"u", "soğutucu"}, {"c", "soğutucu"}, {"u", "soğutucu"}};
  // Each step sends one key, but the box holds everything typed so far; after the third step typed
  // is "sog" and the list must be on "soğuk".
  std::string typed;
  for (const auto& step : steps) {
    typed += step.key;
    typeText(step.key);
    EXPECT_TRUE(waitUntil([&] { return controlText(probe.searchBox) == typed && landedOn(step.lands); },
                          5000))
        << typed << ": " << shown();
  }
  EXPECT_NE(std::string::npos,
            logOf(folder).find("> Isaretsiz yazilan \"sogutucu\" icin liste \"soğutucu\" basliginda"));
}

TEST_F(ForgivingSearch, ASecondStartsWordWithoutMarksLandsOnItsHeadword) {
  // The search starts in English, so the checked Turkish button afterwards shows that the "TR"
  // prefix of the handed-over text picked the direction.
  startOver(true);
  handOver(folder, "TRkondansator");
  EXPECT_TRUE(waitUntil([&] { return landedOn("kondansatör"); }, 5000)) << shown();
  EXPECT_TRUE(isChecked(probe.tr2enButton));
  EXPECT_EQ("kondansatör", controlText(probe.searchBox));
  EXPECT_NE(std::string::npos,
            logOf(folder).find("> Isaretsiz kelimenin madde basi \"kondansator\": \"kondansatör\""));
}

TEST_F(ForgivingSearch, AWordThatIsSeveralHeadwordsWithoutMarksOffersThemAll) {
  startOver(false);
  // Enter on "aci" asks for an exact match without marks; "açık" is longer and must not be
  // offered.
  typeText("aci");
  pressKey(VK_RETURN);
  EXPECT_TRUE(waitUntil([&] { return displayStartsWith(probe, "\"aci\" birden çok başlığa uyuyor."); },
                        5000))
      << shown();
  std::string offer = displayText(probe);
  EXPECT_NE(std::string::npos, offer.find("1. acı")) << offer;
  EXPECT_NE(std::string::npos, offer.find("2. açı")) << offer;
  EXPECT_EQ(std::string::npos, offer.find("açık")) << offer;
  // The list moves to the first offer while the box keeps the typed text.
  EXPECT_EQ("acı", selectedRow(probe.list));
  EXPECT_EQ("aci", controlText(probe.searchBox));

  // The second one opens its own entry.
  ASSERT_TRUE(clickDisplayText(probe, "açı"));
  EXPECT_TRUE(waitUntil([&] { return landedOn("açı"); }, 5000)) << shown();
  EXPECT_TRUE(isChecked(probe.tr2enButton));
}

TEST_F(ForgivingSearch, EnterOnAMisspellingSuggestsTheWordAndItsLinkOpensIt) {
  startOver(true);
  typeText("recieve");
  pressKey(VK_RETURN);
  EXPECT_TRUE(waitUntil([&] { return displayStartsWith(probe, "\"recieve\" sözlükte yok."); }, 5000))
      << shown();
  std::string offer = displayText(probe);
  EXPECT_NE(std::string::npos, offer.find("Bunlardan birini mi aradınız?")) << offer;
  EXPECT_NE(std::string::npos, offer.find("1. receive")) << offer;
  EXPECT_EQ("receive", selectedRow(probe.list));
  EXPECT_NE(std::string::npos,
            logOf(folder).find("> Sozlukte olmayan kelime icin oneriler \"recieve\": \"receive\""));

  // Clicking the suggestion must replace the box's misspelling with the headword, and only that
  // headword may enter the history.
  ASSERT_TRUE(clickDisplayText(probe, "receive"));
  EXPECT_TRUE(waitUntil([&] { return landedOn("receive") && controlText(probe.searchBox) == "receive"; },
                        5000))
      << shown();
  // The history holds headwords shown, never the misspelling.
  std::vector<std::string> history = comboItems(probe.searchBox);
  EXPECT_NE(history.end(), std::find(history.begin(), history.end(), "receive"));
  EXPECT_EQ(history.end(), std::find(history.begin(), history.end(), "recieve"));
}
