#include "scanOracle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "collation.h"
#include "headwordScan.h"
#include "scanIndex.h"

std::vector<std::string> rowByRowMatches(int direction, const std::string& text) {
  int kept = currentDirection;
  currentDirection = direction;
  selectScanWeights();
  std::snprintf(scanText, sizeof scanText, "%s", text.c_str());
  struct Scan {
    std::vector<std::string> found;
    std::string lastRow;
    bool first = true;
  } scan;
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
        if (!same && containsText(name)) s.found.push_back(name);
      },
      &scan, failure))
      << failure.text;
  currentDirection = kept;
  return scan.found;
}
