// The real lugatix.exe on screens of 100, 150 and 200 % (Wine's LogPixels 96, 144 and 192): the
// window and its controls at the scale, the skin on the screen as its art at that scale, the
// drawn parts hit where they are drawn, the stored position kept whole on the screen, and a DPI
// change while running.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "programRun.h"
#include "resource.h"
#include "testFiles.h"
#include "uiProbe.h"
#include "window/skinGeometry.h"

namespace {

const char DESKTOP[] = "Control Panel\\Desktop";
const char LOG_PIXELS[] = "LogPixels";

// Wine takes a process's DPI from here when the process starts.
DWORD storedLogPixels() { return readUserValue(DESKTOP, LOG_PIXELS); }
void storeLogPixels(DWORD value) { writeUserValue(DESKTOP, LOG_PIXELS, value); }

// The scales of the test: the DPI, the window's size there, the art's resource id of the frame.
struct Scale {
  int dpi;
  int width, height;
  int frameId;
};
const Scale SCALES[] = {
    {96, 412, 336, IDB_FRAME},
    {144, 618, 504, IDB_SKIN_SCALED + 100 * 2 + 6},
    {192, 824, 672, IDB_SKIN_SCALED + 100 * 4 + 6},
};

// A length of the skin at dpi, to the nearest pixel (a half up).
int atDpi(int units, int dpi) { return (units * dpi + 48) / 96; }

RECT atDpi(const SkinRect& area, int dpi) {
  return RECT{atDpi(area.left, dpi), atDpi(area.top, dpi), atDpi(area.right, dpi),
              atDpi(area.bottom, dpi)};
}

// A control's rectangle in its parent's client coordinates.
RECT placeOf(HWND control) {
  RECT rect = {0, 0, 0, 0};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::string describe(const RECT& rect) {
  char text[80];
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", long(rect.left), long(rect.top),
                long(rect.right), long(rect.bottom));
  return text;
}

// How many pixels of a skin area on the screen differ from the frame's art at the scale.
testing::AssertionResult showsArt(HWND window, HBITMAP art, const SkinRect& area, int dpi) {
  RECT at = atDpi(area, dpi);
  int width = at.right - at.left, height = at.bottom - at.top;
  POINT origin = {at.left, at.top};
  ClientToScreen(window, &origin);
  HDC screen = GetDC(nullptr);
  std::vector<DWORD> shown = pixelsOf(screen, origin.x, origin.y, width, height);
  ReleaseDC(nullptr, screen);
  HDC artDc = CreateCompatibleDC(nullptr);
  HGDIOBJ original = SelectObject(artDc, art);
  std::vector<DWORD> drawn = pixelsOf(artDc, at.left, at.top, width, height);
  SelectObject(artDc, original);
  DeleteDC(artDc);
  if (shown.empty() || shown.size() != drawn.size()) {
    return testing::AssertionFailure() << "the screen or the art could not be read";
  }
  size_t differ = 0;
  for (size_t i = 0; i < shown.size(); ++i) differ += shown[i] != drawn[i];
  // The screen's colour depth may round a colour of the 8-bit art by a step; nothing more.
  if (differ * 100 > shown.size()) {
    return testing::AssertionFailure() << differ << " of " << shown.size() << " pixels differ at "
                                       << describe(at);
  }
  return testing::AssertionSuccess();
}

class HighDpiTest : public testing::Test {
 protected:
  void SetUp() override {
    kept = storedLogPixels();
    folder = freshFolder("high-dpi");
    ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
    writeFixtureDictionary(folder + "\\dict.db", {{"pen", "kalem"}, {"pencil", "kurşun kalem"}},
                           {{"kalem", "pen"}});
    exe = LoadLibraryExA(LUGATIX_EXE_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, exe);
  }
  void TearDown() override {
    program.stop();
    storeLogPixels(kept);
    if (exe) FreeLibrary(exe);
  }

  void start(DWORD logPixels) {
    storeLogPixels(logPixels);
    ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\"", folder, program.child));
    ASSERT_TRUE(waitForMainWindow(program.child.id, 30000, program.probe));
  }

  void stop() {
    EXPECT_EQ(0u, program.stop());
    program.child = Child();
    program.probe = MainWindowProbe();
  }

  DWORD kept = NO_STORED_VALUE;
  std::string folder;
  HMODULE exe = nullptr;
  RunningProgram program;
};

