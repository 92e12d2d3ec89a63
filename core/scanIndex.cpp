#include "scanIndex.h"

#include <cstring>

#include "substringSearch.h"
#include "tableHeadwords.h"

namespace {

// Appends length bytes of name, none of them zero, and their weights.
void appendName(ScanIndex& index, const char* name, std::size_t length) {
  const WeightTable& weights = directionWeights(index.direction);
  index.names.append(name, length);
  index.names += '\0';
  std::size_t at = index.weights.size();
  index.weights.resize(at + length + 1);
  for (std::size_t i = 0; i < length; ++i) {
    index.weights[at + i] = char(weights[static_cast<unsigned char>(name[i])]);
  }
  index.weights[at + length] = SCAN_SEPARATOR;
}

// The table's reading has already cut the name at its first zero.
void addHeadword(void* context, int, const char* name, std::size_t size) {
  appendName(*static_cast<ScanIndex*>(context), name, size);
}

}  // namespace

bool buildScanIndex(sqlite3* db, int direction, ScanIndex& index, DbFailure& failure,
                    void (*onRows)()) {
  clearScanIndex(index);
  index.direction = direction;
  if (!readTableHeadwords(db, direction, false, addHeadword, &index, failure, onRows)) {
    clearScanIndex(index);
    return false;
  }
  return true;
}

void addToScanIndex(ScanIndex& index, const char* name, std::size_t size) {
  // A name is read as a C string, as the rest of the program reads it: to its first zero.
  appendName(index, name, strnlen(name, size));
}

void clearScanIndex(ScanIndex& index) {
  index.direction = 0;
  std::string().swap(index.names);
  std::string().swap(index.weights);
}

void findInScanIndex(const ScanIndex& index, const char* text,
                     void (*onMatch)(void* context, const char* name), void* context) {
  const WeightTable& weights = directionWeights(index.direction);
  std::string pattern(text);
  for (char& c : pattern) c = char(weights[static_cast<unsigned char>(c)]);
  const char* weighed = index.weights.data();
  std::size_t size = index.weights.size();
  std::size_t from = 0;  // always the start of a headword
  while (from < size) {
    const char* hit = findSubstring(weighed + from, size - from, pattern.data(), pattern.size());
    if (!hit) break;
    // The headword holding the hit starts after the separator before it.
    std::size_t start = std::size_t(hit - weighed);
    while (start > from && weighed[start - 1] != SCAN_SEPARATOR) --start;
    onMatch(context, index.names.data() + start);
    const void* end = std::memchr(hit, SCAN_SEPARATOR, size - std::size_t(hit - weighed));
    from = std::size_t(static_cast<const char*>(end) - weighed) + 1;
  }
}

void addScanMatch(void* context, const char* name) {
  ScanMatches* matches = static_cast<ScanMatches*>(context);
  matches->names.append(name, std::strlen(name) + 1);
  ++matches->count;
}
