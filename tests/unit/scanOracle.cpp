#include "scanOracle.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "headwordScan.h"

std::vector<std::string> rowByRowMatches(int direction, const std::string& text) {
  int kept = currentDirection;
  currentDirection = direction;
  selectScanWeights();
  std::snprintf(scanText, sizeof scanText, "%s", text.c_str());
  std::vector<std::string> found;
  DbFailure failure;
  EXPECT_TRUE(scanHeadwords(
      [](void* context, const char* name) {
        if (containsText(name)) static_cast<std::vector<std::string>*>(context)->push_back(name);
      },
      &found, failure))
      << failure.text;
  currentDirection = kept;
  return found;
}
