// The log file: line format on disk, a fresh file per run, whole lines from two threads,
// the error-code lines, and the fatal ends when the log cannot be made.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "Logger.h"
#include "childScenario.h"
#include "errors.h"

namespace {

std::string logPath() { return exeFolder() + "\\lugatix.log"; }

class LoggerTest : public testing::Test {
 protected:
  void SetUp() override { gLogger = new Logger(); }
  void TearDown() override {
    delete gLogger;
    gLogger = nullptr;
  }

  std::vector<std::string> logLines() {
    std::string bytes;
    std::vector<std::string> lines;
    EXPECT_TRUE(readFile(logPath(), bytes));
    EXPECT_TRUE(splitCrLfLines(bytes, lines)) << "every line ends in CR LF";
    return lines;
  }
};

}  // namespace

TEST_F(LoggerTest, WritesTimeTextAndLocationEndingInCrLf) {
  gLogger->log("Banner sistem basari ile baslatildi", "C:\\kaynak\\banner\\Banner.cpp", 72);
  gLogger->log("Türkçe metin: ğüşıöç", "tools", 5);
  gLogger->log("", "a/b/Logger.cpp", -1);

  std::string bytes;
  ASSERT_TRUE(readFile(logPath(), bytes));
  std::vector<std::string> lines;
  ASSERT_TRUE(splitCrLfLines(bytes, lines));
  ASSERT_EQ(3u, lines.size());

  const char* expected[][2] = {
      {"Banner sistem basari ile baslatildi", "Banner.cpp:72"},
      {"Türkçe metin: ğüşıöç", "tools:5"},
      {"", "a/b/Logger.cpp:-1"},
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    LogLine line;
    ASSERT_TRUE(parseLogLine(lines[i], line)) << lines[i];
    EXPECT_EQ(expected[i][0], line.text);
    EXPECT_EQ(expected[i][1], line.location);
    EXPECT_EQ(lines[i], line.time + "> " + expected[i][0] + " (" + expected[i][1] + ")");
  }
}

TEST_F(LoggerTest, AUtf16PathIsWrittenInCodePage1254WithAReplacementForLettersItLacks) {
  // "C:\Sözlük İşleri\Словарь\lugatix.exe"
  gLogger->log(L"C:\\S\x00F6zl\x00FCk \x0130\x015Fleri\\\x0421\x043B\x043E\x0432\x0430\x0440\x044C"
               L"\\lugatix.exe",
               "Pictures", 30);
  std::vector<std::string> lines = logLines();
  ASSERT_EQ(1u, lines.size());
  LogLine line;
  ASSERT_TRUE(parseLogLine(lines[0], line)) << lines[0];
  EXPECT_EQ("C:\\S\xF6zl\xFCk \xDD\xFEleri\\???????\\lugatix.exe", line.text);
}

TEST_F(LoggerTest, TimeStampIsTheLocalTimeOfTheLine) {
  SYSTEMTIME before;
  GetLocalTime(&before);
  gLogger->log("saat", LOG_HERE);
  std::vector<std::string> lines = logLines();
  ASSERT_EQ(1u, lines.size());
  LogLine line;
  ASSERT_TRUE(parseLogLine(lines[0], line));
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char date[32];
  std::snprintf(date, sizeof date, "%s %02d", months[before.wMonth - 1], before.wDay);
  EXPECT_EQ(date, line.time.substr(4, 6));
  EXPECT_EQ(std::to_string(before.wYear), line.time.substr(20, 4));
}

TEST_F(LoggerTest, LineBreakInTextSpansTwoLinesWithTheLocationOnTheLast) {
  gLogger->log("birinci\nikinci", "x", 1);
  std::string bytes;
  ASSERT_TRUE(readFile(logPath(), bytes));
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ("> birinci\r\nikinci (x:1)\r\n", bytes.substr(24));
}

TEST_F(LoggerTest, LocationNamesTheCallingSourceFileAndLine) {
  int line = __LINE__ + 1;
  gLogger->log("burada", LOG_HERE);
  std::vector<std::string> lines = logLines();
  ASSERT_EQ(1u, lines.size());
  LogLine parsed;
  ASSERT_TRUE(parseLogLine(lines[0], parsed));
  EXPECT_EQ("Logger_ut:" + std::to_string(line), parsed.location);
}

TEST_F(LoggerTest, ANewLoggerReplacesThePreviousRunsLog) {
  gLogger->log("eski calisma", "x", 1);
  delete gLogger;
  gLogger = new Logger();
  gLogger->log("yeni calisma", "x", 2);
  std::vector<std::string> lines = logLines();
  ASSERT_EQ(1u, lines.size());
  EXPECT_NE(std::string::npos, lines[0].find("yeni calisma"));
}

namespace {

constexpr int LINES_PER_THREAD = 3000;

DWORD WINAPI logManyLines(void* name) {
  char text[100];
  for (int i = 0; i < LINES_PER_THREAD; ++i) {
    std::snprintf(text, sizeof text, "%s satir %d", static_cast<const char*>(name), i);
    gLogger->log(text, "thread", i);
  }
  return 0;
}

}  // namespace

