/*
 * Tests the lookups behind the headword list: where typed text lands among the sorted headwords of
 * each direction, how many rows lie above the anchor on a page, how many rows a page holds, how
 * failures are reported and whether a table holds a headword. The fixture writes five English and
 * three Turkish rows in shuffled order, so ids come from sorting. It then opens the file and sets
 * the direction, and TearDown closes it and resets the direction.
 */
#include "headwordList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <string>
#include <vector>

#include "dictionaryFixture.h"

namespace {

// en2tr sorted: 1 AB, 2 Abacus, 3 abide, 4 able, 5 zebra; tr2en: 1 ağaç, 2 ılık, 3 iğne.
class HeadwordListTest : public testing::Test {
 protected:
  void SetUp() override {
    path = fixturePath("headwords.db");
    writeFixtureDictionary(path,
                           {{"zebra", "zebra"}, {"abide", "katlanmak"}, {"AB", "kısaltma"},
                            {"able", "yetenekli"}, {"Abacus", "abaküs"}},
                           {{"iğne", "needle"}, {"ağaç", "tree"}, {"ılık", "lukewarm"}});
    DbFailure failure;
    ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
    currentDirection = DIRECTION_EN2TR;
  }
  void TearDown() override {
    closeDictionary();
    currentDirection = 0;
  }

  std::string path;

  int anchorFor(const char* typed) {
    int anchorId = -1;
    DbFailure failure;
    EXPECT_TRUE(findAnchorId(typed, anchorId, failure)) << failure.text;
    return anchorId;
  }
};

void collect(void* context, const char* name) {
  static_cast<std::vector<std::string>*>(context)->push_back(name);
}

}  // namespace

TEST_F(HeadwordListTest, TypedTextLandsOnTheFirstHeadwordNotBelowIt) {
  // The anchor is the first row whose name is not below the typed text: "aba" skips "AB" and lands
  // on "Abacus", and "b" lands on "zebra". Blanks around the text are dropped, and both empty text
  // and text past every headword land on id 1.
  const std::pair<const char*, int> cases[] = {
      {"ab", 1},    {"AB", 1},     {"aba", 2},  {"ABI", 3}, {"abl", 4},   {"  able  ", 4},
      {"b", 5},     {"zebra", 5},  {"zzz", 1},  {"", 1},    {"     ", 1}, {"a", 1},
  };
  for (auto& c : cases) EXPECT_EQ(c.second, anchorFor(c.first)) << "'" << c.first << "'";
}

TEST_F(HeadwordListTest, TurkishTextLandsByTheTurkishAlphabet) {
  currentDirection = DIRECTION_TR2EN;
  const std::pair<const char*, int> cases[] = {{"I", 2}, {"ı", 2}, {"i", 3}, {"İĞ", 3}, {"h", 2}};
  for (auto& c : cases) EXPECT_EQ(c.second, anchorFor(c.first)) << "'" << c.first << "'";
}

TEST_F(HeadwordListTest, TextWithAnApostropheIsBoundNotQuoted) {
  // "o'clock" sorts after "able" and before "zebra", so landing on 5 shows that the quote reached
  // the query as plain text.
  EXPECT_EQ(5, anchorFor("o'clock"));
}

TEST(AnchorIndex, IsFiftyOrTheRowsAboveTheAnchor) {
  // The index is the number of rows above the anchor, capped at 50. Id 1 has none above it, id 51
  // has 50, and id 52 or any larger id still gives 50.
  const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {50, 49}, {51, 50}, {52, 50}, {1000000, 50}};
  for (auto& c : cases) EXPECT_EQ(c.second, anchorIndexFor(c.first)) << c.first;
}

TEST_F(HeadwordListTest, PageHoldsTheHeadwordsFromTheFirstIdInOrder) {
  std::vector<std::string> page;
  DbFailure failure;
  // From id 3 the page runs to the end of the table, so it holds only three names.
  ASSERT_TRUE(loadHeadwordPage(3, collect, &page, failure));
  EXPECT_EQ((std::vector<std::string>{"abide", "able", "zebra"}), page);
}

TEST(HeadwordPage, HoldsAtMostAHundredRows) {
  std::vector<FixtureRow> rows;
  for (int i = 0; i < 250; ++i) {
    char name[16];
    // The three letters stand for the digits of i, so names sort in the order they are written and
    // name i gets id i + 1. For example, i = 100 is "wbaa" at 101 and i = 199 is "wbjj" at 200.
    std::snprintf(name, sizeof name, "w%c%c%c", 'a' + i / 100, 'a' + i / 10 % 10, 'a' + i % 10);
    rows.push_back({name, "x"});
  }
  std::string path = fixturePath("many.db");
  writeFixtureDictionary(path, rows, {});
  DbFailure failure;
  // This test opens its own file rather than the fixture's, so it closes the dictionary and resets
  // the direction itself at the end.
  ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure));
  currentDirection = DIRECTION_EN2TR;
  std::vector<std::string> page;
  ASSERT_TRUE(loadHeadwordPage(101, collect, &page, failure));
  ASSERT_EQ(100u, page.size());
  EXPECT_EQ("wbaa", page.front());  // id 101
  EXPECT_EQ("wbjj", page.back());   // id 200
  closeDictionary();
  currentDirection = 0;
}

TEST_F(HeadwordListTest, AFailedLookupSaysWhySQLiteFailed) {
  // The file replaced under the open connection by bytes that are no database.
  FILE* file = std::fopen(path.c_str(), "r+b");
  ASSERT_TRUE(file);
  std::string garbage(8192, 'x');
  std::fwrite(garbage.data(), 1, garbage.size(), file);
  std::fclose(file);

  int anchorId = -1;
  DbFailure failure;
  EXPECT_FALSE(findAnchorId("ab", anchorId, failure));
  // Not the bare "SQL logic error" of the step itself.
  EXPECT_STREQ("Database hatası! : SQL statement step edilemedi SELECT id FROM en2tr WHERE "
               "name >= ? limit 1\nfile is not a database\nret=1",
               failure.text);
}

TEST_F(HeadwordListTest, AHeadwordIsThereWhenItsTableHoldsItUnderTheTablesCollation) {
  struct Case {
    const char* table;
    const char* text;
    bool found;
  };
  const Case cases[] = {
      {"en2tr", "abacus", true},   // letter case does not count
      {"en2tr", "ABLE", true},
      {"en2tr", "abac", false},    // a prefix is no headword
      {"en2tr", "a\xF0" "a\xE7", false},
      {"tr2en", "a\xF0" "a\xE7", true},   // ağaç
      {"tr2en", "ILIK", true},            // ılık: dotless ı is I in Turkish
      {"tr2en", "\xDD\xD0NE", true},      // İĞNE
      {"tr2en", "ilik", false},           // dotted i is another letter
      {"tr2en", "zebra", false},
  };
  for (const Case& c : cases) {
    // Seeded with the opposite answer, so only a written result passes.
    bool found = !c.found;
    DbFailure failure;
    EXPECT_TRUE(hasHeadword(c.table, c.text, found, failure)) << failure.text;
    EXPECT_EQ(c.found, found) << c.table << " " << c.text;
  }
}
