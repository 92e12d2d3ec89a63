// Settings, the stored window position and the notification-area icon of the real
// lugatix.exe, arranged in the registry and watched from outside.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include "childProcess.h"
#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

const char MENU_EXT[] = "SOFTWARE\\Microsoft\\Internet Explorer\\MenuExt";

// The browser is "installed": its menu-extension key exists, without our entries.
void prepareBrowserKey() {
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, MENU_EXT, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegDeleteKeyA(key, "Zelvani: İngilizce - Türkçe");
  RegDeleteKeyA(key, "Zelvani: Türkçe - İngilizce");
  RegCloseKey(key);
}

std::string browserEntryValue(const char* entry) {
  std::string path = std::string(MENU_EXT) + "\\" + entry;
  char value[1024] = "";
  LONG size = sizeof value;
  if (RegQueryValueA(HKEY_CURRENT_USER, path.c_str(), value, &size) != ERROR_SUCCESS) return "";
  return value;
}

class Running {
 public:
  explicit Running(const std::string& folder) : folder(folder) {}
  ~Running() { stop(); }

  // Starts the program; answers the first box (the browser note) when one is expected.
  bool start(std::string* firstBox = nullptr) {
    if (!startChild("\"" + folder + "\\lugatix.exe\"", folder, child)) return false;
    if (firstBox) {
      SeenBox box;
      if (!waitForMessageBox(child, 30000, box)) return false;
      *firstBox = box.text;
      pressOk(box);
    }
    return waitForMainWindow(child.id, 30000, probe);
  }

  DWORD stop() {
    if (!child.process) return 0;
    PostMessageA(probe.main, WM_COMMAND, 40004, 0);  // "&Kapat"
    return waitForChildEnd(child, 20000);
  }

  std::string folder;
  Child child;
  MainWindowProbe probe;
};

// What a restarted shell does to the program's icon: it is gone.
bool forgetTrayIcon(HWND main) {
  NOTIFYICONDATAA icon = {};
  icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
  icon.hWnd = main;
  icon.uID = 1;
  return Shell_NotifyIconA(NIM_DELETE, &icon) != FALSE;
}

RECT windowRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

TEST(Settings, FirstRunTurnsBothOnAddsTheIconAndTheBrowserEntries) {
  std::string folder = programFolder("settings-first-run");
  deleteProgramSettings();
  prepareBrowserKey();
  Running program(folder);
  std::string note;
  ASSERT_TRUE(program.start(&note));
  EXPECT_EQ(0u, note.find("Tarayıcı menu entegrasyonunun etkinlesmesi için")) << note;
  std::string log = logOf(folder);
  EXPECT_NE(std::string::npos, log.find("> System tray e icon eklendi (tray:")) << log;
  EXPECT_NE(std::string::npos, log.find("> Tarayici entegrasyonu yapildi (browser:")) << log;
  EXPECT_EQ("res://" + folder + "\\lugatix.exe/SEARCH_EN2TR.HTM",
            browserEntryValue("Zelvani: İngilizce - Türkçe"));
  // Nothing is written until the dialog's OK or the end of the run.
  DWORD value;
  EXPECT_FALSE(readProgramSetting("UseSystemTray", value));
  RECT rect = windowRect(program.probe.main);
  EXPECT_EQ(0, rect.left);
  EXPECT_EQ(0, rect.top);
  EXPECT_EQ(0u, program.stop());
  ASSERT_TRUE(readProgramSetting("LastWndPosX", value));
  EXPECT_EQ(0u, value);
  log = logOf(folder);
  EXPECT_NE(std::string::npos, log.find("> Written last window position to registry (settings:"));
  EXPECT_NE(std::string::npos, log.find("> System tray den icon kaldirildi (tray:"));

  // The next start overwrites the entries silently: no note.
  Running again(folder);
  ASSERT_TRUE(again.start());
  EXPECT_EQ(0u, again.stop());
}

