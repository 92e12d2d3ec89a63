// Tests of the About dialog, the usage guide and the contribution mail of the real lugatix.exe.
// Started as "--record-open <file> <address...>" the program is the stand-in mail program: it
// writes its command line to file and ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--record-open") == 0) {
    // The command line as the shell gave it, in the ANSI code page, not as the C library
    // split it.
    const char* line = GetCommandLineA();
    HANDLE file = CreateFileA(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    WriteFile(file, line, DWORD(std::strlen(line)), &written, nullptr);
    CloseHandle(file);
    return 0;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
