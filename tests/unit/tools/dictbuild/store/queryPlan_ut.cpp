// The program's two lookups use the name index of both tables.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "dictbuildTestSupport.h"

namespace {

std::string plan(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  std::string details;
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1,
                                          &statement, nullptr))
      << sqlite3_errmsg(db);
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    details += reinterpret_cast<const char*>(sqlite3_column_text(statement, 3));
    details += "\n";
  }
  sqlite3_finalize(statement);
  return details;
}

long long firstId(sqlite3* db, const std::string& sql, const std::string& bound) {
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr));
  sqlite3_bind_text(statement, 1, bound.data(), int(bound.size()), SQLITE_STATIC);
  long long id = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  return id;
}

TEST(QueryPlan, BothLookupsSearchTheNameIndex) {
  TempFolder folder;
  writeFile(folder.file("en.tsv"), "apple\telma\nclock\tsaat\no'clock\tsaat\nzebra\tzebra\n");
  writeFile(folder.file("tr.tsv"), u8"elma\tapple\nılık\tclock\nİnci\tzebra\nsaat\to'clock\n");
  std::string db = folder.file("dict.db");
  ASSERT_EQ(0, runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), db}).exitCode);
  sqlite3* connection = openWithCollations(db);
  for (std::string table : {"en2tr", "tr2en"}) {
    for (std::string sql : {"SELECT id FROM " + table + " WHERE name >= ? limit 1",
                            "SELECT desc FROM " + table + " WHERE name=?"}) {
      std::string details = plan(connection, sql);
      EXPECT_NE(std::string::npos, details.find("SEARCH " + table + " USING ")) << sql << details;
      EXPECT_NE(std::string::npos, details.find("INDEX " + table + "_name (name")) << sql << details;
    }
  }
  // And they answer under the collations: case and Turkish letters as the program expects.
  EXPECT_EQ(2, firstId(connection, "SELECT id FROM en2tr WHERE name >= ? limit 1", "CLO"));
  EXPECT_EQ(3, firstId(connection, "SELECT id FROM en2tr WHERE name = ?", "O'CLOCK"));
  EXPECT_EQ(2, firstId(connection, "SELECT id FROM tr2en WHERE name >= ? limit 1", "I"));
  EXPECT_EQ(3, firstId(connection, "SELECT id FROM tr2en WHERE name = ?", "inci"));
  sqlite3_close(connection);
}

}  // namespace
