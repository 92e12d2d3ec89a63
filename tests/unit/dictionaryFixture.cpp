/*
 * Builds and alters small SQLite dictionary files for tests. writeFixtureDictionary creates both
 * tables in one transaction, sorts each table's rows with compareHeadwords under its weight table
 * and numbers them from 1, so ids follow collation order. Entry text is stored after
 * writeEntryText has processed it. Each other helper opens its own connection through
 * openFixtureFile, which registers the two collations that the name columns and indexes use, does
 * one piece of work and closes the connection. On Windows every path is converted from code page
 * 1254 to UTF-8 before SQLite sees it.
 */
#include "dictionaryFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include "collation.h"
#include "entryDocument.h"

#ifdef _WIN32
#include <windows.h>
#endif

std::string fixturePath(const std::string& fileName) {
  std::string path = testing::TempDir() + "lugatix_" + fileName;
  // The old file is removed so each test starts from nothing; a missing file is no error for
  // std::remove.
  std::remove(path.c_str());
  return path;
}

namespace {

// SQLite takes UTF-8 file names; on Windows the tests' paths are in code page 1254, as every text
// of the tests, whatever the code page of the Windows they run on.
std::string sqlitePath(const std::string& path) {
#ifdef _WIN32
  // The buffers are fixed. If either conversion fails, for example because the path does not fit,
  // it returns 0 and the path is passed on unconverted.
  wchar_t wide[4096];
  char utf8[4096 * 3];
  if (MultiByteToWideChar(1254, 0, path.c_str(), -1, wide, 4096) &&
      WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr)) {
    return utf8;
  }
#endif
  return path;
}

void writeTable(sqlite3* db, const char* table, const char* collation, const WeightTable& weights,
                std::vector<FixtureRow> rows) {
  // stable_sort keeps rows that compare equal in their given order, so ids stay predictable; the
  // sign of compareHeadwords gives the order.
  std::stable_sort(rows.begin(), rows.end(), [&](const FixtureRow& a, const FixtureRow& b) {
    return compareHeadwords(weights, int(a.name.size()), a.name.data(), int(b.name.size()),
                            b.name.data()) < 0;
  });
  // The name column declares the collation and gets an index, so SQLite compares names with the
  // registered function. loosenTable later removes the column types and NOT NULL.
  std::string create = std::string("CREATE TABLE ") + table +
                       " (id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE " + collation +
                       ", desc BLOB NOT NULL); CREATE INDEX " + table + "_name ON " + table +
                       "(name);";
  // An ASSERT in a void helper returns only from this helper, so after a failure here
  // writeFixtureDictionary still goes on to the other table.
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr));
  std::string insert = std::string("INSERT INTO ") + table + " VALUES (?, ?, ?)";
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, insert.c_str(), -1, &statement, nullptr));
  int id = 1;
  for (const FixtureRow& row : rows) {
    // One byte more than the text: writeEntryText fills size+1 bytes, and the entryDocument tests
    // show that the last byte is 0 and is never read back.
    std::vector<unsigned char> desc(row.entryText.size() + 1);
    writeEntryText(row.entryText.data(), int(row.entryText.size()), desc.data());
    // Ids run 1, 2, 3 in sorted order, and the tests' id look-ups depend on that.
    sqlite3_bind_int(statement, 1, id++);
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because desc is freed at the end of each pass.
    sqlite3_bind_text(statement, 2, row.name.data(), int(row.name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(statement, 3, desc.data(), int(desc.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(SQLITE_DONE, sqlite3_step(statement));
    // reset lets the prepared statement run again, and the next pass's binds replace the old
    // values.
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
}

}  // namespace

void writeFixtureDictionary(const std::string& path, std::vector<FixtureRow> en2tr,
                            std::vector<FixtureRow> tr2en) {
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(sqlitePath(path).c_str(), &db));
  // The collations must be registered before CREATE TABLE names them, otherwise SQLite rejects the
  // unknown collation sequence.
  sqlite3_create_collation(db, "EN_NoCase", SQLITE_UTF8, nullptr, enNoCaseCollation);
  sqlite3_create_collation(db, "TR_NoCase", SQLITE_UTF8, nullptr, trNoCaseCollation);
  // One transaction covers both tables, so the rows are committed together instead of once per
  // row; the results of BEGIN and COMMIT are not checked.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  writeTable(db, "en2tr", "EN_NoCase", englishWeights, std::move(en2tr));
  writeTable(db, "tr2en", "TR_NoCase", turkishWeights, std::move(tr2en));
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// A failed open is recorded as a non-fatal failure, and the handle is returned anyway.
sqlite3* openFixtureFile(const std::string& path) {
  sqlite3* db = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_open(sqlitePath(path).c_str(), &db)) << path;
  sqlite3_create_collation(db, "EN_NoCase", SQLITE_UTF8, nullptr, enNoCaseCollation);
  sqlite3_create_collation(db, "TR_NoCase", SQLITE_UTF8, nullptr, trNoCaseCollation);
  return db;
}

void execOnFile(const std::string& path, const std::string& sql) {
  sqlite3* db = openFixtureFile(path);
  char* error = nullptr;
  // sqlite3_exec sets error only on failure; sqlite3_free accepts null.
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error)) << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

long long integerOnFile(const std::string& path, const std::string& sql) {
  sqlite3* db = openFixtureFile(path);
  sqlite3_stmt* statement = nullptr;
  long long value = 0;
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr))
      << sqlite3_errmsg(db);
  // Only the first column of the first row is read; if there is no row, the 0 default is returned.
  if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

void storeEntryText(const std::string& path, const char* table, const char* name,
                    const std::string& text) {
  std::vector<unsigned char> desc(text.size() + 1);
  writeEntryText(text.data(), int(text.size()), desc.data());
  sqlite3* db = openFixtureFile(path);
  std::string sql = std::string("UPDATE ") + table + " SET desc=? WHERE name=?";
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr));
  sqlite3_bind_blob(statement, 1, desc.data(), int(desc.size()), SQLITE_TRANSIENT);
  // SQLITE_STATIC needs name to stay valid until the statement is finalized; it is the caller's
  // string, so it does.
  sqlite3_bind_text(statement, 2, name, -1, SQLITE_STATIC);
  EXPECT_EQ(SQLITE_DONE, sqlite3_step(statement)) << sqlite3_errmsg(db);
  // Exactly one row must change: a name that matches no row, or matches several, fails here.
  EXPECT_EQ(1, sqlite3_changes(db)) << "no row named " << name;
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// Copies the table into one with no declared types or constraints except the name collation, then
// drops the original and renames the copy. INSERT ... SELECT * keeps the ids. Any table other than
// en2tr gets TR_NoCase. The index is rebuilt because DROP TABLE removed it.
void loosenTable(const std::string& path, const char* table) {
  std::string name = table;
  const char* collation = name == "en2tr" ? "EN_NoCase" : "TR_NoCase";
  execOnFile(path, "CREATE TABLE loose (id INTEGER PRIMARY KEY, name COLLATE " +
                       std::string(collation) + ", desc); INSERT INTO loose SELECT * FROM " +
                       name + "; DROP TABLE " + name + "; ALTER TABLE loose RENAME TO " + name +
                       "; CREATE INDEX " + name + "_name ON " + name + "(name);");
}
