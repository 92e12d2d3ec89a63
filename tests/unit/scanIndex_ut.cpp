/*
 * Checks the scan index against the row-by-row oracle. A random fixture dictionary is opened,
 * buildScanIndex reads one direction's table, and findInScanIndex must report the same headwords
 * in the same order as containsText does row by row. Further tests cover homograph rows merged
 * into one match, names cut at a zero byte or empty, the packed output of addScanMatch, and a
 * failed build. The tests share the global open dictionary and currentDirection, so TearDown
 * closes the one and resets the other.
 */
#include "scanIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "dictionaryFixture.h"
#include "scanOracle.h"

namespace {

// Collects the names that findInScanIndex hands to its callback, in the order given.
std::vector<std::string> indexMatches(const ScanIndex& index, const std::string& text) {
  return namesFound(findInScanIndex, index, text);
}

// A table of random names (letters of both alphabets in both cases, accents, digits, blanks,
// punctuation), written with the program's schema, and scan texts drawn from its names.
class ScanIndexTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed draws the same table and texts on every run, so a failure repeats.
    std::mt19937 random(1254);
    const std::string letters = "abcABCiIıİşŞğĞüÜöÖçÇéÉàÀâ 1-.'";
    auto randomText = [&](std::size_t maxLength) {
      // Lengths run from 1 to maxLength, so no generated headword or text is empty.
      std::string text(1 + random() % maxLength, ' ');
      for (char& c : text) c = letters[random() % letters.size()];
      return text;
    };
    std::vector<FixtureRow> english, turkish;
    for (int i = 0; i < 3000; ++i) {
      english.push_back({randomText(12), "x"});
      turkish.push_back({randomText(12), "x"});
    }
    path = fixturePath("scan-index.db");
    writeFixtureDictionary(path, english, turkish);
    DbFailure failure;
    ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
    for (int i = 0; i < 400; ++i) {
      // Odd i takes an English row and even i a Turkish one; both tables hold 3000 rows, so
      // english.size() bounds either index.
      const FixtureRow& row = (i % 2 ? english : turkish)[random() % english.size()];
      std::size_t from = random() % row.name.size();
      // from lies inside the name and length runs from 1 to the characters left after it, so every
      // substring is non-empty and in range; for a 5-character name with from 3, length is 1 or 2.
      std::size_t length = 1 + random() % (row.name.size() - from);
      switch (i % 4) {
        case 0: texts.push_back(row.name.substr(0, length)); break;        // at the start
        case 1: texts.push_back(row.name.substr(row.name.size() - length)); break;  // at the end
        case 2: texts.push_back(row.name); break;                          // the whole headword
        default: texts.push_back(row.name.substr(from, length)); break;    // anywhere
      }
    }
    texts.push_back("ab");
    texts.push_back(randomText(30));  // longer than every headword
  }
  void TearDown() override {
    closeDictionary();
    // Resets the shared direction to 0 so that no test inherits another's.
    currentDirection = 0;
  }

  std::string path;
  std::vector<std::string> texts;
};

TEST_F(ScanIndexTest, FindsWhatTheRowByRowScanFindsInTheSameOrder) {
  for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
    ScanIndex index;
    DbFailure failure;
    ASSERT_TRUE(buildScanIndex(dictionaryDb, direction, index, failure)) << failure.text;
    EXPECT_EQ(direction, index.direction);
    for (const std::string& text : texts) {
      std::vector<std::string> expected = rowByRowMatches(direction, text);
      ASSERT_EQ(expected, indexMatches(index, text)) << direction << " \"" << text << "\"";
    }
  }
}