TEST_F(HighDpiTest, WindowControlsAndSkinFollowTheScale) {
  int rowAt100 = 0;
  for (const Scale& scale : SCALES) {
    SCOPED_TRACE("LogPixels " + std::to_string(scale.dpi));
    writePlainRunSettings();
    start(scale.dpi);
    if (HasFatalFailure()) return;
    const MainWindowProbe& probe = program.probe;
    RECT frame;
    GetWindowRect(probe.main, &frame);
    EXPECT_EQ(scale.width, frame.right - frame.left);
    EXPECT_EQ(scale.height, frame.bottom - frame.top);

    const struct {
      HWND control;
      SkinRect area;
    } controls[] = {
        {probe.en2trButton, EN2TR_BUTTON_AREA}, {probe.tr2enButton, TR2EN_BUTTON_AREA},
        {probe.pasteButton, PASTE_BUTTON_AREA}, {probe.scanButton, SCAN_BUTTON_AREA},
        {probe.display, ENTRY_DISPLAY_AREA},    {probe.list, HEADWORD_LIST_AREA},
    };
    for (const auto& c : controls) {
      RECT expected = atDpi(c.area, scale.dpi), shown = placeOf(c.control);
      EXPECT_TRUE(EqualRect(&expected, &shown))
          << describe(shown) << " where the skin has " << describe(expected);
    }
    // The search box: its edit's height comes from its font, its drop-down from the area.
    RECT box = placeOf(probe.searchBox), expected = atDpi(SEARCH_BOX_AREA, scale.dpi);
    EXPECT_EQ(expected.left, box.left);
    EXPECT_EQ(expected.top, box.top);
    EXPECT_EQ(expected.right, box.right);
    // As at 100 %, it may reach a pixel into the display's edge, no more.
    EXPECT_LE(box.bottom, atDpi(ENTRY_DISPLAY_AREA, scale.dpi).top + atDpi(1, scale.dpi))
        << "over the display";

    // The text grows with the scale: the list's rows are as much taller.
    int row = int(SendMessageW(probe.list, LB_GETITEMHEIGHT, 0, 0));
    if (scale.dpi == 96) rowAt100 = row;
    EXPECT_GE(row, rowAt100 * scale.dpi / 96 - 1);
    EXPECT_LE(row, rowAt100 * scale.dpi / 96 + 2);

    // The title bar and the menu strip (the pointer off them) show the art of this scale.
    moveMouseTo(clientToScreen(probe.main, scale.width / 2, scale.height - 4));
    bringToFront(probe);
    HBITMAP art = LoadBitmapW(exe, MAKEINTRESOURCEW(scale.frameId));
    ASSERT_NE(nullptr, art) << "no art at " << scale.dpi << " dpi";
    EXPECT_TRUE(showsArt(probe.main, art, SkinRect{6, 2, 370, 22}, scale.dpi)) << "title";
    EXPECT_TRUE(showsArt(probe.main, art, SkinRect{2, 24, 232, 45}, scale.dpi)) << "menu titles";
    EXPECT_TRUE(showsArt(probe.main, art, LOGO_AREA, scale.dpi)) << "logo";
    DeleteObject(art);

    // A click in the middle of the drawn "Yardım" opens its menu.
    RECT help = atDpi(skinHotAreas[HOT_HELP_MENU], scale.dpi);
    clickAt(clientToScreen(probe.main, (help.left + help.right) / 2, (help.top + help.bottom) / 2));
    EXPECT_TRUE(waitUntil([&] { return findProcessWindow(program.child.id, "#32768"); }, 10000))
        << "no menu";
    pressKey(VK_ESCAPE);
    waitUntil([&] { return !findProcessWindow(program.child.id, "#32768"); }, 10000);
    stop();
  }
}

// The stored corner is in screen pixels: at any scale the window stands there, whole on the
// screen.
TEST_F(HighDpiTest, StoredPositionKeepsTheScaledWindowOnTheScreen) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  for (const Scale& scale : SCALES) {
    SCOPED_TRACE("LogPixels " + std::to_string(scale.dpi));
    const struct {
      int x, y, expectedX, expectedY;
    } cases[] = {
        {100, 50, 100, 50},
        {screenWidth - 100, screenHeight - 100, screenWidth - scale.width,
         screenHeight - scale.height},
    };
    for (const auto& c : cases) {
      writePlainRunSettings();
      writeProgramSetting("LastWndPosX", DWORD(c.x));
      writeProgramSetting("LastWndPosY", DWORD(c.y));
      start(scale.dpi);
      if (HasFatalFailure()) return;
      RECT frame;
      GetWindowRect(program.probe.main, &frame);
      EXPECT_EQ(c.expectedX, frame.left) << c.x << "," << c.y;
      EXPECT_EQ(c.expectedY, frame.top) << c.x << "," << c.y;
      stop();
    }
  }
}

// Moved to a monitor of 150 %: the window takes that size in place, and the entry stays.
TEST_F(HighDpiTest, DpiChangeWhileRunningKeepsPlaceAndEntry) {
  writePlainRunSettings();
  start(96);
  if (HasFatalFailure()) return;
  const MainWindowProbe& probe = program.probe;
  handOver(folder, "ENpencil");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "pencil"); }, 10000));
  RECT before;
  GetWindowRect(probe.main, &before);
  // Windows passes the suggested rectangle by address, which does not cross processes here:
  // without it the window keeps its corner.
  SendMessageW(probe.main, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(144, 144), 0);
  RECT after;
  GetWindowRect(probe.main, &after);
  EXPECT_EQ(before.left, after.left);
  EXPECT_EQ(before.top, after.top);
  EXPECT_EQ(618, after.right - after.left);
  EXPECT_EQ(504, after.bottom - after.top);
  RECT list = placeOf(probe.list), expected = atDpi(HEADWORD_LIST_AREA, 144);
  EXPECT_TRUE(EqualRect(&expected, &list)) << describe(list);
  EXPECT_TRUE(displayStartsWith(probe, "pencil")) << displayText(probe);
  EXPECT_EQ("pencil", selectedRow(probe.list));
  SendMessageW(probe.main, 0x02E0, MAKEWPARAM(96, 96), 0);
  GetWindowRect(probe.main, &after);
  EXPECT_EQ(412, after.right - after.left);
  EXPECT_EQ(336, after.bottom - after.top);
}

}  // namespace
