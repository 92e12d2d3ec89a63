// lugatix.exe started from a folder of its own: the log it writes, and what a second start does.
#include <gtest/gtest.h>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

const char MUTEX_NAME[] = "MUTEX_LUGATIX_TARVOSYAYINCILIK_2006";

// A program folder holding a copy of lugatix.exe and, unless told otherwise, a small dict.db.
std::string programFolder(const std::string& name, bool withDictionary = true) {
  std::string folder = freshFolder(name);
  EXPECT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  if (withDictionary) {
    writeFixtureDictionary(folder + "\\dict.db",
                           {{"computer", "bilgisayar"}, {"abacus", "abaküs"}},
                           {{"bilgisayar", "computer"}});
  }
  return folder;
}


bool startLugatix(const std::string& folder, const std::string& commandText, Child& child) {
  writePlainRunSettings();
  std::string line = "\"" + folder + "\\lugatix.exe\"";
  if (!commandText.empty()) line += " " + commandText;
  return startChild(line, folder, child);
}

// Runs lugatix.exe until its main window is up, then closes it; a message box on the way fails
// the test with its text. Gives the exit code.
DWORD runAndClose(const std::string& folder, const std::string& commandText) {
  Child child;
  EXPECT_TRUE(startLugatix(folder, commandText, child));
  if (!child.process) return STILL_ACTIVE;
  MainWindowProbe probe;
  if (waitForMainWindow(child.id, 30000, probe)) {
    PostMessageA(probe.main, WM_COMMAND, 40004, 0);  // "&Kapat"
  } else {
    SeenBox box;
    if (waitForMessageBox(child, 1000, box)) {
      pressOk(box);
      ADD_FAILURE() << "lugatix.exe showed a message box: " << box.text;
    } else {
      ADD_FAILURE() << "the main window did not come up";
    }
  }
  return waitForChildEnd(child, 30000);
}

std::vector<LogLine> readLog(const std::string& folder) {
  std::string bytes;
  std::vector<std::string> lines;
  std::vector<LogLine> log;
  EXPECT_TRUE(readFile(folder + "\\lugatix.log", bytes));
  EXPECT_TRUE(splitCrLfLines(bytes, lines)) << "lines end in CR LF";
  // A text with a line break in it (a system's error text) spans lines of the file; the
  // location closes the last of them.
  std::string entry;
  for (const std::string& text : lines) {
    entry = entry.empty() ? text : entry + "\r\n" + text;
    LogLine line;
    if (parseLogLine(entry, line)) {
      log.push_back(line);
      entry.clear();
    }
  }
  EXPECT_EQ("", entry) << "an entry without its time or location";
  return log;
}

// Holds the single-instance mutex as a running instance would.
class RunningInstance {
 public:
  RunningInstance() : mutex(CreateMutexA(nullptr, TRUE, MUTEX_NAME)) {}
  ~RunningInstance() {
    if (mutex) CloseHandle(mutex);
  }
  HANDLE mutex;
};

}  // namespace

TEST(LugatixRun, LogStartsWithCaptionCreditsAndSystemReport) {
  std::string folder = programFolder("first-run");
  // A previous run's log is replaced.
  ASSERT_TRUE(writeFile(folder + "\\lugatix.log", "onceki calismanin satiri\r\n"));

  ASSERT_EQ(0u, runAndClose(folder, ""));

  std::vector<LogLine> log = readLog(folder);
  ASSERT_GE(log.size(), 9u);
  EXPECT_EQ("Zelvani 2006", log[0].text);
  EXPECT_EQ(0u, log[1].text.find("Yazılım: ")) << log[1].text;
  EXPECT_EQ(0u, log[2].text.find("Sözlük: ")) << log[2].text;
  EXPECT_NE(std::string::npos, log[2].text.find("FreeDict"));
  EXPECT_EQ("Dağıtım: Tarvos Yayıncılık", log[3].text);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(0u, log[i].location.find("lugatix:"));

  EXPECT_EQ("Calistirilan dosya adi:", log[4].text);
  EXPECT_EQ(folder + "\\lugatix.exe", log[5].text);
  EXPECT_EQ("Versiyon bilgisi: 2, 0, 5, 148", log[6].text);
  EXPECT_EQ(0u, log[7].text.find("Makinanin hafizasi: "));
  EXPECT_EQ(0u, log[8].text.find("Diskteki bos yer: "));
  for (int i = 4; i < 9; ++i) EXPECT_EQ(0u, log[i].location.find("tools:"));
  ASSERT_GE(log.size(), 11u);
  EXPECT_EQ("Database baglandı", log[9].text);
  EXPECT_EQ("---Zelvani kapatıldı---", log.back().text);

  for (const LogLine& line : log) EXPECT_NE("onceki calismanin satiri", line.text);
}

TEST(LugatixSecondStart, WithoutCommandTextSaysItIsAlreadyRunning) {
  std::string folder = programFolder("second-start");
  RunningInstance running;
  ASSERT_TRUE(running.mutex);

  Child child;
  ASSERT_TRUE(startLugatix(folder, "", child));
  SeenBox box;
  bool shown = waitForMessageBox(child, 30000, box);
  if (shown) pressOk(box);
  DWORD exitCode = waitForChildEnd(child, 30000);
  ASSERT_TRUE(shown);
  EXPECT_EQ("Zelvani 2006", box.caption);
  EXPECT_EQ("Sözlük zaten çalışıyor.", box.text);
  EXPECT_EQ(0u, exitCode);
  std::string bytes;
  EXPECT_FALSE(readFile(folder + "\\lugatix.log", bytes)) << "a second instance writes no log";
}

