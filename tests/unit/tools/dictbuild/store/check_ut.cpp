// check finds what makes the program misread a file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "dictbuildTestSupport.h"
#include "store/dbCheck.h"

namespace {

class Check : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(folder.file("en.tsv"),
              "apple\telma\nbook\tkitap\nclock\tsaat\ndoor\tkap\xC4\xB1\negg\tyumurta\n");
    writeFile(folder.file("tr.tsv"), "elma\tapple\nkap\xC4\xB1\tdoor\nsaat\tclock\n");
    ASSERT_EQ(0, runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), db}).exitCode);
  }

  // Runs SQL with the collations (an index on name needs them to change).
  void damage(const std::string& sql) {
    sqlite3* connection = openWithCollations(db);
    execute(connection, sql);
    sqlite3_close(connection);
  }

  // Stores an entry text as it is, enciphered the program's way.
  void storeText(const char* table, int id, const std::string& text) {
    sqlite3* connection = openWithCollations(db);
    sqlite3_stmt* statement = nullptr;
    std::string sql = std::string("UPDATE ") + table + " SET desc=? WHERE id=?";
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr));
    std::string desc = storedDesc(text);
    sqlite3_bind_blob(statement, 1, desc.data(), int(desc.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, id);
    EXPECT_EQ(SQLITE_DONE, sqlite3_step(statement));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
  }

  CheckResult check() {
    CheckResult result;
    std::string error;
    EXPECT_TRUE(checkDictionary(db, result, error)) << error;
    return result;
  }

  TempFolder folder;
  std::string db = folder.file("dict.db");
};

TEST_F(Check, PassesAGoodFile) {
  CheckResult result = check();
  EXPECT_TRUE(checkPassed(result));
  EXPECT_EQ(5, result.en2tr.rows);
  EXPECT_EQ(3, result.tr2en.rows);
  EXPECT_EQ(0, result.unmatchedTranslations);
  EXPECT_TRUE(result.problems.empty());
  ToolRun run = runTool({"check", db});
  EXPECT_EQ(0, run.exitCode);
  EXPECT_NE(std::string::npos, run.out.find("check passed")) << run.out;
}

TEST_F(Check, FindsAGapInTheIds) {
  damage("UPDATE en2tr SET id=7 WHERE id=5");
  CheckResult result = check();
  EXPECT_FALSE(checkPassed(result));
  EXPECT_EQ(1, result.en2tr.problems);
  ASSERT_EQ(1u, result.problems.size());
  EXPECT_EQ("en2tr id 7 \"egg\": expected id 5 (ids 1..N without gaps)", result.problems[0]);
  ToolRun run = runTool({"check", db});
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.err.find(db + ": en2tr id 7 \"egg\"")) << run.err;
  EXPECT_NE(std::string::npos, run.out.find("check FAILED")) << run.out;
}

TEST_F(Check, FindsIdsThatDoNotStartAtOne) {
  damage("UPDATE tr2en SET id=id+10");
  CheckResult result = check();
  EXPECT_EQ(1, result.tr2en.problems);
  ASSERT_EQ(1u, result.problems.size());
  EXPECT_EQ("tr2en id 11 \"elma\": expected id 1 (ids 1..N without gaps)", result.problems[0]);
}

TEST_F(Check, FindsRowsOutOfCollationOrder) {
  damage("UPDATE en2tr SET name='zebra' WHERE id=2");
  CheckResult result = check();
  EXPECT_FALSE(checkPassed(result));
  ASSERT_EQ(1u, result.problems.size());
  EXPECT_EQ("en2tr id 3 \"clock\": out of EN_NoCase order after \"zebra\"", result.problems[0]);
}

// In TR_NoCase dotless ı comes before i: "kapı" < "kapi", while bytes say otherwise.
TEST_F(Check, JudgesOrderByTheTablesOwnCollation) {
  damage("UPDATE tr2en SET name='kapi' WHERE id=2;"
         "UPDATE tr2en SET name=CAST(X'6B6170FD' AS TEXT) WHERE id=3");
  CheckResult result = check();
  ASSERT_EQ(1u, result.problems.size());
  EXPECT_EQ("tr2en id 3 \"kap\xC4\xB1\": out of TR_NoCase order after \"kapi\"", result.problems[0]);
}

TEST_F(Check, FindsBrokenEntryTexts) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"kit\x81p", "entry text: byte undefined in code page 1254 at byte 3"},
      {"kit{ap", "entry text: unbalanced braces at byte 6"},
      {"kitap\\", "entry text: backslash at the end of the text at byte 5"},
      {std::string("ki\0ap", 5), "entry text: zero byte at byte 2"},
      {std::string(5000, 'k'), "entry text: longer than 4999 bytes at byte 4999"},
  };
  for (const auto& test : cases) {
    storeText("en2tr", 2, test.text);
    CheckResult result = check();
    ASSERT_EQ(1u, result.problems.size()) << test.message;
    EXPECT_EQ(std::string("en2tr id 2 \"book\": ") + test.message, result.problems[0]);
  }
}