TEST(Settings, AnyNonZeroValueCountsAsOn) {
  std::string folder = programFolder("settings-values");
  prepareBrowserKey();
  deleteProgramSettings();
  writeProgramSetting("UseSystemTray", 0);
  writeProgramSetting("PerformIEIntegration", 7);
  Running program(folder);
  std::string note;
  ASSERT_TRUE(program.start(&note));  // the entries are new: the browser note
  std::string log = logOf(folder);
  EXPECT_EQ(std::string::npos, log.find("System tray e icon eklendi"));
  EXPECT_NE(std::string::npos, log.find("Tarayici entegrasyonu yapildi"));
}

TEST(Settings, StoredPositionIsClampedToTheScreen) {
  std::string folder = programFolder("settings-position");
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  struct Case {
    int x, y;
    bool onlyX;
    int expectedX, expectedY;
  };
  const Case cases[] = {
      {-32000, -32000, false, 0, 0},           // stored while minimized
      {5000, 10, false, screenWidth - 412, 10},  // beyond the right edge
      {100, 50, false, 100, 50},
      {300, 0, true, 0, 0},                     // only x stored: no move
  };
  for (const Case& c : cases) {
    writePlainRunSettings();
    writeProgramSetting("LastWndPosX", DWORD(c.x));
    if (!c.onlyX) writeProgramSetting("LastWndPosY", DWORD(c.y));
    Running program(folder);
    ASSERT_TRUE(program.start());
    RECT rect = windowRect(program.probe.main);
    if (!c.onlyX) {
      EXPECT_EQ(c.expectedX, rect.left) << c.x << "," << c.y;
      EXPECT_EQ(c.expectedY, rect.top) << c.x << "," << c.y;
    } else {
      EXPECT_NE(300, rect.left) << "only x stored: the window is not moved";
    }
  }
}

namespace {

HWND openSettingsDialog(Running& program) {
  PostMessageA(program.probe.main, WM_COMMAND, 40007, 0);  // "&Ayarlar"
  HWND dialog = nullptr;
  waitUntil([&] {
    dialog = findProcessWindow(program.child.id, "#32770", "Zelvani Ayarları");
    return dialog != nullptr;
  }, 10000);
  return dialog;
}

}  // namespace

TEST(Settings, CancelWritesNothingAndOkWritesBoth) {
  std::string folder = programFolder("settings-dialog");
  writePlainRunSettings();
  Running program(folder);
  ASSERT_TRUE(program.start());
  deleteProgramSettings();

  HWND dialog = openSettingsDialog(program);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(BST_UNCHECKED, SendMessageW(GetDlgItem(dialog, 1000), BM_GETCHECK, 0, 0));
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, 5000));
  DWORD value;
  EXPECT_FALSE(readProgramSetting("UseSystemTray", value));

  dialog = openSettingsDialog(program);
  ASSERT_TRUE(dialog);
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  // OK without a change writes both values again.
  EXPECT_TRUE(waitUntil([&] { return readProgramSetting("PerformIEIntegration", value); }, 5000));
  EXPECT_EQ(0u, value);
  ASSERT_TRUE(readProgramSetting("UseSystemTray", value));
  EXPECT_EQ(0u, value);
}

TEST(Settings, TurningTheIconOnAndOffAddsAndRemovesItAtOnce) {
  std::string folder = programFolder("settings-tray");
  writePlainRunSettings();
  Running program(folder);
  ASSERT_TRUE(program.start());
  for (bool on : {true, false}) {
    HWND dialog = openSettingsDialog(program);
    ASSERT_TRUE(dialog);
    SendMessageW(GetDlgItem(dialog, 1000), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, 5000));
    // The dialog is gone before the settings are written.
    DWORD value = 99;
    EXPECT_TRUE(waitUntil([&] {
      return readProgramSetting("UseSystemTray", value) && value == (on ? 1u : 0u);
    }, 5000)) << value;
    std::string expected = on ? "> System tray e icon eklendi" : "> System tray den icon kaldirildi";
    EXPECT_TRUE(waitUntil([&] { return logOf(folder).find(expected) != std::string::npos; }, 10000));
  }
}

