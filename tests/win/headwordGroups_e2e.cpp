// One headword, one row: the real lugatix.exe shows each headword of its list once, whatever
// number of rows the dictionary stores for it, and shows all of them in one entry. The
// dictionary here has only the two tables of every dict.db, as older files have.
#include <gtest/gtest.h>

#include <set>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

// "<prefix>aaa", "<prefix>aab", ...: generated headwords in collation order.
std::string generated(const std::string& prefix, int i) {
  return prefix + char('a' + i / 676) + char('a' + i / 26 % 26) + char('a' + i % 26);
}

std::vector<FixtureRow> englishRows() {
  std::vector<FixtureRow> rows = {
      // A group at each end of the table.
      {"AB", "kısaltma"},
      {"ab", "karın kası"},
      {"zebra", "zebra"},
      {"Zebra", "zebra (hayvan)"},
      // Homographs.
      {"bound", "sınır\\par 2. hudut"},
      {"bound", "sıçrama"},
      {"Bound", "bağlı, mecbur"},
      // The English entries of "sert"'s translations: "sert" in their first sense, first or
      // second, and in a second sense.
      {"hard", "sert, katı\\par 2. zor"},
      {"harsh", "kaba, sert"},
      {"stiff", "katı, sert"},
      {"acerb", "ekşi\\par 2. sert, acı"},
  };
  for (int i = 0; i < 120; ++i) rows.push_back({generated("term", i), "terim"});
  return rows;
}

constexpr int SERT_ROWS = 62;
constexpr int SERT_TRANSLATIONS = 61;  // "hard" stands twice

std::vector<FixtureRow> turkishRows() {
  std::vector<FixtureRow> rows = {
      {"ağaç", "tree"},     {"ağaç", "wood"},       {"sert", "hard"},        {"sert", "acerb"},
      {"sert", "stiff"},    {"sert", "hard"},       {"sert", "harsh"},       {"sertlik", "hardness"},
      {"sertlik", "stiffness"}, {"zeytin", "olive"}, {"zeytin", "olive tree"},
  };
  for (int i = 0; i < SERT_ROWS - 5; ++i) rows.push_back({"sert", generated("rigid", i)});
  for (int i = 0; i < 60; ++i) rows.push_back({generated("kelime", i), "word"});
  for (int i = 0; i < 60; ++i) rows.push_back({generated("tema", i), "theme"});
  return rows;
}

// Whether no headword stands twice in the list.
testing::AssertionResult eachOnce(const std::vector<std::string>& items) {
  std::set<std::string> seen;
  for (const std::string& item : items) {
    if (!seen.insert(item).second) return testing::AssertionFailure() << item << " stands twice";
  }
  return testing::AssertionSuccess();
}

class HeadwordGroupsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = freshFolder("headword-groups");
    ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
    writeFixtureDictionary(folder + "\\dict.db", englishRows(), turkishRows());
    ASSERT_TRUE(program.start(folder)) << "the main window did not come up";
  }
  static void TearDownTestSuite() { program.stop(); }

  void SetUp() override {
    ASSERT_TRUE(IsWindow(probe.main)) << "lugatix.exe is no longer running";
    Sleep(GetDoubleClickTime() + 100);
  }

  void startOver(bool english) { ::startOver(probe, english); }

  // Types text and waits for the search box to hold boxText (the keys handled: the box answers
  // between two messages only) and the display to show headword.
  testing::AssertionResult typeAndWait(const std::string& text, const std::string& headword,
                                       std::string boxText = "") {
    if (boxText.empty()) boxText = text;
    typeText(text);
    if (waitUntil([&] {
          return controlText(probe.searchBox) == boxText && displayStartsWith(probe, headword);
        }, 5000)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "typed " << text << ", the box holds "
                                       << controlText(probe.searchBox) << ", the display shows "
                                       << displayText(probe).substr(0, 200);
  }

  static std::string folder;
  static RunningProgram program;
  static MainWindowProbe& probe;
};

std::string HeadwordGroupsTest::folder;
RunningProgram HeadwordGroupsTest::program;
MainWindowProbe& HeadwordGroupsTest::probe = HeadwordGroupsTest::program.probe;

}  // namespace

TEST_F(HeadwordGroupsTest, TheTurkishListShowsEachHeadwordOnceWhileTypingThroughAGroup) {
  startOver(false);
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "ağaç"); }, 5000));
  std::vector<std::string> items = listItems(probe.list);
  ASSERT_EQ(100u, items.size());
  EXPECT_EQ("ağaç", items[0]);
  EXPECT_EQ(generated("kelime", 0), items[1]);
  EXPECT_TRUE(eachOnce(items));

  // Letter by letter into the group of 62 rows and out of it: the list stands around it with
  // 50 headwords above it, each once.
  const struct {
    const char* key;
    const char* lands;
  } steps[] = {{"s", "sert"}, {"e", "sert"}, {"r", "sert"}, {"t", "sert"}, {"l", "sertlik"}};
  std::string typed;
  for (const auto& step : steps) {
    typed += step.key;
    ASSERT_TRUE(typeAndWait(step.key, step.lands, typed));
    items = listItems(probe.list);
    int selected = listSelection(probe.list);
    ASSERT_EQ(50, selected) << typed;
    EXPECT_EQ(step.lands, items[selected]) << typed;
    EXPECT_TRUE(eachOnce(items)) << typed;
  }
  EXPECT_EQ(generated("kelime", 11), items[0]);
  EXPECT_EQ("sert", items[49]);
  EXPECT_EQ(generated("tema", 0), items[51]);
  EXPECT_EQ(generated("tema", 48), items.back());
}

