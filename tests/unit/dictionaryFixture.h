// Small dictionaries written for a test: the program's schema, rows numbered in collation order.
#pragma once

#include <string>
#include <vector>

struct sqlite3;

struct FixtureRow {
  std::string name;       // code page 1254
  std::string entryText;  // plaintext, enciphered when written
};

// A path for a test file in the test temporary folder; any old file there is removed.
std::string fixturePath(const std::string& fileName);

// Writes a database with the two tables; rows are sorted by the table's collation first.
void writeFixtureDictionary(const std::string& path, std::vector<FixtureRow> en2tr,
                            std::vector<FixtureRow> tr2en);

// Runs SQL on a database file (for damaging fixtures).
void execOnFile(const std::string& path, const std::string& sql);

// Stores text, enciphered as the program reads it, as the desc of the row named name.
void storeEntryText(const std::string& path, const char* table, const char* name,
                    const std::string& text);

// Rebuilds a table without column types or NOT NULL, as a careless tool would leave it, so that
// a test can store any value (NULL, an integer) in it. Ids, names and the index stay.
void loosenTable(const std::string& path, const char* table);

// The integer in the first column of the first row that sql gives on a database file; 0 when
// it gives none.
long long integerOnFile(const std::string& path, const std::string& sql);

// A connection to a database file with the two collations, for a test that holds it open
// (a lock, say); the caller closes it with sqlite3_close.
sqlite3* openFixtureFile(const std::string& path);
