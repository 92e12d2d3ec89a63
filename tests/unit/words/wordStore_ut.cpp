#include "words/wordStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

#include "wordStoreFixture.h"

namespace {

// A value a pragma or a query gives on another connection.
std::string firstValue(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  std::string value = "(none)";
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

WordRow historyRow(const char* headword, int direction, const char* translations,
                   std::int64_t count, std::int64_t first, std::int64_t last) {
  return makeRow(WORD_HISTORY, headword, direction, translations, count, first, last);
}

WordRow favouriteRow(const char* headword, int direction, const char* translations,
                     std::int64_t added) {
  return makeRow(WORD_FAVOURITE, headword, direction, translations, 0, added, added);
}

// A fresh store for each test, named after it, closed at its end.
class WordStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    path = freshStorePath(std::string("words_") +
                          testing::UnitTest::GetInstance()->current_test_info()->name());
    openTestStore(path, store);
  }
  void TearDown() override { closeWordStore(store); }

  std::string path;
  WordStore store;
};

}  // namespace

TEST_F(WordStoreTest, ANewFileGetsTheSchemaInWalMode) {
  closeWordStore(store);
  EXPECT_EQ(std::to_string(WORD_STORE_VERSION), firstValue(path, "PRAGMA user_version"));
  EXPECT_EQ("wal", firstValue(path, "PRAGMA journal_mode"));
  EXPECT_EQ("history_recent",
            firstValue(path, "SELECT name FROM sqlite_master WHERE type = 'index' AND"
                             " tbl_name = 'history' AND sql LIKE '%last_time%'"));
}

TEST_F(WordStoreTest, AToggleSetsAndClearsOneWordInOneDirection) {
  struct Step {
    const char* headword;
    int direction;
    bool favouriteAfter;
  };
  const Step steps[] = {
      {"ağaç", WORD_TR2EN, true},  {"ağaç", WORD_EN2TR, true},  {"ağaç", WORD_TR2EN, false},
      {"ağaç", WORD_TR2EN, true},  {"tree", WORD_EN2TR, true},  {"ağaç", WORD_EN2TR, false},
  };
  for (const Step& step : steps) {
    bool favourite = !step.favouriteAfter;
    ASSERT_TRUE(toggleFavourite(store, step.headword, step.direction, "tree", 1000, favourite))
        << store.error;
    EXPECT_EQ(step.favouriteAfter, favourite) << step.headword << step.direction;
    bool stored = !favourite;
    ASSERT_TRUE(isFavourite(store, step.headword, step.direction, stored)) << store.error;
    EXPECT_EQ(favourite, stored);
  }
  std::vector<WordRow> rows;
  ASSERT_TRUE(listWords(store, WORD_FAVOURITE, rows)) << store.error;
  EXPECT_EQ(2u, rows.size());
}

TEST_F(WordStoreTest, ALookUpCountsKeepsItsFirstTimeAndComesFirst) {
  struct Lookup {
    const char* headword;
    int direction;
    const char* translations;
    std::int64_t time;
  };
  const Lookup lookups[] = {
      {"şoför", WORD_TR2EN, "driver", 100},  {"book", WORD_EN2TR, "kitap", 200},
      {"şoför", WORD_TR2EN, "chauffeur", 300}, {"book", WORD_TR2EN, "?", 400},
      {"İzmir", WORD_TR2EN, "Smyrna", 500},  {"şoför", WORD_TR2EN, "driver, chauffeur", 600},
  };
  for (const Lookup& lookup : lookups) {
    ASSERT_TRUE(recordLookup(store, lookup.headword, lookup.direction, lookup.translations,
                             lookup.time))
        << store.error;
  }
  std::vector<WordRow> rows;
  ASSERT_TRUE(listWords(store, WORD_HISTORY, rows)) << store.error;
  const std::vector<WordRow> expected = {
      historyRow("şoför", WORD_TR2EN, "driver, chauffeur", 3, 100, 600),
      historyRow("İzmir", WORD_TR2EN, "Smyrna", 1, 500, 500),
      historyRow("book", WORD_TR2EN, "?", 1, 400, 400),
      historyRow("book", WORD_EN2TR, "kitap", 1, 200, 200),
  };
  EXPECT_EQ(describeRows(expected), describeRows(rows));
  ASSERT_TRUE(recentLookups(store, 2, rows)) << store.error;
  EXPECT_EQ(describeRows({expected[0], expected[1]}), describeRows(rows));
}

