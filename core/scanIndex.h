// The headwords of one table read once for the scan: their names one after another, each ended by
// a zero byte, and beside them the same bytes by the table's weights, each name ended by a byte
// no letter weighs. A scan is then one search of the weighed scan text through one buffer, and
// only the names of the matches are copied out.
#pragma once

#include <cstddef>
#include <string>

#include "collation.h"
#include "dictionary.h"
#include "tableHeadwords.h"

struct sqlite3;

// Ends each weighed name: no byte weighs it, so a match never runs into the next headword.
constexpr char SCAN_SEPARATOR = char(0xFF);

struct ScanIndex {
  int direction = 0;    // whose table it holds; 0 while it holds none
  std::string names;    // each name to its first zero byte, then a zero
  std::string weights;  // names.size() bytes: each byte's weight, SCAN_SEPARATOR for each zero
};


// Reads direction's table from db (readTableHeadwords) into index, which holds nothing on
// failure. Each headword is there once, as the list shows it: of the rows equal under the
// table's collation, the first row's name. onRows, when given, is called every 4096 rows (to keep windows alive).
bool buildScanIndex(sqlite3* db, int direction, ScanIndex& index, DbFailure& failure,
                    void (*onRows)() = nullptr);

// Adds a name of size bytes (to its first zero byte) after the others, weighed by the weights of
// index's direction, which is set.
void addToScanIndex(ScanIndex& index, const char* name, std::size_t size);

// Frees what index holds.
void clearScanIndex(ScanIndex& index);

// Calls onMatch(context, name) for every headword of index that contains text (code page 1254,
// zero-ended) under its direction's weights, in id order: what containsText finds, row by row.
void findInScanIndex(const ScanIndex& index, const char* text,
                     void (*onMatch)(void* context, const char* name), void* context);

// The names a scan found, in the order found, each ended by a zero, and how many: what the scan
// dialog converts in one piece and hands to its list.
struct ScanMatches {
  std::string names;
  std::size_t count = 0;
};

// findInScanIndex's onMatch for a ScanMatches context: copies the name out after the others.
void addScanMatch(void* context, const char* name);
