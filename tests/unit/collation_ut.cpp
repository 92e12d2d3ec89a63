/*
 * Checks the two headword collations in two ways: directly through compareHeadwords and the weight
 * tables it takes, and through SQLite after enNoCaseCollation and trNoCaseCollation are registered
 * on an in-memory database. ORDER_CASES is the shared source of truth: the direct test and the
 * SQLite test both run every case, so the function and the registered collations must agree. The
 * weight-table test pins which bytes count as letters and where the Turkish letters sit. The
 * word-list test checks whole sort orders, including where equal and empty names end up.
 */
#include "collation.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct OrderCase {
  const char* collation;
  const char* left;   // code page 1254 (this file is compiled to it)
  const char* right;
  int order;          // -1 left sorts first, 0 equal, 1 right sorts first
};

// The cases expect the empty text after any other ("a" before "" under both collations), "C++"
// equal to "C--", and yet "a b" before "ab" and "zebra" before "Zebra ".
const OrderCase ORDER_CASES[] = {
    {"EN_NoCase", "abc", "ABC", 0},
    {"EN_NoCase", "ab", "abc", -1},
    {"EN_NoCase", "a b", "ab", -1},
    {"EN_NoCase", "a", "", -1},
    {"EN_NoCase", "", "", 0},
    {"EN_NoCase", "ş", "-", 0},
    {"EN_NoCase", "-", "1", 0},
    {"EN_NoCase", "I", "i", 0},
    {"EN_NoCase", "zebra", "Zebra ", -1},
    {"TR_NoCase", "I", "ı", 0},
    {"TR_NoCase", "İ", "i", 0},
    {"TR_NoCase", "I", "i", -1},
    {"TR_NoCase", "Ca", "Ça", -1},
    {"TR_NoCase", "Ça", "Da", -1},
    {"TR_NoCase", "G", "Ğ", -1},
    {"TR_NoCase", "Ğ", "H", -1},
    {"TR_NoCase", "U", "Ü", -1},
    {"TR_NoCase", "Ü", "V", -1},
    {"TR_NoCase", "À", "D", 0},
    {"TR_NoCase", "şeker", "ŞEKER", 0},
    {"TR_NoCase", "", "a", 1},
    {"EN_NoCase", "C++", "C--", 0},
    {"TR_NoCase", "C++", "C--", 0},
    {"EN_NoCase", "3D", "4D", 0},
    {"TR_NoCase", "3D", "4D", 0},
};

// Any name other than "EN_NoCase" gets the Turkish table, so the case table must only use the two
// registered names.
const WeightTable& weightsOf(const std::string& collation) {
  return collation == "EN_NoCase" ? englishWeights : turkishWeights;
}

}  // namespace

TEST(CompareHeadwords, OrdersTheEdgeCases) {
  for (const OrderCase& c : ORDER_CASES) {
    SCOPED_TRACE(std::string(c.collation) + ": '" + c.left + "' vs '" + c.right + "'");
    const WeightTable& weights = weightsOf(c.collation);
    int length1 = int(std::strlen(c.left)), length2 = int(std::strlen(c.right));
    EXPECT_EQ(c.order, compareHeadwords(weights, length1, c.left, length2, c.right));
    // Swapping the sides must negate the result, so each case also checks antisymmetry; an equal
    // case stays 0.
    EXPECT_EQ(-c.order, compareHeadwords(weights, length2, c.right, length1, c.left));
  }
}

TEST(CompareHeadwords, OnlyEverReturnsMinusOneZeroOrOne) {
  EXPECT_EQ(1, compareHeadwords(englishWeights, 1, "z", 1, "a"));
  EXPECT_EQ(-1, compareHeadwords(turkishWeights, 1, "a", 1, "z"));
  // Five bytes against one must still give exactly 1, not a length difference such as 4.
  EXPECT_EQ(1, compareHeadwords(englishWeights, 5, "abcde", 1, "a"));
}

TEST(WeightTables, GiveLettersTheirPlaceAndEveryOtherByteZero) {
  int englishLetters = 0, turkishLetters = 0;
  for (int byte = 0; byte < 256; ++byte) {
    bool asciiLetter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    // Every byte that is not an ASCII letter, including code page 1254's own letters, must weigh
    // zero in the English table.
    EXPECT_EQ(asciiLetter, englishWeights[byte] != 0) << byte;
    if (englishWeights[byte]) ++englishLetters;
    if (turkishWeights[byte]) ++turkishLetters;
    // 32 is the highest Turkish weight, the one 'z' takes.
    EXPECT_LE(turkishWeights[byte], 32);
  }
  EXPECT_EQ(52, englishLetters);
  EXPECT_EQ(66, turkishLetters);  // 32 letters in two cases, and À à
  EXPECT_EQ(26, englishWeights['z']);
  EXPECT_EQ(32, turkishWeights['z']);
  EXPECT_EQ(turkishWeights[0xDE], turkishWeights[0xFE]);  // Ş ş
  // With 's' at some weight w, ş must sit at w + 1, directly after s with no letter between.
  EXPECT_EQ(turkishWeights['s'] + 1, turkishWeights[0xFE]);
}