// One byte of the stored desc changed through SQLite: the enciphered block no longer
// deciphers to the text, here to a byte that code page 1254 leaves undefined.
TEST_F(Check, FindsADescCorruptedInPlace) {
  std::vector<StoredRow> rows = readRows(db, "en2tr");
  std::string desc = rows[0].desc;  // "elma": 4 bytes, the tail cipher of a zero block
  std::string wanted = "el\x81" "a";
  desc[2] = char(desc[2] ^ 'm' ^ '\x81');  // a tail byte is plain XOR: flip m to 0x81
  sqlite3* connection = openWithCollations(db);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(connection, "UPDATE en2tr SET desc=? WHERE id=1", -1,
                                          &statement, nullptr));
  sqlite3_bind_blob(statement, 1, desc.data(), int(desc.size()), SQLITE_TRANSIENT);
  EXPECT_EQ(SQLITE_DONE, sqlite3_step(statement));
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  ASSERT_EQ(wanted, readRows(db, "en2tr")[0].text);
  CheckResult result = check();
  ASSERT_EQ(1u, result.problems.size());
  EXPECT_EQ("en2tr id 1 \"apple\": entry text: byte undefined in code page 1254 at byte 2",
            result.problems[0]);
}

TEST_F(Check, FindsAMissingIndexAndAWrongCollation) {
  damage("DROP INDEX tr2en_name");
  CheckResult result = check();
  EXPECT_EQ(2, result.tr2en.problems);
  ASSERT_EQ(2u, result.problems.size());
  EXPECT_EQ("tr2en no index serves \"SELECT id FROM tr2en WHERE name >= ? limit 1\"",
            result.problems[0]);

  damage("DROP TABLE en2tr;"
         "CREATE TABLE en2tr (id INTEGER PRIMARY KEY, name TEXT NOT NULL, desc BLOB NOT NULL);"
         "CREATE INDEX en2tr_name ON en2tr(name)");
  result = check();
  ASSERT_FALSE(result.problems.empty());
  EXPECT_EQ("en2tr column name is not declared COLLATE EN_NoCase", result.problems[0]);
}

TEST_F(Check, WarnsOfTurkishTextsThatAreNoEnglishHeadword) {
  storeText("tr2en", 3, "wall clock");
  CheckResult result = check();
  EXPECT_TRUE(checkPassed(result));
  EXPECT_EQ(1, result.unmatchedTranslations);
  ASSERT_EQ(1u, result.warnings.size());
  EXPECT_EQ("tr2en id 3 \"saat\": entry text \"wall clock\" is no en2tr headword",
            result.warnings[0]);
  EXPECT_EQ(0, runTool({"check", db}).exitCode);
}

TEST_F(Check, RefusesAFileThatIsNoDatabase) {
  writeFile(folder.file("junk.db"), std::string(4096, 'j'));
  ToolRun run = runTool({"check", folder.file("junk.db")});
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.err.find(folder.file("junk.db") + ": ")) << run.err;
  run = runTool({"check", folder.file("none.db")});
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.err.find(folder.file("none.db") + ": no such file")) << run.err;
}

}  // namespace

TEST_F(Check, PassesAFileWithoutWordCountsAndOneWithGoodOnes) {
  EXPECT_FALSE(check().hasFrequency);
  damage("CREATE TABLE en_frequency (name TEXT PRIMARY KEY, count INTEGER);"
         "INSERT INTO en_frequency VALUES ('apple', 12), ('door', 0), ('t\xfdp', 3)");
  CheckResult result = check();
  EXPECT_TRUE(result.hasFrequency);
  EXPECT_TRUE(checkPassed(result));
  EXPECT_EQ(3, result.frequency.rows);
  ToolRun run = runTool({"check", db});
  EXPECT_EQ(0, run.exitCode);
  EXPECT_NE(std::string::npos, run.out.find("en_frequency 3 rows, 0 problems")) << run.out;
}

TEST_F(Check, RejectsMalformedWordCounts) {
  damage("CREATE TABLE en_frequency (name TEXT PRIMARY KEY, count INTEGER);"
         "INSERT INTO en_frequency VALUES ('apple', -1), ('', 4), ('door', 'many'), ('egg', 2.5)");
  CheckResult result = check();
  EXPECT_FALSE(checkPassed(result));
  EXPECT_EQ(4, result.frequency.problems);
  ASSERT_EQ(4u, result.problems.size());
  EXPECT_EQ("en_frequency id 1 \"apple\": count is not an integer >= 0", result.problems[0]);
  EXPECT_EQ("en_frequency id 2 \"\": name is not a non-empty text", result.problems[1]);
  ToolRun run = runTool({"check", db});
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.out.find("check FAILED")) << run.out;
}

TEST_F(Check, RejectsWordCountsWithoutTheirColumnsOrIndex) {
  damage("CREATE TABLE en_frequency (word TEXT, n INTEGER)");
  CheckResult result = check();
  EXPECT_FALSE(checkPassed(result));
  EXPECT_EQ(1, result.frequency.problems);
  damage("DROP TABLE en_frequency; CREATE TABLE en_frequency (name TEXT, count INTEGER)");
  result = check();
  EXPECT_FALSE(checkPassed(result));
  ASSERT_EQ(1u, result.problems.size());
  EXPECT_EQ("en_frequency is not indexed on name", result.problems[0]);
}