TEST_F(WordStoreTest, TheRecentLookUpsAreTheNewestOfManyNewestFirst) {
  // Times out of order, so that insertion order cannot stand in for time order.
  const int count = 40;
  for (int i = 0; i < count; ++i) {
    std::int64_t time = (i * 17) % count;
    ASSERT_TRUE(recordLookup(store, "w" + std::to_string(time), WORD_EN2TR, "", time))
        << store.error;
  }
  std::vector<WordRow> rows;
  ASSERT_TRUE(recentLookups(store, 10, rows)) << store.error;
  ASSERT_EQ(10u, rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(count - 1 - static_cast<std::int64_t>(i), rows[i].lastTime);
    EXPECT_EQ("w" + std::to_string(rows[i].lastTime), rows[i].headword);
  }
}

TEST_F(WordStoreTest, ARemovedRowLeavesTheOtherListAndDirectionAlone) {
  bool favourite = false;
  ASSERT_TRUE(toggleFavourite(store, "göz", WORD_TR2EN, "eye", 10, favourite));
  ASSERT_TRUE(toggleFavourite(store, "göz", WORD_EN2TR, "?", 11, favourite));
  ASSERT_TRUE(recordLookup(store, "göz", WORD_TR2EN, "eye", 12));
  ASSERT_TRUE(removeWord(store, WORD_FAVOURITE, "göz", WORD_TR2EN)) << store.error;
  ASSERT_TRUE(removeWord(store, WORD_FAVOURITE, "yok", WORD_TR2EN)) << "no row is no failure";
  EXPECT_EQ(describeRows({favouriteRow("göz", WORD_EN2TR, "?", 11)}),
            listedRows(store, WORD_FAVOURITE));
  EXPECT_EQ(describeRows({historyRow("göz", WORD_TR2EN, "eye", 1, 12, 12)}),
            listedRows(store, WORD_HISTORY));
  ASSERT_TRUE(removeWord(store, WORD_HISTORY, "göz", WORD_TR2EN)) << store.error;
  EXPECT_TRUE(listedRows(store, WORD_HISTORY).empty());
}

TEST_F(WordStoreTest, WordsStayAfterTheStoreIsClosedAndOpenedAgain) {
  bool favourite = false;
  ASSERT_TRUE(toggleFavourite(store, "çiçek", WORD_TR2EN, "flower", 50, favourite));
  ASSERT_TRUE(recordLookup(store, "çiçek", WORD_TR2EN, "flower", 60));
  closeWordStore(store);
  openTestStore(path, store);
  EXPECT_EQ(describeRows({favouriteRow("çiçek", WORD_TR2EN, "flower", 50)}),
            listedRows(store, WORD_FAVOURITE));
  EXPECT_EQ(describeRows({historyRow("çiçek", WORD_TR2EN, "flower", 1, 60, 60)}),
            listedRows(store, WORD_HISTORY));
}

TEST_F(WordStoreTest, ImportedRowsSkipTheWordsAlreadyThere) {
  ASSERT_TRUE(recordLookup(store, "ışık", WORD_TR2EN, "light", 70));
  const std::vector<WordRow> imported = {
      historyRow("ışık", WORD_TR2EN, "lamp", 9, 1, 2),  // there already: the store's row stays
      historyRow("ışık", WORD_EN2TR, "?", 2, 3, 4),
      favouriteRow("ışık", WORD_TR2EN, "light", 5),
      favouriteRow("ışık", WORD_TR2EN, "light", 6),  // twice in the rows
  };
  WordImportCounts counts;
  ASSERT_TRUE(addImportedWords(store, imported, counts)) << store.error;
  EXPECT_EQ(2, counts.taken);
  EXPECT_EQ(2, counts.skipped);
  EXPECT_EQ(describeRows({historyRow("ışık", WORD_TR2EN, "light", 1, 70, 70), imported[1]}),
            listedRows(store, WORD_HISTORY));
  ASSERT_TRUE(addImportedWords(store, imported, counts));
  EXPECT_EQ(0, counts.taken) << "the same rows again change nothing";
  EXPECT_EQ(4, counts.skipped);
}

