/*
 * Finds the headwords of the current direction that contain scanText, comparing letters by the
 * direction's weight table rather than by byte. selectScanWeights must run after the direction
 * changes, so that sameLetter and containsText weigh letters by the same table. scanHeadwords
 * streams each name of the current table, in id order, to the caller's onRow.
 */
#include "headwordScan.h"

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
  // An empty scanText (n 0) matches at start 0, so every headword contains it, even an empty one.
  // A scanText longer than the headword has already returned 0.
  for (std::size_t start = 0; start + n <= length; ++start) {
    // Stopping at the first differing letter finds the same starts as counting every one.
    std::size_t j = 0;
    while (j < n && weights[pattern[j]] == weights[text[start + j]]) ++j;
    if (j == n) return 1;
  }
  return 0;
}

bool scanHeadwords(void (*onRow)(void* context, const char* name), void* context,
                   DbFailure& failure) {
  char statementText[100];
  std::snprintf(statementText, sizeof statementText, "SELECT name FROM %s ORDER BY id",
                currentTable());
  // The scan always runs to the end of the table.
  return forEachName(statementText, onRow, context, failure);
}
