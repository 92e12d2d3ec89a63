// Tests of the real lugatix.exe, started as a user would start it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include "testRunWatch.h"

int main(int argc, char** argv) {
  // Registered by a test as the handler of web links: records the address the shell hands over.
  if (argc == 4 && std::strcmp(argv[1], "--record-open") == 0) {
    FILE* record = std::fopen(argv[2], "wb");
    if (!record) return 1;
    std::fputs(argv[3], record);
    return std::fclose(record) == 0 ? 0 : 1;
  }
  // No run of the program under test reaches out to the network: its banner update goes to a
  // closed port of this machine, unless a test sets up a banner server (bannerServer.h).
  SetEnvironmentVariableA("http_proxy", "http://127.0.0.1:9");
  testing::InitGoogleTest(&argc, argv);
  watchTestRuns();
  return RUN_ALL_TESTS();
}
