// The dark scheme of the real lugatix.exe: Windows' "apps use dark mode" (the registry value
// Windows keeps it in) and the program's own setting, seen in the pixels the screen shows of
// its headword list, search box and entry display.
#include <gtest/gtest.h>

#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "childProcess.h"
#include "colourScheme.h"
#include "dictionaryFixture.h"
#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

const char PERSONALIZE[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
const char APPS_USE_LIGHT_THEME[] = "AppsUseLightTheme";
constexpr DWORD NO_VALUE = NO_STORED_VALUE;  // the value missing, as on Windows 7 and XP

DWORD windowsAppsMode() { return readUserValue(PERSONALIZE, APPS_USE_LIGHT_THEME); }

void setWindowsAppsMode(DWORD value) { writeUserValue(PERSONALIZE, APPS_USE_LIGHT_THEME, value); }

// What Windows broadcasts when the apps' mode changes.
void announceColourChange() {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                      reinterpret_cast<LPARAM>(L"ImmersiveColorSet"), SMTO_ABORTIFHUNG, 5000,
                      &result);
}

// What the screen shows of an area of a window's client area: its background (the colour most
// of its pixels have) and its ink (the pixel that stands out most from that background).
struct Look {
  Rgb back = {0, 0, 0};
  Rgb ink = {0, 0, 0};
  bool seen = false;
};

Look lookOf(HWND window, RECT area) {
  Look look;
  int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return look;
  POINT origin = {area.left, area.top};
  ClientToScreen(window, &origin);
  HDC screen = GetDC(nullptr);
  std::vector<DWORD> shown = pixelsOf(screen, origin.x, origin.y, width, height);
  ReleaseDC(nullptr, screen);
  look.seen = !shown.empty();
  std::vector<Rgb> pixels;
  for (DWORD p : shown) {
    pixels.push_back({static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                      static_cast<unsigned char>(p)});
  }
  std::map<unsigned, int> counts;
  unsigned most = 0;
  for (const Rgb& p : pixels) {
    unsigned key = p.red << 16 | p.green << 8 | p.blue;
    if (++counts[key] > counts[most]) most = key;
  }
  look.back = {static_cast<unsigned char>(most >> 16), static_cast<unsigned char>(most >> 8),
               static_cast<unsigned char>(most)};
  look.ink = look.back;
  for (const Rgb& p : pixels) {
    if (contrastRatio(p, look.back) > contrastRatio(look.ink, look.back)) look.ink = p;
  }
  return look;
}

RECT clientArea(HWND window) {
  RECT area = {0, 0, 0, 0};
  GetClientRect(window, &area);
  return area;
}

std::string describe(const Look& look) {
  char text[120];
  std::snprintf(text, sizeof text, "ink %d,%d,%d on %d,%d,%d: %.2f:1", look.ink.red,
                look.ink.green, look.ink.blue, look.back.red, look.back.green, look.back.blue,
                contrastRatio(look.ink, look.back));
  return text;
}

// Text of a scheme: a dark or light background, the text on it at least AA's contrast.
testing::AssertionResult readableIn(const Look& look, bool dark) {
  if (!look.seen) return testing::AssertionFailure() << "the screen could not be read";
  if (isDarkColour(look.back) != dark) {
    return testing::AssertionFailure() << (dark ? "not dark: " : "not light: ") << describe(look);
  }
  if (contrastRatio(look.ink, look.back) < AA_CONTRAST) {
    return testing::AssertionFailure() << "under 4.5:1: " << describe(look);
  }
  return testing::AssertionSuccess() << describe(look);
}

// A link: blue before anything, readable on the display's background.
testing::AssertionResult drawnAsLink(const Look& look) {
  if (look.ink.blue < look.ink.red + 40) {
    return testing::AssertionFailure() << "not blue: " << describe(look);
  }
  if (contrastRatio(look.ink, look.back) < AA_CONTRAST) {
    return testing::AssertionFailure() << "under 4.5:1: " << describe(look);
  }
  return testing::AssertionSuccess() << describe(look);
}

// A row of the list that is not selected (the system draws the selection).
RECT unselectedRow(HWND list) {
  LRESULT top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
  LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
  LRESULT height = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
  LRESULT row = selected == top ? top + 1 : top;
  RECT area = clientArea(list);
  area.top = LONG((row - top) * height);
  area.bottom = LONG(area.top + height);
  return area;
}

