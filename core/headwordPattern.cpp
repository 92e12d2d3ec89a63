#include "headwordPattern.h"

#include <cstring>
#include <string>

#include "substringSearch.h"
#include "tableHeadwords.h"

namespace {

// The wildcards in a weighed pattern: bytes no letter weighs, and not the separator either.
constexpr char ANY_LETTERS = char(0xFE);
constexpr char ONE_LETTER = char(0xFD);

// The pattern by the weights, wildcards kept apart; a run of stars is one star.
std::string weighPattern(const WeightTable& weights, const char* pattern) {
  std::string weighed;
  for (const char* at = pattern; *at; ++at) {
    if (*at == '*') {
      if (weighed.empty() || weighed.back() != ANY_LETTERS) weighed += ANY_LETTERS;
    } else if (*at == '?') {
      weighed += ONE_LETTER;
    } else {
      weighed += char(weights[static_cast<unsigned char>(*at)]);
    }
  }
  return weighed;
}

// Whether the weighed pattern covers the weighed name [name, end). On a mismatch only the last
// star takes one letter more: an earlier star never has to, since whatever the later pieces
// would find after it the last star's backtracking finds too. tail: how many bytes follow the
// pattern's last star (none when it has no star); they cover the name's end or nothing, which
// is checked first, as most names fail there when the pattern starts with a star.
bool coversName(const std::string& pattern, std::size_t tail, const char* name, const char* end) {
  std::size_t size = pattern.size();
  if (tail < size) {
    if (std::size_t(end - name) < tail) return false;
    end -= tail;
    for (std::size_t i = 0; i < tail; ++i) {
      char wanted = pattern[size - tail + i];
      if (wanted != ONE_LETTER && wanted != end[i]) return false;
    }
    size -= tail;  // the pattern now ends in its last star
  }
  std::size_t p = 0;
  std::size_t afterStar = std::string::npos;  // the pattern just after the last star seen
  const char* starTook = nullptr;             // where the name stood when that star was seen
  while (name < end) {
    if (p < size && (pattern[p] == *name || pattern[p] == ONE_LETTER)) {
      ++p;
      ++name;
    } else if (p < size && pattern[p] == ANY_LETTERS) {
      afterStar = ++p;
      starTook = name;
    } else if (afterStar != std::string::npos) {
      p = afterStar;
      name = ++starTook;
    } else {
      return false;
    }
  }
  while (p < size && pattern[p] == ANY_LETTERS) ++p;
  return p == size;
}

}  // namespace

bool hasScanWildcard(const char* text) {
  return std::strpbrk(text, "*?") != nullptr;
}

void findPatternInScanIndex(const ScanIndex& index, const char* pattern,
                            void (*onMatch)(void* context, const char* name), void* context) {
  std::string weighed = weighPattern(directionWeights(index.direction), pattern);
  // A name shorter than the pattern's letters and question marks cannot be covered; without a
  // star it has to be exactly that long. Every covered name holds the pattern's longest run of
  // letters: the search for it skips the names that do not, as the plain scan's search does. A
  // run at the pattern's end stands at the name's end, before its separator, which the search
  // then takes along.
  std::size_t letters = 0, runAt = 0;
  std::string piece;
  for (std::size_t i = 0; i < weighed.size(); ++i) {
    if (weighed[i] == ANY_LETTERS || weighed[i] == ONE_LETTER) {
      runAt = i + 1;
    } else {
      bool last = i + 1 == weighed.size();
      if (i + 1 - runAt + (last ? 1 : 0) > piece.size()) {
        piece.assign(weighed, runAt, i + 1 - runAt);
        if (last) piece += SCAN_SEPARATOR;
      }
    }
    if (weighed[i] != ANY_LETTERS) ++letters;
  }
  std::size_t lastStar = weighed.rfind(ANY_LETTERS);
  bool star = lastStar != std::string::npos;
  std::size_t tail = star ? weighed.size() - lastStar - 1 : weighed.size();
  const char* weights = index.weights.data();
  const std::size_t size = index.weights.size();
  std::size_t from = 0;  // always the start of a headword
  while (from < size) {
    if (!piece.empty()) {
      const char* hit = findSubstring(weights + from, size - from, piece.data(), piece.size());
      if (!hit) break;
      // The headword holding the hit starts after the separator before it.
      std::size_t start = std::size_t(hit - weights);
      while (start > from && weights[start - 1] != SCAN_SEPARATOR) --start;
      from = start;
    }
    const char* name = weights + from;
    const char* end = static_cast<const char*>(std::memchr(name, SCAN_SEPARATOR, size - from));
    std::size_t length = std::size_t(end - name);
    if ((star ? length >= letters : length == letters) && coversName(weighed, tail, name, end)) {
      onMatch(context, index.names.data() + from);
    }
    from += length + 1;
  }
}
