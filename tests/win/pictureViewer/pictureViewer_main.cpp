// The picture viewer tests: the log the viewer writes to is opened beside the test program.
#include <gtest/gtest.h>

#include <windows.h>

#include "Logger.h"
#include "testRunWatch.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  watchTestRuns();
  gLogger = new Logger();
  return RUN_ALL_TESTS();
}