TEST_F(LoggerTest, TwoThreadsLoggingAtOnceGiveOnlyWholeLines) {
  char nameA[] = "A";
  char nameB[] = "B";
  HANDLE threads[2] = {CreateThread(nullptr, 0, logManyLines, nameA, 0, nullptr),
                       CreateThread(nullptr, 0, logManyLines, nameB, 0, nullptr)};
  ASSERT_TRUE(threads[0] && threads[1]);
  WaitForMultipleObjects(2, threads, TRUE, INFINITE);
  CloseHandle(threads[0]);
  CloseHandle(threads[1]);

  std::vector<std::string> lines = logLines();
  ASSERT_EQ(size_t(2 * LINES_PER_THREAD), lines.size());
  int next[2] = {0, 0};
  for (const std::string& text : lines) {
    LogLine line;
    ASSERT_TRUE(parseLogLine(text, line)) << text;
    char name = 0;
    int number = -1;
    ASSERT_EQ(2, std::sscanf(line.text.c_str(), "%c satir %d", &name, &number)) << text;
    ASSERT_TRUE(name == 'A' || name == 'B') << text;
    int& expected = next[name - 'A'];
    ASSERT_EQ(expected, number) << "each thread's lines in order, none lost";
    ASSERT_EQ("thread:" + std::to_string(number), line.location);
    ++expected;
  }
}

TEST_F(LoggerTest, ErrorCodeLinesCarryTheSystemTextAndTheErrorLoggersLocation) {
  // 12007 is a WinINet code: only wininet.dll's message table knows its text.
  const DWORD NAME_NOT_RESOLVED = 12007;
  struct Case {
    DWORD code;
    void (*logIt)();
    HMODULE messageTable;
  };
  HMODULE wininet = LoadLibraryExA("wininet.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(wininet);
  const Case cases[] = {
      {ERROR_FILE_NOT_FOUND, logLastError, nullptr},
      {NAME_NOT_RESOLVED, logLastInternetError, wininet},
      {NAME_NOT_RESOLVED, logLastError, nullptr},
  };
  // As the program reports a failure: the step's line, then the code, which the step's line
  // must not have changed.
  for (const Case& c : cases) {
    SetLastError(c.code);
    gLogger->log("Adim fail etti. sebep:", "test", 1);
    c.logIt();
  }
  std::string bytes;
  ASSERT_TRUE(readFile(logPath(), bytes));
  char internetText[1000];
  char plainText[1000];
  systemErrorText(NAME_NOT_RESOLVED, wininet, internetText, sizeof internetText);
  systemErrorText(NAME_NOT_RESOLVED, nullptr, plainText, sizeof plainText);
  EXPECT_STRNE(internetText, plainText) << "WinINet's text is not the system's";

  // System texts end in a line break, so each ")" starts a line of its own; the text-mode
  // stream stores every line break of the text as CR LF.
  size_t at = 0;
  for (const Case& c : cases) {
    char text[1000];
    systemErrorText(c.code, c.messageTable, text, sizeof text);
    std::string stored;
    for (const char* p = text; *p; ++p) stored += *p == '\n' ? std::string("\r\n") : std::string(1, *p);
    std::string expected = "> hatakodu: " + std::to_string(c.code) + " (" + stored + ") (Logger:";
    size_t found = bytes.find(expected, at);
    EXPECT_NE(std::string::npos, found) << expected << "\nin\n" << bytes;
    at = found + 1;
  }
  FreeLibrary(wininet);
}

TEST(LoggerEnd, OldLogThatCannotBeDeletedEndsTheProcess) {
  std::string folder = freshFolder("locked-log");
  std::string program = folder + "\\diag_tests.exe";
  ASSERT_TRUE(CopyFileA(exePath().c_str(), program.c_str(), FALSE));
  std::string path = folder + "\\lugatix.log";
  ASSERT_TRUE(writeFile(path, "onceki calisma\r\n"));
  // Held open without delete sharing, as another program holding the old log would.
  HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);

  Child child;
  ASSERT_TRUE(startScenario(program, "open-log", folder, child));
  SeenBox box;
  bool shown = waitForMessageBox(child, 30000, box);
  if (shown) pressOk(box);
  DWORD exitCode = waitForChildEnd(child, 30000);
  CloseHandle(held);
  ASSERT_TRUE(shown);
  EXPECT_EQ(0u, box.text.find("Eski log dosyasi silinemedi (")) << box.text;
  EXPECT_NE(STILL_ACTIVE, exitCode);
  EXPECT_NE(0u, exitCode);
  std::string bytes;
  ASSERT_TRUE(readFile(path, bytes));
  EXPECT_EQ("onceki calisma\r\n", bytes);
}

TEST(LoggerEnd, LogThatCannotBeCreatedEndsTheProcess) {
  std::string folder = freshFolder("no-log");
  std::string program = folder + "\\diag_tests.exe";
  ASSERT_TRUE(CopyFileA(exePath().c_str(), program.c_str(), FALSE));
  // A folder in the log's place: not an old log to delete, and no file can be opened there.
  ASSERT_TRUE(CreateDirectoryA((folder + "\\lugatix.log").c_str(), nullptr));

  Child child;
  ASSERT_TRUE(startScenario(program, "open-log", folder, child));
  SeenBox box;
  bool shown = waitForMessageBox(child, 30000, box);
  if (shown) pressOk(box);
  DWORD exitCode = waitForChildEnd(child, 30000);
  ASSERT_TRUE(shown);
  EXPECT_EQ(0u, box.text.find("Log dosyasi acilamadi (")) << box.text;
  EXPECT_NE(STILL_ACTIVE, exitCode);
  EXPECT_NE(0u, exitCode);
}
