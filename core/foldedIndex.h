// One table's headwords by folded key (letterFolding.h), for the text typed without the marks of
// its letters: each headword once (the first row of the rows equal under the table's
// collation), sorted by key and then by id, searched by halving. Keys lie in one buffer, so that
// a million headwords cost their bytes and twelve more each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary.h"

struct sqlite3;

struct FoldedEntry {
  std::uint32_t key;  // where the key starts in FoldedIndex::keys
  int id;             // the headword's first row
};

struct FoldedIndex {
  int direction = 0;                 // whose table it holds; 0 while it holds none
  std::string keys;                  // each headword's folded key, in id order, ended by a zero
  std::vector<FoldedEntry> entries;  // by key, then by id
  // Beside each entry its key's shape (foldedKeyShape), which lets a search for keys near a text
  // pass most of them over without reading their bytes.
  std::vector<std::uint32_t> shapes;
};

constexpr int SHAPE_LENGTH_SHIFT = 26;
constexpr std::uint32_t SHAPE_LETTERS = (1u << SHAPE_LENGTH_SHIFT) - 1;
constexpr std::uint32_t SHAPE_LONGEST = 63;  // a key this long or longer

// A folded key's letters a..z as bits 0..25 (a the lowest), and its length, at most
// SHAPE_LONGEST, above them.
std::uint32_t foldedKeyShape(const char* key);

// Reads direction's table from db in id order, as buildScanIndex reads it, into index, which
// holds nothing on failure. onRows, when given, is called every 4096 rows.
bool buildFoldedIndex(sqlite3* db, int direction, FoldedIndex& index, DbFailure& failure,
                      void (*onRows)() = nullptr);

// A table's names in id order (a test's), their ids 1, 2, ...; grouped as from the database.
void buildFoldedIndexFromNames(int direction, const std::vector<std::string>& names,
                               FoldedIndex& index);

// Frees what index holds.
void clearFoldedIndex(FoldedIndex& index);

// The id of the first headword, by key and then by id, whose key begins with the key of text
// (code page 1254, zero-ended); 0 when none does.
int firstWithFoldedPrefix(const FoldedIndex& index, const char* text);

// The ids of every headword whose key is the key of text, in id order ("aci": acı and açı).
void headwordsWithFoldedKey(const FoldedIndex& index, const char* text, std::vector<int>& ids);