TEST_F(HeadwordGroupsTest, TheEntryOfAGroupHoldsEveryTranslationOnceInRankedOrder) {
  startOver(false);
  ASSERT_TRUE(typeAndWait("sert", "sert"));
  std::string shown = displayText(probe);
  // "sert" in the first sense, leading it; in the first sense, second (by the English word);
  // in the second sense; then the words without an English entry.
  size_t hard = shown.find("1. hard");
  size_t harsh = shown.find("2. harsh");
  size_t stiff = shown.find("3. stiff");
  size_t acerb = shown.find("4. acerb");
  size_t rigid = shown.find("5. " + generated("rigid", 0));
  ASSERT_NE(std::string::npos, rigid) << shown;
  EXPECT_TRUE(hard < harsh && harsh < stiff && stiff < acerb && acerb < rigid) << shown;
  EXPECT_EQ(1u, occurrences(shown, "hard"));
  EXPECT_NE(std::string::npos, shown.find(std::to_string(SERT_TRANSLATIONS) + ". ")) << shown;
  EXPECT_EQ(std::string::npos, shown.find(std::to_string(SERT_TRANSLATIONS + 1) + ". ")) << shown;
  // Each with the gist of its English entry.
  EXPECT_NE(std::string::npos, shown.find("1. ekşi; 2. sert, acı", acerb)) << shown;
}

TEST_F(HeadwordGroupsTest, BothEndsOfBothTablesShowTheirGroupsOnce) {
  startOver(false);
  ASSERT_TRUE(typeAndWait("zeytin", "zeytin"));
  std::vector<std::string> items = listItems(probe.list);
  EXPECT_EQ("zeytin", items.back());
  EXPECT_EQ(int(items.size()) - 1, listSelection(probe.list));
  EXPECT_EQ(51u, items.size());
  EXPECT_TRUE(eachOnce(items));
  std::string shown = displayText(probe);
  EXPECT_NE(std::string::npos, shown.find("1. olive")) << shown;
  EXPECT_NE(std::string::npos, shown.find("2. olive tree")) << shown;

  startOver(true);
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "AB"); }, 5000));
  items = listItems(probe.list);
  EXPECT_EQ("AB", items[0]);
  EXPECT_EQ("acerb", items[1]);
  EXPECT_TRUE(eachOnce(items));
  shown = displayText(probe);
  EXPECT_NE(std::string::npos, shown.find("kısaltma")) << shown;
  EXPECT_NE(std::string::npos, shown.find("karın kası")) << shown;
  ASSERT_TRUE(typeAndWait("zeb", "zebra"));
  items = listItems(probe.list);
  EXPECT_EQ("zebra", items.back());
  EXPECT_EQ(int(items.size()) - 1, listSelection(probe.list));
  EXPECT_TRUE(eachOnce(items));
}

TEST_F(HeadwordGroupsTest, HomographsStandOnceAndShowAsNumberedBlocks) {
  startOver(true);
  ASSERT_TRUE(typeAndWait("bound", "bound"));
  std::vector<std::string> items = listItems(probe.list);
  int selected = listSelection(probe.list);
  ASSERT_GE(selected, 1);
  EXPECT_EQ("bound", items[selected]);
  EXPECT_EQ("acerb", items[selected - 1]);
  EXPECT_EQ("hard", items[selected + 1]);
  EXPECT_TRUE(eachOnce(items));
  std::string shown = displayText(probe);
  size_t first = shown.find("1.");
  size_t second = shown.find("2.", shown.find("hudut"));
  size_t third = shown.find("3.");
  ASSERT_NE(std::string::npos, third) << shown;
  EXPECT_TRUE(first < shown.find("sınır") && shown.find("hudut") < second &&
              second < shown.find("sıçrama") && third < shown.find("bağlı, mecbur"))
      << shown;
}

TEST_F(HeadwordGroupsTest, ATranslationLinkOpensItsEnglishEntry) {
  startOver(false);
  ASSERT_TRUE(typeAndWait("sert", "sert"));
  ASSERT_TRUE(clickDisplayText(probe, "hard")) << displayText(probe);
  ASSERT_TRUE(waitUntil([&] { return isChecked(probe.en2trButton); }, 5000))
      << "the click switched nothing";
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "hard"); }, 5000))
      << displayText(probe);
  EXPECT_EQ("hard", controlText(probe.searchBox));
  EXPECT_EQ("hard", selectedRow(probe.list));
  std::vector<std::string> history = comboItems(probe.searchBox);
  ASSERT_FALSE(history.empty());
  EXPECT_EQ("hard", history[0]);
}

TEST_F(HeadwordGroupsTest, AScanListsAndLandsOnEachHeadwordOnce) {
  startOver(false);
  SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ert"));
  PostMessageA(probe.main, WM_COMMAND, 40010, 0);  // "&Tarama"
  HWND dialog = nullptr;
  ASSERT_TRUE(waitUntil(
      [&] { return (dialog = findProcessWindow(program.child.id, "#32770")) != nullptr; }, 10000));
  HWND results = GetDlgItem(dialog, 1004);
  EXPECT_EQ((std::vector<std::string>{"sert", "sertlik"}), listItems(results));
  int rowHeight = int(SendMessageW(results, LB_GETITEMHEIGHT, 0, 0));
  clickAt(clientToScreen(results, 20, rowHeight / 2));
  EXPECT_TRUE(waitUntil([&] { return displayStartsWith(probe, "sert"); }, 5000));
  std::vector<std::string> items = listItems(probe.list);
  EXPECT_EQ("sert", selectedRow(probe.list));
  EXPECT_TRUE(eachOnce(items));
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, 5000));
}
