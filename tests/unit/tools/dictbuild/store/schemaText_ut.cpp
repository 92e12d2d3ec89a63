#include "store/schemaText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* sql;
  const char* column;
  const char* collation;
};

TEST(SchemaText, FindsTheDeclaredCollationOfAColumn) {
  const Case cases[] = {
      {"CREATE TABLE en2tr (id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE EN_NoCase, "
       "desc BLOB NOT NULL)",
       "name", "EN_NoCase"},
      {"CREATE TABLE t (id INTEGER, name TEXT, desc BLOB)", "name", "BINARY"},
      {"CREATE TABLE t (\"name\" VARCHAR(40) collate \"TR_NoCase\", x)", "name", "TR_NoCase"},
      {"CREATE TABLE t (id INT CHECK (id > 0), [name] TEXT COLLATE nocase)", "name", "nocase"},
      {"CREATE TABLE t (nameless TEXT COLLATE EN_NoCase, name TEXT)", "name", "BINARY"},
      {"CREATE TABLE t (id INT, other TEXT COLLATE EN_NoCase)", "name", ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(std::string(test.collation), collationInCreateStatement(test.sql, test.column))
        << test.sql;
  }
}

}  // namespace
