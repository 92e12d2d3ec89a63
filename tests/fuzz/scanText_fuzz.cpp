// The scan text (any bytes the user types or pastes into the search box, up to 4998) searched
// through a scan index of any names: every headword containsText finds is listed, in order, and
// none other; and the same text taken as a pattern ("*", "?") lists every headword it covers
// whole, in order, and none other; nothing is read out of bounds.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzzSupport.h"
#include "headwordPattern.h"
#include "headwordScan.h"
#include "scanIndex.h"
#include "tableHeadwords.h"

namespace {

void addFound(void* context, const char* name) {
  static_cast<std::vector<std::string>*>(context)->push_back(name);
}

// Whether pattern covers the whole of name, by the table of which pattern prefix covers which
// name prefix: quick for any number of stars, unlike trying every split.
bool patternCovers(const WeightTable& weights, const std::string& pattern, const std::string& name) {
  // covered[j]: the pattern's first i characters cover the name's first j (row i, one at a time).
  std::vector<char> covered(name.size() + 1, 0), next(name.size() + 1, 0);
  covered[0] = 1;
  for (char p : pattern) {
    next[0] = p == '*' && covered[0];
    for (std::size_t j = 1; j <= name.size(); ++j) {
      unsigned char c = static_cast<unsigned char>(name[j - 1]);
      if (p == '*') {
        next[j] = covered[j] || next[j - 1];
      } else {
        bool same = p == '?' || weights[static_cast<unsigned char>(p)] == weights[c];
        next[j] = same && covered[j - 1];
      }
    }
    covered.swap(next);
  }
  return covered[name.size()] != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input = {data, size};
  int direction = (takeByte(input) & 1) ? DIRECTION_TR2EN : DIRECTION_EN2TR;
  std::string text = takeCountedPart(input);
  text = text.substr(0, std::min<std::size_t>(text.find('\0'), SCAN_TEXT_SIZE - 1));

  ScanIndex index;
  index.direction = direction;
  std::vector<std::string> names;
  while (input.size > 0) {
    std::string name = takeUntil(input, '\n');
    addToScanIndex(index, name.data(), name.size());
    names.push_back(name.substr(0, name.find('\0')));
  }
  fuzzCheck(index.names.size() == index.weights.size(), "names and weights stand side by side");

  std::vector<std::string> found;
  findInScanIndex(index, text.c_str(), addFound, &found);
  currentDirection = direction;
  selectScanWeights();
  std::snprintf(scanText, sizeof scanText, "%s", text.c_str());
  std::vector<std::string> expected;
  for (const std::string& name : names) {
    if (containsText(name.c_str())) expected.push_back(name);
  }
  fuzzCheck(found == expected, "the index finds what the row-by-row scan finds, in order");

  std::vector<std::string> covered;
  findPatternInScanIndex(index, text.c_str(), addFound, &covered);
  expected.clear();
  for (const std::string& name : names) {
    if (patternCovers(directionWeights(direction), text, name)) expected.push_back(name);
  }
  fuzzCheck(covered == expected, "a pattern lists every name it covers whole, in order");
  return 0;
}