namespace {

class CollationsInSqlite : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SQLITE_OK, sqlite3_open(":memory:", &db));
    // The names registered here must match the collation names in ORDER_CASES, since they are
    // spliced into the SQL text.
    ASSERT_EQ(SQLITE_OK, sqlite3_create_collation(db, "EN_NoCase", SQLITE_UTF8, nullptr,
                                                  enNoCaseCollation));
    ASSERT_EQ(SQLITE_OK, sqlite3_create_collation(db, "TR_NoCase", SQLITE_UTF8, nullptr,
                                                  trNoCaseCollation));
  }
  void TearDown() override { sqlite3_close(db); }

  // -1, 0 or 1 as SQLite orders the two texts under the collation.
  int orderInSqlite(const char* collation, const char* left, const char* right) {
    // The query yields 1 when left sorts first (1 - 0), -1 when right does, and 0 when neither;
    // negating it gives the case table's convention.
    std::string sql = std::string("SELECT (?1 < ?2 COLLATE ") + collation + ") - (?1 > ?2 COLLATE " +
                      collation + ")";
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr));
    // SQLITE_STATIC is enough because the bound strings outlive the statement, which is finalized
    // before returning.
    sqlite3_bind_text(statement, 1, left, -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, right, -1, SQLITE_STATIC);
    EXPECT_EQ(SQLITE_ROW, sqlite3_step(statement));
    int lessMinusGreater = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return -lessMinusGreater;
  }

  std::vector<std::string> sorted(const char* collation, const std::vector<std::string>& words) {
    std::string sql = std::string("CREATE TEMP TABLE w (name TEXT COLLATE ") + collation + ")";
    // The table is dropped first so that one test can sort more than once; its failure on a first
    // call is ignored.
    sqlite3_exec(db, "DROP TABLE IF EXISTS temp.w", nullptr, nullptr, nullptr);
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr));
    for (const std::string& word : words) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, "INSERT INTO w VALUES (?)", -1, &statement, nullptr);
      sqlite3_bind_text(statement, 1, word.c_str(), -1, SQLITE_STATIC);
      sqlite3_step(statement);
      sqlite3_finalize(statement);
    }
    std::vector<std::string> result;
    sqlite3_stmt* statement = nullptr;
    // rowid grows with each insert, so as the second key it keeps equal names in insertion order.
    sqlite3_prepare_v2(db, "SELECT name FROM w ORDER BY name, rowid", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      result.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return result;
  }

  sqlite3* db = nullptr;
};

}  // namespace

TEST_F(CollationsInSqlite, CompareTheEdgeCasesAsTheFunctionDoes) {
  for (const OrderCase& c : ORDER_CASES) {
    SCOPED_TRACE(std::string(c.collation) + ": '" + c.left + "' vs '" + c.right + "'");
    EXPECT_EQ(c.order, orderInSqlite(c.collation, c.left, c.right));
  }
}

TEST_F(CollationsInSqlite, OrderTurkishAndEnglishWordLists) {
  std::vector<std::string> turkish = {"zeytin", "çanta", "ılık", "şeker", "Ilgaz", "iğne",
                                      "İzmir", "cam", "dağ", "ödev", "ağaç", "ütü", "güneş", "ğ"};
  std::vector<std::string> expectedTurkish = {"ağaç", "cam",  "çanta", "dağ",  "güneş",
                                              "ğ",    "Ilgaz", "ılık", "iğne", "İzmir",
                                              "ödev", "şeker", "ütü",  "zeytin"};
  EXPECT_EQ(expectedTurkish, sorted("TR_NoCase", turkish));

  // Under EN_NoCase, "C++" and "c--" compare equal, so their expected order comes from insertion
  // alone.
  std::vector<std::string> english = {"Zebra", "apple", "Apple", "a b", "ab", "", "C++", "c--"};
  // Equal names keep their insertion order; the empty name sorts last.
  std::vector<std::string> expectedEnglish = {"a b", "ab", "apple", "Apple", "C++", "c--",
                                              "Zebra", ""};
  EXPECT_EQ(expectedEnglish, sorted("EN_NoCase", english));
}
