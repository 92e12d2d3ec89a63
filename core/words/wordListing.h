// The user's words as the words window lists them: the first translation of a row, the filter
// typed above the list, and the order a column header click asks for. Code page 1254.
#pragma once

#include <string>
#include <vector>

#include "words/wordStore.h"

enum WordColumn {
  WORD_COLUMN_HEADWORD,
  WORD_COLUMN_DIRECTION,
  WORD_COLUMN_TRANSLATION,
  WORD_COLUMN_DATE,
  WORD_COLUMN_COUNT,
  WORD_COLUMNS
};

// The first translation of a row's translations: without a leading sense number, up to the
// first comma, semicolon or full stop that ends it ("1. (elek.) kalem, yazı" → "(elek.) kalem").
std::string firstTranslation(const std::string& translations);

// Whether the row's headword or translations hold filter, letter case and marks aside
// ("sogut" finds "soğutucu"). An empty filter holds every row.
bool wordMatchesFilter(const WordRow& row, const std::string& filter);

// Rows in the column's order (headwords letter case and marks aside, dates by the last time,
// counts as numbers), ties by headword; descending turns the order round.
void sortWordRows(std::vector<WordRow>& rows, WordColumn column, bool descending);
