#include "spellingSuggestions.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "groupEntry.h"
#include "headwordGroups.h"
#include "headwordList.h"
#include "letterFolding.h"

namespace {

// What a cost is compared with when there is no limit: far above any text's cost, and safe to add
// EDIT_COST to.
constexpr int NO_LIMIT = INT_MAX / 4;

// The keys of each keyboard row, lower case, side by side: a Turkish Q keyboard's, then a US
// English keyboard's.
const char* const KEY_ROWS[] = {
    "qwertyuıopğü", "asdfghjklşi", "zxcvbnmöç",
    "qwertyuiop",   "asdfghjkl",   "zxcvbnm",
};

// A byte of code page 1254 in lower case, for comparing; I stays, as it is the capital of i in
// English and of ı in Turkish.
unsigned char comparedLetter(unsigned char byte) {
  if (byte == 'I') return byte;
  if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte - 'A' + 'a');
  if (byte == 0xDD) return 'i';  // İ
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<unsigned char>(byte + 0x20);
  if (byte == 0x8A || byte == 0x8C) return static_cast<unsigned char>(byte + 0x10);  // Š Œ
  if (byte == 0x9F) return 0xFF;                                                    // Ÿ
  return byte;
}

bool onOneKeyRow(unsigned char a, unsigned char b) {
  for (const char* row : KEY_ROWS) {
    for (std::size_t i = 0; row[i] && row[i + 1]; ++i) {
      unsigned char left = static_cast<unsigned char>(row[i]);
      unsigned char right = static_cast<unsigned char>(row[i + 1]);
      if ((left == a && right == b) || (left == b && right == a)) return true;
    }
  }
  return false;
}

// Whether two compared letters lie side by side on either keyboard; I is i and ı both.
bool neighbourKeys(unsigned char a, unsigned char b) {
  if (a == 'I') return neighbourKeys('i', b) || neighbourKeys(0xFD, b);
  if (b == 'I') return neighbourKeys(a, 'i') || neighbourKeys(a, 0xFD);
  return onOneKeyRow(a, b);
}

int letterCost(unsigned char typedByte, unsigned char headwordByte) {
  unsigned char a = comparedLetter(typedByte);
  unsigned char b = comparedLetter(headwordByte);
  if (a == b) return 0;
  if ((a == 'I' && (b == 'i' || b == 0xFD)) || (b == 'I' && (a == 'i' || a == 0xFD))) return 0;
  if (foldedKeyByte(a) == foldedKeyByte(b)) return MARK_COST;
  if (neighbourKeys(a, b)) return NEIGHBOUR_KEY_COST;
  return EDIT_COST;
}

// The cost of one byte for another: between texts as typed, and between folded keys, where each
// pair costs the least that any two bytes folding to them cost, so that the cost of two keys is
// never above that of the texts they are keys of.
struct SubstitutionCosts {
  unsigned char texts[256][256];
  unsigned char keys[256][256];
};

const SubstitutionCosts& substitutionCosts() {
  static const SubstitutionCosts* costs = [] {
    static SubstitutionCosts table;
    std::memset(table.keys, EDIT_COST, sizeof table.keys);
    for (int a = 0; a < 256; ++a) {
      for (int b = 0; b < 256; ++b) {
        unsigned char cost = static_cast<unsigned char>(letterCost(a, b));
        table.texts[a][b] = cost;
        unsigned char& key = table.keys[foldedKeyByte(a)][foldedKeyByte(b)];
        key = std::min(key, cost);
      }
    }
    return &table;
  }();
  return *costs;
}

// Texts this long are compared in rows on the stack; longer ones in rows on the heap.
constexpr std::size_t ROW_ON_STACK = 128;

