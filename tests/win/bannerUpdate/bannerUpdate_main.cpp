// The banner update thread, started through the banner object as the timer step starts it.
#include <gtest/gtest.h>
#include "testRunWatch.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  watchTestRuns();
  return RUN_ALL_TESTS();
}
