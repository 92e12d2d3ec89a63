// Tests of the About dialog, the usage guide and the contribution mail of the real lugatix.exe.
// Started as "--record-open <file> <address...>" the program is the stand-in mail program: it
// writes its command line to file and ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "childProcess.h"
#include "testRunWatch.h"

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--record-open") == 0) {
    // The command line as the shell gave it, not as the C library split it; in code page 1254,
    // as every text of the tests.
    const wchar_t* wide = GetCommandLineW();
    std::string line = toCp1254(wide, int(std::wcslen(wide)));
    HANDLE file = CreateFileA(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
  }
  testing::InitGoogleTest(&argc, argv);
  watchTestRuns();
  return RUN_ALL_TESTS();
}
