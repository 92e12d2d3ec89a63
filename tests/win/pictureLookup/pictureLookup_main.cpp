// Image loading and the entry picture lookup. Like the program, the test program calls
// loadPicture without initialising the component object library.
#include <gtest/gtest.h>
#include "testRunWatch.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  watchTestRuns();
  return RUN_ALL_TESTS();
}