// The area a word of the entry display takes (its first place there); empty when it is not shown.
RECT wordInDisplay(HWND display, const std::string& word) {
  std::string shown = controlText(display);
  size_t at = shown.find(word);
  if (at == std::string::npos) return RECT{0, 0, 0, 0};
  // The control counts a paragraph break as one character where its text gives CR LF.
  int position = int(at) - int(std::count(shown.begin(), shown.begin() + long(at), '\n'));
  LRESULT first = SendMessageW(display, EM_POSFROMCHAR, WPARAM(position), 0);
  LRESULT last = SendMessageW(display, EM_POSFROMCHAR, WPARAM(position + word.size() - 1), 0);
  LONG top = short(HIWORD(first));
  return RECT{short(LOWORD(first)), top, short(LOWORD(last)) + 6, top + 14};
}

struct Screenshot {
  Look display, list, searchBox, link;
};

// "kalem" of the Turkish table: two rows, so its translations are links.
const char HEADWORD[] = "kalem";
const char LINK[] = "pencil";

Screenshot screenshotOf(const MainWindowProbe& probe) {
  bringToFront(probe);
  Screenshot shot;
  shot.display = lookOf(probe.display, clientArea(probe.display));
  shot.list = lookOf(probe.list, unselectedRow(probe.list));
  HWND edit = FindWindowExW(probe.searchBox, nullptr, L"Edit", nullptr);
  shot.searchBox = lookOf(edit, clientArea(edit));
  shot.link = lookOf(probe.display, wordInDisplay(probe.display, LINK));
  return shot;
}

class DarkModeTest : public testing::Test {
 protected:
  void SetUp() override {
    kept = windowsAppsMode();
    folder = freshFolder("dark-mode");
    ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
    writeFixtureDictionary(folder + "\\dict.db",
                           {{"pen", "kalem"}, {"pencil", "kurşun kalem"}, {"paper", "kağıt"}},
                           {{"kağıt", "paper"}, {"kalem", "pen"}, {"kalem", "pencil"}});
  }
  void TearDown() override {
    program.stop();
    setWindowsAppsMode(kept);
  }

  // Starts the program with Windows' apps in mode (NO_VALUE: none stored) and the program's
  // colour setting (NO_VALUE: none stored), and shows the headword with its links.
  void start(DWORD mode, DWORD setting) {
    setWindowsAppsMode(mode);
    writePlainRunSettings();
    if (setting != NO_VALUE) writeProgramSetting("ColourScheme", setting);
    ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\"", folder, program.child));
    ASSERT_TRUE(waitForMainWindow(program.child.id, 30000, program.probe));
    handOver(folder, std::string("TR") + HEADWORD);
    ASSERT_TRUE(waitUntil([&] { return displayStartsWith(program.probe, HEADWORD); }, 10000));
  }

  DWORD kept = NO_VALUE;
  std::string folder;
  RunningProgram program;
};

TEST_F(DarkModeTest, StartsInTheSchemeOfTheSettingOverWindows) {
  struct Case {
    const char* name;
    DWORD windowsLight;  // AppsUseLightTheme
    DWORD setting;       // ColourScheme: 0 follow Windows, 1 light, 2 dark
    bool dark;
  };
  const Case cases[] = {
      {"dark Windows followed", 0, NO_VALUE, true},
      {"dark Windows followed by choice", 0, 0, true},
      {"light Windows followed", 1, 0, false},
      {"no mode stored (Windows 7) is light", NO_VALUE, NO_VALUE, false},
      {"light chosen on dark Windows", 0, 1, false},
      {"dark chosen on light Windows", 1, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.windowsLight, c.setting);
    if (HasFatalFailure()) return;
    Screenshot shot = screenshotOf(program.probe);
    std::printf("%s: display %s; list %s; search box %s; link %s\n", c.name,
                describe(shot.display).c_str(), describe(shot.list).c_str(),
                describe(shot.searchBox).c_str(), describe(shot.link).c_str());
    EXPECT_TRUE(readableIn(shot.display, c.dark)) << "entry display";
    EXPECT_TRUE(readableIn(shot.list, c.dark)) << "headword list";
    EXPECT_TRUE(readableIn(shot.searchBox, c.dark)) << "search box";
    EXPECT_TRUE(drawnAsLink(shot.link)) << "link";
    EXPECT_EQ(0u, program.stop());
    program.child = Child();
    program.probe = MainWindowProbe();
  }
}

