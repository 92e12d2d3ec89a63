/*
 * Tests the folded index, which is built either from a list of names or from a direction's table
 * in the open dictionary. Its entries are sorted by folded key, each holding an offset into one
 * shared key buffer and a headword id, with a parallel array of shapes. Prefix look-up returns the
 * first matching id, or 0 when nothing matches. Key look-up fills a vector with every id of that
 * key. The file-based tests require that a build from the table gives the same entries as a build
 * from the table's names read in id order, and that a failed build empties the index.
 */
#include "foldedIndex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "dictionaryFixture.h"

namespace {

// A Turkish table in collation order (code page 1254, as every literal); ids 1, 2, ... The comments give each headword's key.
const char* const TURKISH[] = {
    "acı",       // 1 aci
    "açı",       // 2 aci
    "açık",      // 3 acik
    "ağaç",      // 4 agac
    "ılık",      // 5 ilik
    "ISIK",      // 6 isik
    "Işık",      // 7 isik
    "ışık",      // 8 one headword with Işık
    "isim",      // 9 isim
    "soğan",     // 10 sogan
    "soğuk",     // 11 soguk
    "soğutucu",  // 12 sogutucu
    "sokak",     // 13 sokak
    "şeker",     // 14 seker
    "üzüm",      // 15 uzum
};

// Ids follow positions from 1, matching the numbers in the table's comments.
std::vector<std::string> turkishNames() {
  std::vector<std::string> names;
  for (const char* name : TURKISH) names.push_back(name);
  return names;
}

FoldedIndex turkishIndex() {
  FoldedIndex index;
  // Işık and ışık are equal under the Turkish collation, so id 8 yields no entry of its own, as
  // the sorted-entries test expects.
  buildFoldedIndexFromNames(DIRECTION_TR2EN, turkishNames(), index);
  return index;
}

// entry.key is an offset into index.keys, so data() plus it is the key's string. Pairing it with
// the id lets whole indexes be compared with one EXPECT_EQ.
std::vector<std::pair<std::string, int>> entriesOf(const FoldedIndex& index) {
  std::vector<std::pair<std::string, int>> entries;
  for (const FoldedEntry& entry : index.entries) {
    entries.emplace_back(index.keys.data() + entry.key, entry.id);
  }
  return entries;
}

// The text is folded before the search, so "SOĞUT" and "ışı" act as "sogut" and "isi". "s" lands
// on 14 because "seker" sorts before "sogan". The empty text lands on the first entry, and texts
// that start no key give 0.
TEST(FoldedIndex, APrefixLandsOnTheFirstHeadwordByKeyThenById) {
  const struct {
    const char* text;
    int id;
  } cases[] = {
      {"sogut", 12}, {"SOĞUT", 12}, {"sogu", 11}, {"sog", 10}, {"so", 10},
      {"s", 14},  // şeker's key comes before soğan's
      {"aci", 1},    {"açık", 3},   {"isi", 6},   {"ışı", 6},  {"ı", 5},   {"uz", 15},
      {"", 1},       {"b", 0},      {"sogutucular", 0},        {"zz", 0},  {"üzümm", 0},
  };
  FoldedIndex index = turkishIndex();
  for (const auto& c : cases) {
    EXPECT_EQ(c.id, firstWithFoldedPrefix(index, c.text)) << c.text;
  }
}

TEST(FoldedIndex, AShapeHoldsAKeysLettersAndLength) {
  const struct {
    const char* key;
    std::uint32_t letters;
    std::uint32_t length;
  } cases[] = {
      {"", 0, 0},
      {"abc", 0x7, 3},
      {"zaza", (1u << 25) | 1u, 4},
      {"a-1 \xe6", 1, 5},  // only a..z count
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 1, SHAPE_LONGEST},
  };
  for (const auto& c : cases) {
    // Bit n of the letters marks letter 'a'+n, and the length sits above SHAPE_LENGTH_SHIFT. For
    // example "zaza" sets bits 25 and 0 with length 4, and a key longer than SHAPE_LONGEST is
    // expected to be held at SHAPE_LONGEST.
    EXPECT_EQ(c.letters | c.length << SHAPE_LENGTH_SHIFT, foldedKeyShape(c.key)) << c.key;
  }
  FoldedIndex index = turkishIndex();
  // Shapes run parallel to entries, one per entry at the same position.
  ASSERT_EQ(index.entries.size(), index.shapes.size());
  for (std::size_t i = 0; i < index.entries.size(); ++i) {
    EXPECT_EQ(foldedKeyShape(index.keys.data() + index.entries[i].key), index.shapes[i]);
  }
}

