// Programs of the machine (xdotool, the banner server) started from a Windows test.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <sstream>
#include <vector>

#include "uiProbe.h"

namespace {

// The handles of this process among the first few thousand values.
std::vector<uintptr_t> openHandles() {
  std::vector<uintptr_t> open;
  DWORD flags = 0;
  for (uintptr_t value = 4; value < 0x4000; value += 4) {
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) open.push_back(value);
  }
  return open;
}

// Wine 8 reports the start of a program of the machine as a success but gives back process and
// thread handles that are whatever its stack held (startMachineProgram): closing them closes
// some other handle of this process, in the test that found it the key through which Windows
// reads the displays.
TEST(MachineProgram, LeavesTheHandlesOfTheTestProcessAlone) {
  std::vector<uintptr_t> before = openHandles();
  for (int run = 0; run < 3; ++run) EXPECT_EQ(0, runMachineCommand("true"));
  std::vector<uintptr_t> after = openHandles();
  std::ostringstream gone;
  for (uintptr_t value : before) {
    bool kept = false;
    for (uintptr_t still : after) kept = kept || still == value;
    if (!kept) gone << std::hex << " 0x" << value;
  }
  EXPECT_EQ("", gone.str()) << "handles of this process were closed";
}

}  // namespace
