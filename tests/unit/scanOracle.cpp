/*
 * Provides the plain oracles that the scan index is tested against. rowByRow walks a table through
 * scanHeadwords in id order and merges adjacent rows that compare equal under the direction's
 * collation into one headword. It keeps the headwords a predicate accepts, built from containsText
 * or patternCovers. The global currentDirection is switched for the walk and restored afterwards,
 * and namesFound gathers an index search's callbacks into a vector.
 */
#include "scanOracle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include "headwordScan.h"
#include "scanIndex.h"
#include "tableHeadwords.h"

namespace {

// The headwords of direction's table that keep(name) holds for, each once, in id order.
std::vector<std::string> rowByRow(int direction, const std::function<bool(const char*)>& keep) {
  // selectScanWeights takes no direction, so the global is set before it runs and the caller's
  // value is put back at the end.
  int kept = currentDirection;
  currentDirection = direction;
  selectScanWeights();
  struct Scan {
    const std::function<bool(const char*)>& keep;
    std::vector<std::string> found;
    std::string lastRow;
    bool first = true;
  } scan{keep, {}, {}, true};
  DbFailure failure;
  EXPECT_TRUE(scanHeadwords(
      [](void* context, const char* name) {
        Scan& s = *static_cast<Scan*>(context);
        // A row equal to the row before it under the collation is the same headword.
        bool same = !s.first && compareHeadwords(directionWeights(currentDirection),
                                                 int(s.lastRow.size()), s.lastRow.data(),
                                                 int(std::strlen(name)), name) == 0;
        s.first = false;
        if (!same) s.lastRow = name;
        if (!same && s.keep(name)) s.found.push_back(name);
      },
      &scan, failure))
      << failure.text;
  currentDirection = kept;
  return scan.found;
}

}  // namespace

std::vector<std::string> rowByRowMatches(int direction, const std::string& text) {
  // containsText takes its text from the global scanText, so the text is copied there first, cut
  // by snprintf to fit the buffer.
  std::snprintf(scanText, sizeof scanText, "%s", text.c_str());
  return rowByRow(direction, [](const char* name) { return containsText(name) != 0; });
}

bool patternCovers(const WeightTable& weights, const char* pattern, const char* name) {
  // An empty pattern covers only an empty name.
  if (!*pattern) return !*name;
  // A star first matches nothing, then one more character on each turn until the name runs out;
  // for "*b" against "ab" the try at "ab" fails and the try at "b" succeeds.
  if (*pattern == '*') {
    for (const char* rest = name;; ++rest) {
      if (patternCovers(weights, pattern + 1, rest)) return true;
      if (!*rest) return false;
    }
  }
  if (!*name) return false;
  bool same = *pattern == '?' || weights[static_cast<unsigned char>(*pattern)] ==
                                     weights[static_cast<unsigned char>(*name)];
  return same && patternCovers(weights, pattern + 1, name + 1);
}

std::vector<std::string> rowByRowPatternMatches(int direction, const std::string& pattern) {
  const WeightTable& weights = directionWeights(direction);
  return rowByRow(direction, [&](const char* name) {
    return patternCovers(weights, pattern.c_str(), name);
  });
}

std::vector<std::string> namesFound(IndexScan scan, const ScanIndex& index, const std::string& text) {
  std::vector<std::string> found;
  scan(index, text.c_str(),
       [](void* context, const char* name) {
         static_cast<std::vector<std::string>*>(context)->push_back(name);
       },
       &found);
  return found;
}
