// The rows of one table while a dictionary is built: headwords and entry texts (code page
// 1254, texts already RTF) kept in one byte store, sorted by the table's collation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collation.h"

struct DictRow {
  std::uint32_t nameOffset;
  std::uint32_t nameLength;
  std::uint32_t textOffset;
  std::uint32_t textLength;
  std::uint32_t serial;  // order of addition: ties keep it, generated texts derive from it
};

struct DictTable {
  std::string bytes;
  std::vector<DictRow> rows;
};

// False when the store would pass 4 GB.
bool addRow(DictTable& table, const std::string& name, const std::string& text);

// Adds an entry, split into labelled rows when its text passes the limit; counts the split.
bool addEntry(DictTable& table, const std::string& name, const std::string& rtf, long& splits);

// Stable: rows with equal headwords keep their order of addition.
void sortTable(DictTable& table, const WeightTable& weights);

inline const char* rowName(const DictTable& table, const DictRow& row) {
  return table.bytes.data() + row.nameOffset;
}
inline const char* rowText(const DictTable& table, const DictRow& row) {
  return table.bytes.data() + row.textOffset;
}

// Index of the first row of a sorted table whose headword equals name under the weights,
// -1 when there is none.
long findRow(const DictTable& table, const WeightTable& weights, const char* name,
             std::size_t length);
