/*
 * Builds and searches a folded-key index. Headwords arrive in id order through addHeadword, which
 * appends each key to one zero-separated buffer and records its offset. sortByKey then orders the
 * entries by key bytes and then by id, and fills the parallel shape vector. Lookups binary-search
 * that order through lowerBound, so the sort and the search must compare keys the same way. A
 * failed build leaves the index cleared, with direction 0.
 */
#include "foldedIndex.h"

#include <algorithm>
#include <cstring>

#include "letterFolding.h"
#include "scanIndex.h"
#include "tableHeadwords.h"

namespace {

void addHeadword(void* context, int id, const char* name, std::size_t size) {
  FoldedIndex& index = *static_cast<FoldedIndex*>(context);
  // The offset is taken before the key is appended, so it points at this key's first byte; the
  // zero after the key ends it for strcmp.
  index.entries.push_back({std::uint32_t(index.keys.size()), id});
  appendFoldedKey(name, size, index.keys);
  index.keys += '\0';
}

// Sorts the entries, added in id order, by key; equal keys stay in id order. Then their shapes.
void sortByKey(FoldedIndex& index) {
  const char* keys = index.keys.data();
  std::sort(index.entries.begin(), index.entries.end(),
            [keys](const FoldedEntry& a, const FoldedEntry& b) {
              int order = std::strcmp(keys + a.key, keys + b.key);
              return order != 0 ? order < 0 : a.id < b.id;
            });
  index.keys.shrink_to_fit();
  index.entries.shrink_to_fit();
  // Shapes are computed only after sorting, because shapes[i] belongs to entries[i].
  index.shapes.resize(index.entries.size());
  for (std::size_t i = 0; i < index.entries.size(); ++i) {
    index.shapes[i] = foldedKeyShape(index.keys.data() + index.entries[i].key);
  }
  index.shapes.shrink_to_fit();
}

// The first entry whose key is not below key.
std::vector<FoldedEntry>::const_iterator lowerBound(const FoldedIndex& index,
                                                    const std::string& key) {
  const char* keys = index.keys.data();
  return std::lower_bound(index.entries.begin(), index.entries.end(), key,
                          [keys](const FoldedEntry& entry, const std::string& text) {
                            return std::strcmp(keys + entry.key, text.c_str()) < 0;
                          });
}

}  // namespace

bool buildFoldedIndex(sqlite3* db, int direction, FoldedIndex& index, DbFailure& failure,
                      void (*onRows)()) {
  clearFoldedIndex(index);
  index.direction = direction;
  if (!readTableHeadwords(db, direction, true, addHeadword, &index, failure, onRows)) {
    clearFoldedIndex(index);
    return false;
  }
  sortByKey(index);
  return true;
}

void buildFoldedIndexFromNames(int direction, const std::vector<std::string>& names,
                               FoldedIndex& index) {
  clearFoldedIndex(index);
  index.direction = direction;
  const WeightTable& weights = directionWeights(direction);
  const std::string* last = nullptr;  // the name of the headword added last
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    std::size_t size = strnlen(name.c_str(), name.size());
    // Only the name added last is compared. If names 1, 2 and 3 are equal, names 2 and 3 are both
    // skipped against name 1, while an equal name that is not adjacent is added again.
    if (last && compareHeadwords(weights, int(strnlen(last->c_str(), last->size())),
                                 last->data(), int(size), name.data()) == 0) {
      continue;
    }
    last = &name;
    addHeadword(&index, int(i + 1), name.data(), size);
  }
  sortByKey(index);
}

void clearFoldedIndex(FoldedIndex& index) {
  index.direction = 0;
  // Swapping with empty containers frees their capacity, which clear() would keep.
  std::string().swap(index.keys);
  std::vector<FoldedEntry>().swap(index.entries);
  std::vector<std::uint32_t>().swap(index.shapes);
}

std::uint32_t foldedKeyShape(const char* key) {
  std::uint32_t letters = 0;
  std::uint32_t length = 0;
  for (; key[length]; ++length) {
    unsigned char byte = static_cast<unsigned char>(key[length]);
    if (byte >= 'a' && byte <= 'z') letters |= 1u << (byte - 'a');
  }
  // For example, "aca" sets bits 0 and 2 (value 5) and adds 3 << 26; any length over 63 is stored
  // as 63.
  if (length > SHAPE_LONGEST) length = SHAPE_LONGEST;
  return letters | length << SHAPE_LENGTH_SHIFT;
}

int firstWithFoldedPrefix(const FoldedIndex& index, const char* text) {
  std::string key = foldedKey(text);
  auto first = lowerBound(index, key);
  if (first == index.entries.end()) return 0;
  const char* found = index.keys.data() + first->key;
  // The first key not below the prefix is the only one that can begin with it. An empty text gives
  // an empty key, which matches the first entry.
  return std::strncmp(found, key.c_str(), key.size()) == 0 ? first->id : 0;
}

void headwordsWithFoldedKey(const FoldedIndex& index, const char* text, std::vector<int>& ids) {
  ids.clear();
  std::string key = foldedKey(text);
  const char* keys = index.keys.data();
  for (auto entry = lowerBound(index, key);
       entry != index.entries.end() && std::strcmp(keys + entry->key, key.c_str()) == 0; ++entry) {
    ids.push_back(entry->id);
  }
}
