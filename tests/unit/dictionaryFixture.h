// Small dictionaries written for a test: the program's schema, rows numbered in collation order.
#pragma once

#include <string>
#include <vector>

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
