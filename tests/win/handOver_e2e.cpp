// Hand-over messages that no second start of ours sends: another program may send anything
// as WM_COPYDATA to the window it finds. The running lugatix.exe stays up and looks up at
// most its bounded command text.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "programRun.h"

namespace {

struct HandOver {
  const char* name;
  std::string data;      // the bytes sent
  DWORD byteCount;       // cbData, which need not match the bytes
  bool nullPointer;      // lpData null whatever cbData says
  const char* expected;  // the search box afterwards; null: left as it was
};

// The longest word a command text carries: 32 characters less the two prefix letters.
std::string longWord() { return "computer" + std::string(22, 'x'); }

TEST(HandOverTest, HostileCopyDataLeavesTheProgramUpAndLooksUpAtMostTheBoundedText) {
  std::string folder = programFolder("hand-over");
  RunningProgram run;
  ASSERT_TRUE(run.start(folder));

  const std::string word = longWord();
  const std::string mebibyte = "EN" + word + std::string((1 << 20) - 32, 'y');
  const HandOver cases[] = {
      {"a plain request", std::string("ENcomputer", 11), 11, false, "computer"},
      {"no terminator, the count ends the text", "ENcomputerGARBAGE", 10, false, "computer"},
      {"zero bytes", std::string("ENcomputer", 11), 0, false, nullptr},
      {"a null pointer with a count", "", 100, true, nullptr},
      {"a null pointer without a count", "", 0, true, nullptr},
      {"one mebibyte without a terminator", mebibyte, DWORD(mebibyte.size()), false, word.c_str()},
      {"one mebibyte with a terminator", mebibyte + '\0', DWORD(mebibyte.size() + 1), false,
       word.c_str()},
      {"a terminator early in the count", std::string("ENab\0cdefgh", 11), 11, false, "ab"},
      {"only the prefix", "EN", 2, false, nullptr},
  };
  const wchar_t* const untouched = L"dokunulmadi";
  for (const HandOver& c : cases) {
    SendMessageW(run.probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(untouched));
    COPYDATASTRUCT record = {};
    record.cbData = c.byteCount;
    record.lpData = c.nullPointer ? nullptr : const_cast<char*>(c.data.data());
    DWORD_PTR result = 0;
    bool handled = SendMessageTimeoutA(run.probe.main, WM_COPYDATA, 0,
                                       reinterpret_cast<LPARAM>(&record), SMTO_NORMAL, 20000,
                                       &result) != 0;
    EXPECT_TRUE(handled) << c.name << ": no answer";
    ASSERT_EQ(WAIT_TIMEOUT, WaitForSingleObject(run.child.process, 0)) << c.name << ": ended";
    ASSERT_TRUE(IsWindow(run.probe.main)) << c.name;
    EXPECT_EQ(c.expected ? c.expected : "dokunulmadi", controlText(run.probe.searchBox)) << c.name;
  }
  EXPECT_EQ(0u, run.stop());
}

}  // namespace