// The weighted optimal string alignment distance of a (length n) and b (length m) by costs, or
// limit + 1 above limit. Two bytes are equal when their cost is 0.
int alignmentCost(const unsigned char* a, std::size_t n, const unsigned char* b, std::size_t m,
                  const unsigned char (*costs)[256], int limit) {
  std::size_t lengthGap = n > m ? n - m : m - n;
  if (lengthGap > std::size_t(limit / EDIT_COST)) return limit + 1;
  int stackRows[3][ROW_ON_STACK + 1];
  std::vector<int> heapRows;
  int* rows[3] = {stackRows[0], stackRows[1], stackRows[2]};
  if (m > ROW_ON_STACK) {
    heapRows.resize(3 * (m + 1));
    for (int r = 0; r < 3; ++r) rows[r] = heapRows.data() + r * (m + 1);
  }
  // Rows i - 2, i - 1 and i of the table: the cost of a's first i bytes to b's first j.
  int* beforeLast = rows[0];
  int* last = rows[1];
  int* row = rows[2];
  // Only cells within band of the diagonal can stay within limit (each step off it is an edit);
  // the cells just outside the band hold limit + 1 for their neighbours to read.
  std::size_t band = std::min(std::size_t(limit / EDIT_COST), n + m);
  for (std::size_t j = 0; j <= m; ++j) last[j] = int(j) * EDIT_COST;
  for (std::size_t i = 1; i <= n; ++i) {
    std::size_t from = i > band ? i - band : 1;
    std::size_t to = std::min(m, i + band);
    row[from - 1] = from == 1 ? int(i) * EDIT_COST : limit + 1;
    if (to < m) row[to + 1] = limit + 1;
    int rowLeast = row[from - 1];
    for (std::size_t j = from; j <= to; ++j) {
      int cost = last[j - 1] + costs[a[i - 1]][b[j - 1]];
      cost = std::min(cost, last[j] + EDIT_COST);
      cost = std::min(cost, row[j - 1] + EDIT_COST);
      if (i > 1 && j > 1 && costs[a[i - 1]][b[j - 2]] == 0 && costs[a[i - 2]][b[j - 1]] == 0) {
        cost = std::min(cost, beforeLast[j - 2] + EDIT_COST);
      }
      row[j] = cost;
      rowLeast = std::min(rowLeast, cost);
    }
    // Every later cost is at least this row's least (a swap from the row above needs an equal
    // pair, which already carried that cost into this row).
    if (rowLeast > limit) return limit + 1;
    int* freed = beforeLast;
    beforeLast = last;
    last = row;
    row = freed;
  }
  return last[m] > limit ? limit + 1 : last[m];
}

int keyCost(const std::string& typedKey, const char* key, std::size_t keyLength, int limit) {
  return alignmentCost(reinterpret_cast<const unsigned char*>(typedKey.data()), typedKey.size(),
                       reinterpret_cast<const unsigned char*>(key), keyLength,
                       substitutionCosts().keys, limit);
}

// The least a changed letter costs: no operation makes up for more than one letter missing on
// each side.
constexpr int LEAST_CHANGE_COST = NEIGHBOUR_KEY_COST < EDIT_COST ? NEIGHBOUR_KEY_COST : EDIT_COST;

// What a key's shape must be to lie within a limit of the typed text's key: a length (as shapes
// hold it, cut at SHAPE_LONGEST) from lowest to lowest + span, and at most changes letters that
// only one of the two keys has on either side.
struct ShapeBounds {
  std::uint32_t letters;  // the typed key's
  std::uint32_t lowest;
  std::uint32_t span;
  int changes;
};

ShapeBounds shapeBounds(const std::string& typedKey, int limit) {
  std::uint32_t shape = foldedKeyShape(typedKey.c_str());
  std::uint32_t length = shape >> SHAPE_LENGTH_SHIFT;
  std::uint32_t gap = std::uint32_t(limit / EDIT_COST);
  std::uint32_t lowest = length > gap ? length - gap : 0;
  return {shape & SHAPE_LETTERS, lowest, length + gap - lowest, limit / LEAST_CHANGE_COST};
}

// Whether a key of shape could lie within the bounds' limit. Never false for a key that does; no
// branch but the loop's, as most keys of a table are passed over in no order a processor foresees.
bool mayLieWithin(const ShapeBounds& bounds, std::uint32_t shape) {
  std::uint32_t missing = bounds.letters & ~shape;
  std::uint32_t added = shape & ~bounds.letters & SHAPE_LETTERS;
  for (int change = 0; change < bounds.changes; ++change) {
    missing &= missing - 1;
    added &= added - 1;
  }
  return ((shape >> SHAPE_LENGTH_SHIFT) - bounds.lowest <= bounds.span) & ((missing | added) == 0);
}

// A headword whose key lies within the limit, by the cost of the keys (the least its name can
// cost).
struct Candidate {
  int keyCost;
  int id;
};

// Names read at most for one text: enough for the suggestions shown, with room for the keys
// whose names cost more than the keys do.
constexpr std::size_t NAMES_READ = 48;

bool readFrequency(Suggestion& suggestion, DbFailure& failure) {
  if (currentDirection == DIRECTION_EN2TR) {
    return readEnglishFrequency(suggestion.name.c_str(), suggestion.frequency, failure);
  }
  int firstId = 0, rows = 0;
  if (!findGroupOf(suggestion.id, firstId, rows, failure)) return false;
  suggestion.frequency = rows;
  return true;
}

bool isTaken(const std::vector<Suggestion>& suggestions, int id) {
  for (const Suggestion& suggestion : suggestions) {
    if (suggestion.id == id) return true;
  }
  return false;
}