TEST(LugatixSecondStart, WithCommandTextAndNoWindowToFindEndsTheProcess) {
  std::string folder = programFolder("second-start-no-window");
  RunningInstance running;

  Child child;
  ASSERT_TRUE(startLugatix(folder, "ENcomputer", child));
  SeenBox box;
  bool shown = waitForMessageBox(child, 30000, box);
  if (shown) pressOk(box);
  DWORD exitCode = waitForChildEnd(child, 30000);
  ASSERT_TRUE(shown);
  EXPECT_EQ(0u, box.text.find("Can not find window handle of already running instance ("))
      << box.text;
  EXPECT_NE(0u, exitCode);
}

namespace {

std::string receivedCommand;
DWORD receivedBytes = 0;

LRESULT CALLBACK standInWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COPYDATA) {
    const COPYDATASTRUCT* record = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    receivedBytes = record->cbData;
    receivedCommand.assign(static_cast<const char*>(record->lpData), record->cbData);
    return TRUE;
  }
  return DefWindowProcA(window, msg, wParam, lParam);
}

}  // namespace

TEST(LugatixSecondStart, HandsItsCommandTextToTheRunningWindow) {
  std::string folder = programFolder("second-start-hand-off");
  RunningInstance running;
  // A stand-in for the running instance's main window: class "Lugatix", title "Zelvani 2006".
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = standInWndProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "Lugatix";
  ASSERT_TRUE(RegisterClassA(&windowClass));
  HWND standIn = CreateWindowExA(0, "Lugatix", "Zelvani 2006", WS_POPUP, 10, 10, 100, 100,
                                 nullptr, nullptr, windowClass.hInstance, nullptr);
  ASSERT_TRUE(standIn);
  ASSERT_FALSE(IsWindowVisible(standIn));
  receivedCommand.clear();
  receivedBytes = 0;

  Child child;
  ASSERT_TRUE(startLugatix(folder, "ENcomputer", child));
  EXPECT_EQ(0u, waitForChildEnd(child, 60000));

  EXPECT_EQ(11u, receivedBytes) << "the text and its terminating zero";
  EXPECT_EQ(std::string("ENcomputer\0", 11), receivedCommand);
  EXPECT_TRUE(IsWindowVisible(standIn)) << "shown, as from the notification area";
  DestroyWindow(standIn);
  UnregisterClassA("Lugatix", windowClass.hInstance);
}

namespace {

// Starts lugatix.exe, answers the fatal box it must show and gives the box's text.
std::string fatalTextOfRun(const std::string& folder, const std::string& commandText) {
  Child child;
  EXPECT_TRUE(startLugatix(folder, commandText, child));
  SeenBox box;
  bool shown = waitForMessageBox(child, 30000, box);
  if (shown) pressOk(box);
  DWORD exitCode = waitForChildEnd(child, 30000);
  EXPECT_TRUE(shown);
  EXPECT_NE(0u, exitCode);
  return box.text;
}

}  // namespace

TEST(LugatixDictionary, MissingOrDamagedDictionaryEndsTheRunWithItsMessage) {
  std::string missing = programFolder("no-dictionary", false);
  std::string notADatabase = programFolder("not-a-dictionary", false);
  ASSERT_TRUE(writeFile(notADatabase + "\\dict.db", std::string(4096, 'x')));
  std::string withoutTr2en = programFolder("dictionary-without-tr2en");
  execOnFile(withoutTr2en + "\\dict.db", "DROP TABLE tr2en");

  const std::pair<std::string, std::string> cases[] = {
      {missing, "Database dosyası " + missing + "\\dict.db bulunamadı!\n ("},
      {notADatabase, "Database dosyası yalnış! : file is not a database\n ("},
      {withoutTr2en, "Database dosyası yalnış! : no such table: tr2en\n ("},
  };
  for (const auto& c : cases) {
    std::string shown = fatalTextOfRun(c.first, "");
    // The box may show the line break as CR LF.
    std::string expected = c.second;
    for (size_t at; (at = shown.find("\r\n")) != std::string::npos;) shown.replace(at, 2, "\n");
    EXPECT_EQ(0u, shown.find(expected)) << shown;
    // The log was written up to the failure.
    std::vector<LogLine> log = readLog(c.first);
    ASSERT_GE(log.size(), 9u);
    EXPECT_EQ("Zelvani 2006", log[0].text);
    EXPECT_NE("Database baglandı", log.back().text);
  }
}

TEST(LugatixDictionary, OpensFromAFolderWithTurkishLetters) {
  // SQLite takes UTF-8 file names; the folder's name is in code page 1254.
  std::string folder = programFolder("Sözlük Programı");
  ASSERT_EQ(0u, runAndClose(folder, ""));
  std::vector<LogLine> log = readLog(folder);
  ASSERT_GE(log.size(), 10u);
  EXPECT_EQ("Database baglandı", log[9].text);
}

TEST(LugatixResources, AnUnloadableBitmapEndsStartUpNamingIt) {
  std::string folder = programFolder("broken-bitmap");
  std::string program = folder + "\\lugatix.exe";
  // The program with its scan button face replaced by bytes that are no bitmap.
  HANDLE update = BeginUpdateResourceA(program.c_str(), FALSE);
  ASSERT_TRUE(update);
  char notABitmap[] = "yok";
  ASSERT_TRUE(UpdateResourceA(update, RT_BITMAP, MAKEINTRESOURCEA(115),
                              MAKELANGID(LANG_TURKISH, SUBLANG_DEFAULT), notABitmap,
                              sizeof notABitmap));
  ASSERT_TRUE(EndUpdateResourceA(update, FALSE));

  std::string shown = fatalTextOfRun(folder, "");
  EXPECT_EQ(0u, shown.find("Could not load bitmap resource IDB_SEARCH (")) << shown;
}