TEST_F(DarkModeTest, FollowsWindowsWhileRunningKeepingTheEntry) {
  start(1, NO_VALUE);
  ASSERT_FALSE(HasFatalFailure());
  Screenshot light = screenshotOf(program.probe);
  EXPECT_TRUE(readableIn(light.display, false));
  std::string entry = displayText(program.probe);
  for (DWORD mode : {0u, 1u}) {
    bool dark = mode == 0;
    SCOPED_TRACE(dark ? "turned dark" : "turned light again");
    setWindowsAppsMode(mode);
    announceColourChange();
    Screenshot shot;
    EXPECT_TRUE(waitUntil([&] {
      shot = screenshotOf(program.probe);
      return readableIn(shot.display, dark) && readableIn(shot.list, dark) &&
             readableIn(shot.searchBox, dark);
    }, 10000)) << "display " << describe(shot.display) << ", list " << describe(shot.list)
               << ", search box " << describe(shot.searchBox);
    EXPECT_TRUE(drawnAsLink(shot.link));
    EXPECT_EQ(entry, displayText(program.probe));
  }
}

TEST_F(DarkModeTest, TheSettingsDialogChoosesTheSchemeAndStoresIt) {
  start(1, NO_VALUE);
  ASSERT_FALSE(HasFatalFailure());
  struct Step {
    const char* name;
    int button;  // the dialog's radio button
    DWORD stored;
    bool dark;
  };
  const Step steps[] = {
      {"dark", 1016, 2, true}, {"light", 1015, 1, false}, {"follow Windows", 1014, 0, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    PostMessageA(program.probe.main, WM_COMMAND, 40007, 0);  // "&Ayarlar"
    HWND dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
      dialog = findProcessWindow(program.child.id, "#32770", "Zelvani Ayarları");
      return dialog != nullptr;
    }, 10000));
    SendMessageW(GetDlgItem(dialog, step.button), BM_CLICK, 0, 0);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, 5000));
    DWORD value = 99;
    EXPECT_TRUE(waitUntil([&] {
      return readProgramSetting("ColourScheme", value) && value == step.stored;
    }, 5000)) << value;
    Screenshot shot;
    EXPECT_TRUE(waitUntil([&] {
      shot = screenshotOf(program.probe);
      return readableIn(shot.display, step.dark) && readableIn(shot.list, step.dark);
    }, 10000)) << "display " << describe(shot.display) << ", list " << describe(shot.list);
  }
}

TEST_F(DarkModeTest, TheSearchHistoryDropsDownDark) {
  start(0, NO_VALUE);
  ASSERT_FALSE(HasFatalFailure());
  handOver(folder, "ENpaper");
  handOver(folder, "ENpen");
  ASSERT_TRUE(waitUntil([&] { return comboItems(program.probe.searchBox).size() >= 3; }, 10000));
  bringToFront(program.probe);
  SendMessageW(program.probe.searchBox, CB_SHOWDROPDOWN, TRUE, 0);
  HWND history = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    history = findProcessWindow(program.child.id, "ComboLBox");
    return history != nullptr;
  }, 5000));
  Look look;
  EXPECT_TRUE(waitUntil([&] {
    look = lookOf(history, unselectedRow(history));
    return readableIn(look, true);
  }, 5000)) << describe(look);
  SendMessageW(program.probe.searchBox, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(DarkModeTest, OtherSettingChangesLeaveTheSchemeAlone) {
  start(1, NO_VALUE);
  ASSERT_FALSE(HasFatalFailure());
  setWindowsAppsMode(0);
  DWORD_PTR result = 0;
  SendMessageTimeoutW(program.probe.main, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                      SMTO_ABORTIFHUNG, 5000, &result);
  Sleep(500);
  EXPECT_TRUE(readableIn(screenshotOf(program.probe).display, false));
}

}  // namespace