// Hunspell's suggestions that are headwords, at their cost whatever it is; each by its group's
// first row.
bool addExtraHeadwords(const char* typed, const std::vector<int>& extraIds,
                       std::vector<Suggestion>& found, DbFailure& failure) {
  for (int extraId : extraIds) {
    int firstId = 0, rows = 0;
    if (!findGroupOf(extraId, firstId, rows, failure)) return false;
    if (rows == 0 || isTaken(found, firstId)) continue;
    Suggestion suggestion{firstId, std::string(), 0, 0};
    if (!readHeadwordName(firstId, suggestion.name, failure)) return false;
    suggestion.cost = spellingCost(typed, suggestion.name.c_str(), NO_LIMIT);
    if (suggestion.cost > 0) found.push_back(suggestion);
  }
  return true;
}

// The headwords of index whose keys lie within limit of typed's key, by key cost and then id.
std::vector<Candidate> nearKeys(const FoldedIndex& index, const char* typed, int limit) {
  std::vector<Candidate> candidates;
  std::string typedKey = foldedKey(typed);
  ShapeBounds bounds = shapeBounds(typedKey, limit);
  const char* keys = index.keys.data();
  const std::uint32_t* shapes = index.shapes.data();
  std::size_t count = index.shapes.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!mayLieWithin(bounds, shapes[i])) continue;
    const FoldedEntry& entry = index.entries[i];
    const char* key = keys + entry.key;
    std::size_t length = shapes[i] >> SHAPE_LENGTH_SHIFT;
    if (length == SHAPE_LONGEST) length = std::strlen(key);
    int cost = keyCost(typedKey, key, length, limit);
    if (cost <= limit) candidates.push_back({cost, entry.id});
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.keyCost != b.keyCost ? a.keyCost < b.keyCost : a.id < b.id;
  });
  return candidates;
}

// Reads the names of the candidates, cheapest keys first, and keeps those within limit, until no
// later one can come among the MAX_SUGGESTIONS best (its name costs at least its key) or
// NAMES_READ names are read.
bool addNearHeadwords(const char* typed, const std::vector<Candidate>& candidates, int limit,
                      std::vector<Suggestion>& found, DbFailure& failure) {
  std::size_t namesRead = 0;
  for (const Candidate& candidate : candidates) {
    int cheaper = 0;
    for (const Suggestion& suggestion : found) cheaper += suggestion.cost < candidate.keyCost;
    if (cheaper >= MAX_SUGGESTIONS || namesRead == NAMES_READ) break;
    if (isTaken(found, candidate.id)) continue;
    Suggestion suggestion{candidate.id, std::string(), 0, 0};
    if (!readHeadwordName(candidate.id, suggestion.name, failure)) return false;
    ++namesRead;
    suggestion.cost = spellingCost(typed, suggestion.name.c_str(), limit);
    if (suggestion.cost > 0 && suggestion.cost <= limit) found.push_back(suggestion);
  }
  return true;
}

bool rankSuggestions(std::vector<Suggestion>& found, DbFailure& failure) {
  for (Suggestion& suggestion : found) {
    if (!readFrequency(suggestion, failure)) return false;
  }
  std::sort(found.begin(), found.end(), [](const Suggestion& a, const Suggestion& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    if (a.frequency != b.frequency) return a.frequency > b.frequency;
    return a.id < b.id;
  });
  if (found.size() > std::size_t(MAX_SUGGESTIONS)) found.resize(MAX_SUGGESTIONS);
  return true;
}

}  // namespace

int spellingCost(const char* typed, const char* headword, int limit) {
  return alignmentCost(reinterpret_cast<const unsigned char*>(typed), std::strlen(typed),
                       reinterpret_cast<const unsigned char*>(headword), std::strlen(headword),
                       substitutionCosts().texts, limit);
}

int suggestionLimit(const char* typed) {
  return std::strlen(typed) <= SHORT_TEXT_LENGTH ? EDIT_COST : MAX_SUGGESTION_COST;
}

bool suggestHeadwords(const FoldedIndex& index, const char* typed, const std::vector<int>& extraIds,
                      std::vector<Suggestion>& suggestions, DbFailure& failure) {
  suggestions.clear();
  if (!typed[0]) return true;
  int limit = suggestionLimit(typed);
  std::vector<Candidate> candidates = nearKeys(index, typed, limit);
  std::vector<Suggestion> found;
  if (!startReading(failure)) return false;
  bool ok = addExtraHeadwords(typed, extraIds, found, failure) &&
            addNearHeadwords(typed, candidates, limit, found, failure) &&
            rankSuggestions(found, failure);
  DbFailure finishing;
  if (!finishReading(finishing) && ok) {
    failure = finishing;
    ok = false;
  }
  if (ok) suggestions.swap(found);
  return ok;
}