TEST_F(ScanIndexTest, ANameEndsAtItsFirstZeroByteAndAnEmptyNameIsOneToo) {
  // The rows are changed in the file the dictionary was opened from before the index is built, so
  // the build reads the changed rows.
  execOnFile(path, "UPDATE en2tr SET name = CAST(X'616200636162' AS TEXT) WHERE id = 2");
  execOnFile(path, "UPDATE en2tr SET name = '' WHERE id = 3");
  ScanIndex index;
  DbFailure failure;
  ASSERT_TRUE(buildScanIndex(dictionaryDb, DIRECTION_EN2TR, index, failure)) << failure.text;
  for (const char* text : {"ab", "cab", "a"}) {
    EXPECT_EQ(rowByRowMatches(DIRECTION_EN2TR, text), indexMatches(index, text)) << text;
  }
  // Every headword, the empty one too.
  EXPECT_EQ(rowByRowMatches(DIRECTION_EN2TR, ""), indexMatches(index, ""));
  std::vector<std::string> all = indexMatches(index, "");
  // Row 3's empty name appears among the matches as an empty string.
  EXPECT_NE(all.end(), std::find(all.begin(), all.end(), std::string()));
}

TEST(ScanIndexGroups, RowsOfOneHeadwordAreOneMatch) {
  // Homographs, and the rows of a Turkish word with several translations, side by side.
  std::string path = fixturePath("scan-groups.db");
  // bound, Bound and bound take ids 1 to 3 side by side, and sert, sert and Sert do the same, so
  // each run is one match spelled as its first row.
  writeFixtureDictionary(path, {{"bound", "1"}, {"Bound", "2"}, {"bound", "3"}, {"bounds", "4"},
                                {"unbound", "5"}},
                         {{"sert", "hard"}, {"sert", "harsh"}, {"Sert", "stiff"}, {"serte", "x"},
                          {"tersert", "y"}});
  DbFailure failure;
  ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  ScanIndex english, turkish;
  ASSERT_TRUE(buildScanIndex(dictionaryDb, DIRECTION_EN2TR, english, failure)) << failure.text;
  ASSERT_TRUE(buildScanIndex(dictionaryDb, DIRECTION_TR2EN, turkish, failure)) << failure.text;
  EXPECT_EQ((std::vector<std::string>{"bound", "bounds", "unbound"}), indexMatches(english, "bound"));
  EXPECT_EQ((std::vector<std::string>{"sert", "serte", "tersert"}), indexMatches(turkish, "ert"));
  closeDictionary();
}

TEST_F(ScanIndexTest, TheMatchesCopiedOutAreTheNamesFoundInOrderEachEndedByAZero) {
  ScanIndex index;
  DbFailure failure;
  ASSERT_TRUE(buildScanIndex(dictionaryDb, DIRECTION_TR2EN, index, failure)) << failure.text;
  for (const std::string& text : texts) {
    ScanMatches matches;
    findInScanIndex(index, text.c_str(), addScanMatch, &matches);
    std::string expected;
    std::vector<std::string> found = indexMatches(index, text);
    // Each name is appended with its terminating zero, name.size() + 1 bytes, which is the layout
    // addScanMatch keeps in matches.names.
    for (const std::string& name : found) expected.append(name.c_str(), name.size() + 1);
    ASSERT_EQ(found.size(), matches.count) << text;
    ASSERT_EQ(expected, matches.names) << text;
  }
  ScanMatches matches;
  addScanMatch(&matches, "ab");
  addScanMatch(&matches, "");
  addScanMatch(&matches, "cd");
  EXPECT_EQ(3u, matches.count);
  // The empty name adds only its zero, so three names take seven bytes.
  EXPECT_EQ(std::string("ab\0\0cd\0", 7), matches.names);
}

TEST_F(ScanIndexTest, AFailedReadLeavesNothing) {
  ScanIndex index;
  DbFailure failure;
  ASSERT_TRUE(buildScanIndex(dictionaryDb, DIRECTION_EN2TR, index, failure));
  // Dropping tr2en after a successful English build makes the Turkish build fail on an index that
  // already holds data.
  execOnFile(path, "DROP TABLE tr2en");
  EXPECT_FALSE(buildScanIndex(dictionaryDb, DIRECTION_TR2EN, index, failure));
  EXPECT_NE(std::string::npos, std::string(failure.text).find("Database hatası! : "));
  // The failed build clears the index: the direction goes back to 0 and both vectors are empty,
  // with nothing of the English build left.
  EXPECT_EQ(0, index.direction);
  EXPECT_TRUE(index.names.empty());
  EXPECT_TRUE(index.weights.empty());
}

}  // namespace