TEST(FoldedIndex, AKeyGivesEveryHeadwordOfItInIdOrder) {
  const struct {
    const char* text;
    std::vector<int> ids;
  } cases[] = {
      {"aci", {1, 2}}, {"AÇI", {1, 2}}, {"isik", {6, 7}}, {"ışık", {6, 7}}, {"acik", {3}},
      {"Üzüm", {15}},  {"sogu", {}},    {"", {}},         {"zz", {}},
  };
  FoldedIndex index = turkishIndex();
  for (const auto& c : cases) {
    // The stale 99 must be gone afterwards, so the call replaces the vector's contents instead of
    // appending to them. "sogu" is only a prefix and gives nothing.
    std::vector<int> ids = {99};  // what was there goes
    headwordsWithFoldedKey(index, c.text, ids);
    EXPECT_EQ(c.ids, ids) << c.text;
  }
}

TEST(FoldedIndex, KeysAreSortedAndEqualKeysStayInIdOrder) {
  FoldedIndex index = turkishIndex();
  EXPECT_EQ(DIRECTION_TR2EN, index.direction);
  // Entries are ordered by key bytes, so seker (14) precedes sogan (10). Equal keys keep id order
  // (6 before 7), and id 8 is absent.
  const std::vector<std::pair<std::string, int>> expected = {
      {"aci", 1},    {"aci", 2},    {"acik", 3},   {"agac", 4},      {"ilik", 5},
      {"isik", 6},   {"isik", 7},   {"isim", 9},   {"seker", 14},    {"sogan", 10},
      {"soguk", 11}, {"sogutucu", 12}, {"sokak", 13}, {"uzum", 15},
  };
  EXPECT_EQ(expected, entriesOf(index));
}

class FoldedIndexFile : public testing::Test {
 protected:
  // Writes a fresh fixture file with both tables and opens it as the dictionary. TearDown closes
  // it after each test.
  void open(const std::vector<FixtureRow>& english, const std::vector<FixtureRow>& turkish) {
    path = fixturePath("folded-index.db");
    writeFixtureDictionary(path, english, turkish);
    DbFailure failure;
    ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  }
  void TearDown() override { closeDictionary(); }

  std::string path;
};

std::vector<FixtureRow> rowsOf(const std::vector<std::string>& names) {
  std::vector<FixtureRow> rows;
  // Each name gets the placeholder description "x"; only the names matter to the index.
  for (const std::string& name : names) rows.push_back({name, "x"});
  return rows;
}

std::vector<std::string> namesOf(const char* table) {
  std::vector<std::string> names;
  char sql[100];
  std::snprintf(sql, sizeof sql, "SELECT name FROM %s ORDER BY id", table);
  DbFailure failure;
  // The callback has no captures, so the vector reaches it through the context pointer.
  EXPECT_TRUE(forEachName(sql,
                          [](void* context, const char* name) {
                            static_cast<std::vector<std::string>*>(context)->push_back(name);
                          },
                          &names, failure))
      << failure.text;
  return names;
}

