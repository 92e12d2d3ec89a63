#include "headwordScan.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

char scanText[SCAN_TEXT_SIZE] = "";
const WeightTable* scanWeights = &englishWeights;

void selectScanWeights() {
  scanWeights = currentDirection == DIRECTION_EN2TR ? &englishWeights : &turkishWeights;
}

int sameLetter(unsigned char a, unsigned char b) {
  return (*scanWeights)[a] == (*scanWeights)[b] ? 1 : 0;
}

int containsText(const char* headword) {
  const unsigned char* pattern = reinterpret_cast<const unsigned char*>(scanText);
  const unsigned char* text = reinterpret_cast<const unsigned char*>(headword);
  std::size_t n = std::strlen(scanText);
  std::size_t length = std::strlen(headword);
  if (n > length) return 0;
  const WeightTable& weights = *scanWeights;
  for (std::size_t start = 0; start + n <= length; ++start) {
    // Stopping at the first differing letter finds the same starts as counting every one.
    std::size_t j = 0;
    while (j < n && weights[pattern[j]] == weights[text[start + j]]) ++j;
    if (j == n) return 1;
  }
  return 0;
}

namespace {

struct ScanReader {
  void (*onRow)(void* context, const char* name);
  void* context;
};

int scanRow(void* reader, int columns, char** values, char**) {
  ScanReader* scan = static_cast<ScanReader*>(reader);
  for (int i = 0; i < columns; ++i) scan->onRow(scan->context, values[i] ? values[i] : "");
  return 0;  // always to the end of the table
}

}  // namespace

bool scanHeadwords(void (*onRow)(void* context, const char* name), void* context,
                   DbFailure& failure) {
  char statementText[100];
  std::snprintf(statementText, sizeof statementText, "SELECT name FROM %s ORDER BY id",
                currentTable());
  ScanReader reader = {onRow, context};
  char* error = nullptr;
  if (sqlite3_exec(dictionaryDb, statementText, scanRow, &reader, &error) != SQLITE_OK) {
    formatFailure(failure, "Database hatası! : %s\n", error ? error : "");
    sqlite3_free(error);
    return false;
  }
  return true;
}
