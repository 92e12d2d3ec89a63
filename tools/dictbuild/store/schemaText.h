// What a table's CREATE statement declares, read from sqlite_master (the column metadata
// interface is missing from some SQLite builds).
#pragma once

#include <string>

struct sqlite3;

// The collation declared for a column ("BINARY" when none); "" when the table or column is
// missing.
std::string declaredCollation(sqlite3* db, const char* table, const char* column);

// The same, from the CREATE TABLE text.
std::string collationInCreateStatement(const std::string& sql, const char* column);