// Each kind of damage is reported as such; the file set aside, a new store starts in its place
// and the old bytes are kept under the new name.
TEST(WordStore, ADamagedFileIsReportedSetAsideAndReplaced) {
  struct Case {
    const char* name;
    void (*damage)(const std::string& path);
  };
  const Case cases[] = {
      {"garbage",
       [](const std::string& path) {
         std::string bytes;
         for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 251);
         writeBytes(path, bytes);
       }},
      {"truncated",
       [](const std::string& path) {
         WordStore store;
         openTestStore(path, store);
         std::vector<WordRow> rows;
         for (int i = 0; i < 3000; ++i) {
           rows.push_back(historyRow(("word" + std::to_string(i)).c_str(), WORD_EN2TR,
                                     "a translation long enough to fill pages", 1, i, i));
         }
         WordImportCounts counts;
         addImportedWords(store, rows, counts);
         closeWordStore(store);
         std::string bytes = readBytes(path);
         writeBytes(path, bytes.substr(0, bytes.size() / 2));
       }},
      {"foreign",
       [](const std::string& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE notes(text)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"newer",
       [](const std::string& path) {
         WordStore store;
         openTestStore(path, store);
         sqlite3_exec(store.db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
         closeWordStore(store);
       }},
      {"missing_table",
       [](const std::string& path) {
         WordStore store;
         openTestStore(path, store);
         sqlite3_exec(store.db, "DROP TABLE favourites", nullptr, nullptr, nullptr);
         closeWordStore(store);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = freshStorePath(std::string("words_damaged_") + c.name);
    c.damage(path);
    std::string damagedBytes = readBytes(path);
    WordStore store;
    std::string reason;
    EXPECT_EQ(WORD_STORE_DAMAGED, openWordStore(path, 100, store, reason));
    EXPECT_EQ(nullptr, store.db);
    EXPECT_FALSE(reason.empty());
    std::string asideName;
    ASSERT_TRUE(setAsideWordStore(path, ASIDE_DATE, asideName));
    EXPECT_EQ(path.substr(0, path.size() - 3) + "-" + ASIDE_DATE + ".db", asideName);
    EXPECT_EQ(damagedBytes, readBytes(asideName));
    openTestStore(path, store);
    EXPECT_TRUE(listedRows(store, WORD_HISTORY).empty());
    closeWordStore(store);
  }
}

TEST(WordStore, ASecondSetAsideOnTheSameDayTakesACounter) {
  std::string path = freshStorePath("words_aside_twice");
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    writeBytes(path, "not a database " + std::to_string(i));
    std::string asideName;
    ASSERT_TRUE(setAsideWordStore(path, ASIDE_DATE, asideName));
    EXPECT_EQ("not a database " + std::to_string(i), readBytes(asideName));
    names.push_back(asideName);
  }
  std::string stem = path.substr(0, path.size() - 3) + "-" + ASIDE_DATE;
  EXPECT_EQ((std::vector<std::string>{stem + ".db", stem + "-2.db", stem + "-3.db"}), names);
}

TEST_F(WordStoreTest, AFileAnotherProgramHoldsIsReportedLocked) {
  closeWordStore(store);
  sqlite3* other = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &other));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE",
                                    nullptr, nullptr, nullptr));
  std::string reason;
  EXPECT_EQ(WORD_STORE_LOCKED, openWordStore(path, 100, store, reason)) << reason;
  EXPECT_EQ(nullptr, store.db);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  openTestStore(path, store);
}
