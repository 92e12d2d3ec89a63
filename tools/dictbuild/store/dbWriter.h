// Writes dict.db: tables en2tr and tr2en, rows numbered 1..N in the order given (sorted by
// the caller), names indexed under the table's collation, entry texts enciphered.
#pragma once

#include <string>

#include "sources/wordFrequency.h"
#include "store/dictTable.h"

// Makes the entry text of a row whose text is generated on demand (synthetic data).
typedef void (*EntryTextMaker)(const DictRow& row, std::string& text, void* context);

struct TableSource {
  const DictTable* table = nullptr;
  EntryTextMaker maker = nullptr;  // nullptr: the stored text
  void* context = nullptr;
};

// The file is written beside path under a temporary name and renamed over path at the end:
// on failure (error says why) neither a new path nor the temporary file is left. With frequency,
// table en_frequency (name TEXT PRIMARY KEY, count INTEGER) holds its English word counts.
bool writeDictionaryFile(const std::string& path, const TableSource& en2tr,
                         const TableSource& tr2en, std::string& error,
                         const EnglishWordCounts* frequency = nullptr);

// The temporary name used beside path.
std::string temporaryPathFor(const std::string& path);
