#include "words/wordListing.h"

#include <algorithm>

#include "letterFolding.h"

std::string firstTranslation(const std::string& translations) {
  // Sense numbers are digits, a full stop and a blank; a homograph's number may stand before one.
  std::size_t start = 0;
  for (;;) {
    std::size_t digits = start;
    while (digits < translations.size() && translations[digits] >= '0' && translations[digits] <= '9') {
      ++digits;
    }
    if (digits == start || digits + 1 >= translations.size() || translations[digits] != '.' ||
        translations[digits + 1] != ' ') {
      break;
    }
    start = digits + 2;
  }
  // Commas and full stops inside brackets ("(elek.)") belong to the translation.
  std::size_t end = start;
  int depth = 0;
  for (; end < translations.size(); ++end) {
    char c = translations[end];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth) --depth;
    } else if (depth == 0 && (c == ',' || c == ';')) {
      break;
    } else if (depth == 0 && c == '.' &&
               (end + 1 == translations.size() || translations[end + 1] == ' ')) {
      break;
    }
  }
  std::string first = translations.substr(start, end - start);
  while (!first.empty() && first.back() == ' ') first.pop_back();
  return first;
}

bool wordMatchesFilter(const WordRow& row, const std::string& filter) {
  if (filter.empty()) return true;
  std::string key = foldedKey(filter);
  return foldedKey(row.headword).find(key) != std::string::npos ||
         foldedKey(row.translations).find(key) != std::string::npos;
}

void sortWordRows(std::vector<WordRow>& rows, WordColumn column, bool descending) {
  auto headwordOrder = [](const WordRow& a, const WordRow& b) {
    std::string ka = foldedKey(a.headword), kb = foldedKey(b.headword);
    if (ka != kb) return ka < kb;
    return a.headword < b.headword;
  };
  auto before = [&](const WordRow& a, const WordRow& b) {
    switch (column) {
      case WORD_COLUMN_DIRECTION:
        if (a.direction != b.direction) return a.direction < b.direction;
        break;
      case WORD_COLUMN_TRANSLATION: {
        std::string ta = foldedKey(firstTranslation(a.translations));
        std::string tb = foldedKey(firstTranslation(b.translations));
        if (ta != tb) return ta < tb;
        break;
      }
      case WORD_COLUMN_DATE:
        if (a.lastTime != b.lastTime) return a.lastTime < b.lastTime;
        break;
      case WORD_COLUMN_COUNT:
        if (a.count != b.count) return a.count < b.count;
        break;
      default:
        break;
    }
    return headwordOrder(a, b);
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const WordRow& a, const WordRow& b) {
    return descending ? before(b, a) : before(a, b);
  });
}
