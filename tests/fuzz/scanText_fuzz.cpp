// The scan text (any bytes the user types or pastes into the search box, up to 4998) searched
// through a scan index of any names: every headword containsText finds is listed, in order, and
// none other; nothing is read out of bounds.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzzSupport.h"
#include "headwordScan.h"
#include "scanIndex.h"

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
  findInScanIndex(index, text.c_str(),
                  [](void* context, const char* name) {
                    static_cast<std::vector<std::string>*>(context)->push_back(name);
                  },
                  &found);
  currentDirection = direction;
  selectScanWeights();
  std::snprintf(scanText, sizeof scanText, "%s", text.c_str());
  std::vector<std::string> expected;
  for (const std::string& name : names) {
    if (containsText(name.c_str())) expected.push_back(name);
  }
  fuzzCheck(found == expected, "the index finds what the row-by-row scan finds, in order");
  return 0;
}