TEST(Tray, ClosingHidesToTheIconAndAClickBringsTheWindowBack) {
  std::string folder = programFolder("tray-close");
  writePlainRunSettings();
  writeProgramSetting("UseSystemTray", 1);
  Running program(folder);
  ASSERT_TRUE(program.start());
  HWND main = program.probe.main;
  bringToFront(program.probe);
  clickAt(clientToScreen(main, 398, 13));  // the close glyph
  ASSERT_TRUE(waitUntil([&] { return !IsWindowVisible(main); }, 5000));
  EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(program.child.process, 500)) << "still running";

  // The shell reports a left click on the icon.
  PostMessageA(main, WM_USER + 1, 1, WM_LBUTTONUP);
  EXPECT_TRUE(waitUntil([&] { return IsWindowVisible(main) != FALSE; }, 5000));

  // A right click also opens the icon's menu with "&Kapat".
  PostMessageA(main, WM_USER + 1, 1, WM_RBUTTONUP);
  HWND menu = nullptr;
  EXPECT_TRUE(waitUntil([&] { return (menu = findProcessWindow(program.child.id, "#32768")) != nullptr; }, 5000));
  if (menu) pressKey(VK_ESCAPE);
}

TEST(Tray, RemovingAnIconTheShellForgotIsLoggedNotFatal) {
  std::string folder = programFolder("tray-forgotten");
  writePlainRunSettings();
  writeProgramSetting("UseSystemTray", 1);
  Running program(folder);
  ASSERT_TRUE(program.start());
  // The shell restarted and lost the icon.
  ASSERT_TRUE(forgetTrayIcon(program.probe.main));
  EXPECT_EQ(0u, program.stop()) << "the program ends normally";
  std::string log = logOf(folder);
  EXPECT_NE(std::string::npos, log.find("> System tray den icon kaldirilamadi: sebep:")) << log;
  EXPECT_NE(std::string::npos, log.find("---Zelvani kapatıldı---"));
}

TEST(Tray, ANewTaskbarGetsTheIconAgain) {
  std::string folder = programFolder("tray-taskbar-created");
  writePlainRunSettings();
  writeProgramSetting("UseSystemTray", 1);
  Running program(folder);
  ASSERT_TRUE(program.start());
  ASSERT_TRUE(forgetTrayIcon(program.probe.main));  // the old taskbar went with its icons
  PostMessageA(program.probe.main, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
  auto countAdded = [&] { return occurrences(logOf(folder), "System tray e icon eklendi"); };
  EXPECT_TRUE(waitUntil([&] { return countAdded() == 2; }, 5000)) << logOf(folder);
  EXPECT_EQ(0u, program.stop());
  EXPECT_EQ(std::string::npos, logOf(folder).find("kaldirilamadi")) << "the icon was there again";
}

TEST(Settings, TurningTheBrowserEntriesOffDeletesThemAtOnce) {
  std::string folder = programFolder("settings-browser-off");
  prepareBrowserKey();
  writePlainRunSettings();
  writeProgramSetting("PerformIEIntegration", 1);
  Running program(folder);
  std::string note;
  ASSERT_TRUE(program.start(&note));  // installed at start: the entries are new
  ASSERT_NE("", browserEntryValue("Zelvani: Türkçe - İngilizce"));

  HWND dialog = openSettingsDialog(program);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(BST_CHECKED, SendMessageW(GetDlgItem(dialog, 1001), BM_GETCHECK, 0, 0));
  SendMessageW(GetDlgItem(dialog, 1001), BM_SETCHECK, BST_UNCHECKED, 0);
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, 5000));
  SeenBox removed;
  ASSERT_TRUE(waitForMessageBox(program.child, 10000, removed));
  EXPECT_EQ(0u, removed.text.find("Tarayıcı menu entegrasyonunun kaldırılması için")) << removed.text;
  EXPECT_EQ("", browserEntryValue("Zelvani: İngilizce - Türkçe"));
  EXPECT_EQ("", browserEntryValue("Zelvani: Türkçe - İngilizce"));
  pressOk(removed);
  DWORD value = 99;
  EXPECT_TRUE(waitUntil([&] {
    return readProgramSetting("PerformIEIntegration", value) && value == 0;
  }, 5000)) << value;
}