TEST_F(FoldedIndexFile, ReadFromTheTableAsFromItsNames) {
  open(rowsOf({"naïve", "cafe", "café", "bound", "Bound", "bounds"}), rowsOf(turkishNames()));
  for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
    FoldedIndex fromTable, fromNames;
    DbFailure failure;
    ASSERT_TRUE(buildFoldedIndex(dictionaryDb, direction, fromTable, failure)) << failure.text;
    // namesOf reads the table in id order, so the name-built index gets the same ids as the rows.
    buildFoldedIndexFromNames(direction, namesOf(directionTable(direction)), fromNames);
    EXPECT_EQ(direction, fromTable.direction);
    EXPECT_EQ(entriesOf(fromNames), entriesOf(fromTable)) << direction;
    // A non-empty result keeps two empty indexes from passing as equal.
    EXPECT_FALSE(fromTable.entries.empty());
  }
}

TEST_F(FoldedIndexFile, RowsEqualUnderTheCollationAreOneHeadwordWithTheFirstRowsId) {
  // English weighs no accent: café and cafe are two headwords of one key; bound is one.
  open(rowsOf({"bound", "Bound", "bound", "bounds", "café", "cafe"}),
       rowsOf({"sert", "Sert", "sert", "serte"}));
  // English rows: bound (1), Bound (2), bound (3), bounds (4), café (5), cafe (6). Turkish rows:
  // sert (1), Sert (2), sert (3), serte (4).
  FoldedIndex english, turkish;
  DbFailure failure;
  ASSERT_TRUE(buildFoldedIndex(dictionaryDb, DIRECTION_EN2TR, english, failure)) << failure.text;
  ASSERT_TRUE(buildFoldedIndex(dictionaryDb, DIRECTION_TR2EN, turkish, failure)) << failure.text;
  std::vector<int> ids;
  headwordsWithFoldedKey(english, "bound", ids);
  EXPECT_EQ(std::vector<int>{1}, ids);
  headwordsWithFoldedKey(english, "cafe", ids);
  EXPECT_EQ((std::vector<int>{5, 6}), ids);
  // The four entries are bound, bounds, and cafe twice, with ids 5 and 6.
  EXPECT_EQ(4u, english.entries.size());
  headwordsWithFoldedKey(turkish, "SERT", ids);
  EXPECT_EQ(std::vector<int>{1}, ids);
  EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"sert", 1}, {"serte", 4}}),
            entriesOf(turkish));
}

TEST_F(FoldedIndexFile, AnEmptyTableFindsNothing) {
  open(rowsOf({"bound"}), {});
  FoldedIndex index;
  DbFailure failure;
  ASSERT_TRUE(buildFoldedIndex(dictionaryDb, DIRECTION_TR2EN, index, failure)) << failure.text;
  EXPECT_TRUE(index.entries.empty());
  for (const char* text : {"", "a", "zz"}) {
    // Unlike the filled index, where the empty text gives id 1, an empty index gives 0 for every
    // text.
    EXPECT_EQ(0, firstWithFoldedPrefix(index, text)) << text;
    std::vector<int> ids;
    headwordsWithFoldedKey(index, text, ids);
    EXPECT_TRUE(ids.empty()) << text;
  }
}

TEST_F(FoldedIndexFile, AFailingReadLeavesNothing) {
  open(rowsOf({"bound"}), rowsOf({"sert"}));
  FoldedIndex index;
  DbFailure failure;
  // This first build fills the index, so the later failure is seen to clear what was already
  // there.
  ASSERT_TRUE(buildFoldedIndex(dictionaryDb, DIRECTION_EN2TR, index, failure)) << failure.text;
  execOnFile(path, "DROP TABLE tr2en");
  EXPECT_FALSE(buildFoldedIndex(dictionaryDb, DIRECTION_TR2EN, index, failure));
  EXPECT_STRNE("", failure.text);
  // On failure the index is reset in full: direction 0, no entries and no key bytes.
  EXPECT_EQ(0, index.direction);
  EXPECT_TRUE(index.entries.empty());
  EXPECT_TRUE(index.keys.empty());
}

}  // namespace
