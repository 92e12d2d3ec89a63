// The main window of the real lugatix.exe, used as a user uses it: keys typed into the search
// box, clicks on the buttons, the skin and the list, a second start handing a word over; what
// the list, the display and the buttons then show is read back from outside.
#include <gtest/gtest.h>

#include <algorithm>

#include "childProcess.h"
#include "desktopEvidence.h"
#include "dictionaryFixture.h"
#include "resource.h"
#include "window/skinGeometry.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

const char* const MUTEX_NAME = "MUTEX_LUGATIX_TARVOSYAYINCILIK_2006";

// "termaaa", "termaab", ...: the i-th of the generated headwords in collation order.
std::string termName(int i) {
  return std::string("term") + char('a' + i / 676) + char('a' + i / 26 % 26) + char('a' + i % 26);
}

// An entry of forty lines: more than the display shows.
std::string longEntry() {
  std::string text = "zooloji";
  for (int i = 2; i <= 40; ++i) text += "\\par " + std::to_string(i) + ". hayvanbilim";
  return text;
}

std::vector<FixtureRow> englishRows() {
  std::vector<FixtureRow> rows = {
      {"AB", "kısaltma: able-bodied seaman"},
      {"abacus", "abaküs, sayı boncuğu"},
      {"abandon", "terk etmek\\par 2. vazgeçmek"},
      {"able", "yetenekli, muktedir"},
      {"computer", "bilgisayar\\par 2. elektronik hesap makinesi"},
      {"Computer science", "bilgisayar bilimi"},
      {"o'clock", "saate göre"},
      {"transistor", "transistör: yarı iletken anahtarlama öğesi"},
      {"zebra", "zebra"},
      {"zoology", longEntry()},
  };
  // Enough headwords for the list to hold a full page of 100 around the anchor (letters only:
  // digits all weigh the same).
  for (int i = 0; i < 200; ++i) rows.push_back({termName(i), "terim " + termName(i)});
  return rows;
}

std::vector<FixtureRow> turkishRows() {
  return {{"ağaç", "tree"}, {"bilgisayar", "Computer"}, {"saat", "o'clock"}, {"şeker", "sugar"}};
}

HWND visiblePopupMenu(DWORD processId) { return findProcessWindow(processId, "#32768"); }

// A pixel of one of the program's skin bitmaps, read from its resources; -1 when unreadable.
COLORREF skinBitmapPixel(int bitmapId, int x, int y) {
  HMODULE program = LoadLibraryExA(LUGATIX_EXE_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(program, MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  COLORREF pixel = CLR_INVALID;
  if (bitmap) {
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ original = SelectObject(memory, bitmap);
    pixel = GetPixel(memory, x, y);
    SelectObject(memory, original);
    DeleteDC(memory);
    DeleteObject(bitmap);
  }
  if (program) FreeLibrary(program);
  return pixel;
}

// One running lugatix.exe for the whole suite, in a program folder of its own.
class MainWindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = freshFolder("main-window");
    ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
    writeFixtureDictionary(folder + "\\dict.db", englishRows(), turkishRows());
    writePlainRunSettings();
    ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\"", folder, program));
    ASSERT_TRUE(waitForMainWindow(program.id, 30000, probe)) << "the main window did not come up";
  }

  static void TearDownTestSuite() {
    if (program.process) {
      PostMessageA(probe.main, WM_COMMAND, 40004, 0);  // "&Kapat"
      waitForChildEnd(program, 20000);
    }
  }

  void SetUp() override {
    ASSERT_TRUE(IsWindow(probe.main)) << "lugatix.exe is no longer running";
    bringToFront(probe);
    // Nothing of the test before stays open, and no click here makes a double click with one
    // of the test before.
    if (visiblePopupMenu(program.id)) pressKey(VK_ESCAPE);
    Sleep(GetDoubleClickTime() + 100);
  }

  // Back to English to Turkish (or only) with an empty search box, as after start-up.
  void startOver(bool english = true) {
    if (english) SendMessageW(probe.en2trButton, BM_CLICK, 0, 0);
    SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    SetFocus(nullptr);
    bringToFront(probe);
    SendMessageW(probe.searchBox, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  }

  static std::string folder;
  static Child program;
  static MainWindowProbe probe;
};

std::string MainWindowTest::folder;
Child MainWindowTest::program;
MainWindowProbe MainWindowTest::probe;

}  // namespace

TEST_F(MainWindowTest, StartShowsTheCreditsTheFirstHeadwordsAndEnglishToTurkish) {
  std::vector<std::string> items = listItems(probe.list);
  ASSERT_EQ(100u, items.size());
  EXPECT_EQ("AB", items[0]);
  EXPECT_EQ(0, listSelection(probe.list));
  EXPECT_TRUE(isChecked(probe.en2trButton));
  EXPECT_FALSE(isChecked(probe.tr2enButton));
  std::string credits = displayText(probe);
  EXPECT_NE(std::string::npos, credits.find("Zelvani 2006")) << credits;
  EXPECT_NE(std::string::npos, credits.find("İngilizce-Türkçe")) << credits;
  EXPECT_NE(std::string::npos, credits.find("FreeDict")) << credits;
  // The search box has the keyboard focus: typing starts at once.
  EXPECT_EQ("", controlText(probe.searchBox));
}

TEST_F(MainWindowTest, WindowRegionCutsTheCorners) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, GetWindowRgn(probe.main, region));
  EXPECT_FALSE(PtInRegion(region, 0, 0));
  EXPECT_FALSE(PtInRegion(region, 411, 335));
  EXPECT_TRUE(PtInRegion(region, 5, 5));
  EXPECT_TRUE(PtInRegion(region, 200, 200));
  DeleteObject(region);
  RECT frame;
  GetWindowRect(probe.main, &frame);
  EXPECT_EQ(412, frame.right - frame.left);
  EXPECT_EQ(336, frame.bottom - frame.top);
}

TEST_F(MainWindowTest, TypingLandsTheListOnTheFirstHeadwordNotBelowIt) {
  startOver();
  typeText("comp");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "computer"); }, 5000))
      << displayText(probe);
  EXPECT_EQ("comp", controlText(probe.searchBox));
  std::vector<std::string> items = listItems(probe.list);
  int selected = listSelection(probe.list);
  ASSERT_GE(selected, 0);
  EXPECT_EQ("computer", items[selected]);
  EXPECT_EQ(4, selected) << "within the first 50 the list starts at id 1";
  EXPECT_NE(std::string::npos, displayText(probe).find("elektronik hesap makinesi"));

  // Case is ignored, and a non-letter sorts before every letter.
  typeText("UTERX");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "o'clock"); }, 5000))
      << displayText(probe);
}

TEST_F(MainWindowTest, TextBeyondTheLastHeadwordGoesBackToTheFirst) {
  startOver();
  typeText("zzzz");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "AB"); }, 5000)) << displayText(probe);
  EXPECT_EQ(0, listSelection(probe.list));
  EXPECT_EQ("zzzz", controlText(probe.searchBox));
}

TEST_F(MainWindowTest, FarHeadwordsGetFiftyRowsAboveThem) {
  startOver();
  typeText(termName(100));
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, termName(100)); }, 5000))
      << controlText(probe.searchBox) << " shows " << displayText(probe);
  std::vector<std::string> items = listItems(probe.list);
  EXPECT_EQ(50, listSelection(probe.list));
  EXPECT_EQ(50, listTopIndex(probe.list));
  ASSERT_EQ(100u, items.size());
  EXPECT_EQ(termName(50), items[0]);
}

TEST_F(MainWindowTest, TurkishDirectionShowsTheEnglishEntryOfTheTranslation) {
  startOver();
  clickAt(centreOf(probe.tr2enButton));
  ASSERT_TRUE(waitUntil([&] { return isChecked(probe.tr2enButton); }, 5000));
  EXPECT_FALSE(isChecked(probe.en2trButton));
  EXPECT_EQ((std::vector<std::string>{"ağaç", "bilgisayar", "saat", "şeker"}), listItems(probe.list));
  EXPECT_TRUE(displayStartsWith(probe, "ağaç")) << displayText(probe);

  SetFocus(nullptr);
  bringToFront(probe);
  typeText("bil");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "bilgisayar"); }, 5000))
      << displayText(probe);
  std::string shown = displayText(probe);
  // The Turkish entry, then the English entry of "Computer" (found whatever its case).
  EXPECT_NE(std::string::npos, shown.find("Computer")) << shown;
  EXPECT_NE(std::string::npos, shown.find("elektronik hesap makinesi")) << shown;
  // A translation with an apostrophe is looked up like any other.
  startOver(false);
  typeText("saat");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "saat"); }, 5000))
      << controlText(probe.searchBox) << " shows " << displayText(probe);
  EXPECT_NE(std::string::npos, displayText(probe).find("saate göre")) << displayText(probe);
}

TEST_F(MainWindowTest, ClickingARowShowsItsEntry) {
  startOver();
  RECT listRect;
  GetClientRect(probe.list, &listRect);
  int rowHeight = int(SendMessageW(probe.list, LB_GETITEMHEIGHT, 0, 0));
  ASSERT_GT(rowHeight, 0);
  // The fourth row from the top: "able".
  clickAt(clientToScreen(probe.list, 20, rowHeight * 3 + rowHeight / 2));
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "able"); }, 5000)) << displayText(probe);
  EXPECT_EQ(3, listSelection(probe.list));
}

TEST_F(MainWindowTest, HistoryKeepsTheShownHeadwordsMostRecentFirst) {
  startOver();
  typeText("abac");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "abacus"); }, 5000));
  std::vector<std::string> history = comboItems(probe.searchBox);
  ASSERT_FALSE(history.empty());
  EXPECT_EQ("abacus", history[0]);
  EXPECT_LE(history.size(), 10u);
  // A headword already there, in any case, does not move.
  for (size_t i = 1; i < history.size(); ++i) EXPECT_NE("abacus", history[i]);
}

TEST_F(MainWindowTest, PasteTakesTheFirst32CharactersOfTheClipboard) {
  startOver();
  // 40 characters; cut to 32 they are "computer" and spaces, which the lookup trims.
  const std::string longText = "computer" + std::string(24, ' ') + "science!";
  ASSERT_EQ(40u, longText.size());
  ASSERT_TRUE(setClipboardText(longText));
  clickAt(centreOf(probe.pasteButton));
  ASSERT_TRUE(waitUntil([&] { return controlText(probe.searchBox) == longText.substr(0, 32); }, 5000))
      << controlText(probe.searchBox);
  EXPECT_TRUE(waitUntil([&] { return displayStartsWith(probe, "computer\r"); }, 5000))
      << displayText(probe);
  // The clipboard still holds all 40.
  ASSERT_TRUE(openClipboardWhenFree());
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  std::wstring wide = data ? static_cast<const wchar_t*>(GlobalLock(data)) : L"";
  std::string held = toCp1254(wide.c_str(), int(wide.size()));
  if (data) GlobalUnlock(data);
  CloseClipboard();
  EXPECT_EQ(longText, held);
}

TEST_F(MainWindowTest, SecondStartHandsItsWordToTheRunningWindow) {
  startOver();
  Child second;
  ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\" ENcomputer", folder, second));
  EXPECT_EQ(0u, waitForChildEnd(second, 30000));
  EXPECT_EQ("computer", controlText(probe.searchBox));
  EXPECT_TRUE(displayStartsWith(probe, "computer")) << displayText(probe);
  EXPECT_TRUE(isChecked(probe.en2trButton));

  // "TR" and any other first letter than E: Turkish to English.
  ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\" TRsaat", folder, second));
  EXPECT_EQ(0u, waitForChildEnd(second, 30000));
  EXPECT_TRUE(isChecked(probe.tr2enButton));
  EXPECT_TRUE(displayStartsWith(probe, "saat")) << displayText(probe);

  // Three characters are no request: nothing changes.
  ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\" ENa", folder, second));
  EXPECT_EQ(0u, waitForChildEnd(second, 30000));
  EXPECT_TRUE(isChecked(probe.tr2enButton));
  EXPECT_EQ("saat", controlText(probe.searchBox));
}

TEST_F(MainWindowTest, DraggingTheSurfaceMovesTheWindow) {
  RECT before;
  GetWindowRect(probe.main, &before);
  POINT press = clientToScreen(probe.main, 300, 14);  // title bar, no glyph there
  // The window follows every step of the pointer, by the pointer's movement.
  const POINT steps[] = {{25, 15}, {50, 40}};
  std::vector<POINT> path;
  for (POINT step : steps) path.push_back(POINT{press.x + step.x, press.y + step.y});
  RECT after = before;
  EXPECT_TRUE(dragMouse(press, path, [&](size_t step) {
    GetWindowRect(probe.main, &after);
    return after.left == before.left + steps[step].x && after.top == before.top + steps[step].y;
  })) << after.left - before.left << "," << after.top - before.top;
  SetWindowPos(probe.main, nullptr, before.left, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

TEST_F(MainWindowTest, CloseGlyphHighlightsUnderTheCursor) {
  // The glyph's pixel as the frame draws it and as its highlight draws it.
  const SkinRect& close = skinHotAreas[HOT_CLOSE];
  const int x = 398, y = 13;
  COLORREF normal = skinBitmapPixel(IDB_FRAME, x, y);
  COLORREF highlighted = skinBitmapPixel(IDB_BUTCLOSEHL, x - close.left, y - close.top);
  ASSERT_NE(CLR_INVALID, normal);
  ASSERT_NE(normal, highlighted);
  POINT glyph = clientToScreen(probe.main, x, y);
  POINT away = clientToScreen(probe.main, 300, 14);
  HDC screen = GetDC(nullptr);
  moveMouseTo(away);
  bool unlitAtFirst = waitUntil([&] { return GetPixel(screen, glyph.x, glyph.y) == normal; }, 5000);
  moveMouseTo(glyph);
  bool lit = waitUntil([&] { return GetPixel(screen, glyph.x, glyph.y) == highlighted; }, 5000);
  moveMouseTo(away);
  bool unlit = waitUntil([&] { return GetPixel(screen, glyph.x, glyph.y) == normal; }, 5000);
  ReleaseDC(nullptr, screen);
  EXPECT_TRUE(unlitAtFirst);
  EXPECT_TRUE(lit);
  EXPECT_TRUE(unlit);
}

TEST_F(MainWindowTest, HandedOverTextIsReadOnlyAsFarAsItsLength) {
  startOver();
  // The data is not terminated where its length ends: only cbData bytes count, also when they
  // end inside a word ("comp" lands on "computer" but is what the box shows).
  struct Case {
    DWORD length;
    const char* shown;
  };
  const Case cases[] = {{10, "computer"}, {6, "comp"}};
  for (const Case& c : cases) {
    char data[] = "ENcomputerGARBAGE";
    COPYDATASTRUCT record = {0, c.length, data};
    SendMessageA(probe.main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(c.shown, controlText(probe.searchBox));
    EXPECT_TRUE(displayStartsWith(probe, "computer")) << displayText(probe);
  }
}

TEST_F(MainWindowTest, DoubleClickingARowMakesItTheAnchor) {
  startOver();
  typeText(termName(100));
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, termName(100)); }, 5000));
  int rowHeight = int(SendMessageW(probe.list, LB_GETITEMHEIGHT, 0, 0));
  // Ten rows below the anchor, which stands at the top of the visible rows.
  clickAt(clientToScreen(probe.list, 20, rowHeight * 10 + rowHeight / 2), true);
  ASSERT_TRUE(waitUntil([&] { return listItems(probe.list)[0] == termName(60); }, 5000))
      << listItems(probe.list)[0];
  EXPECT_EQ(50, listSelection(probe.list));
  EXPECT_EQ(termName(110), listItems(probe.list)[50]);
  EXPECT_TRUE(displayStartsWith(probe, termName(110))) << displayText(probe);
}


TEST_F(MainWindowTest, MenuTitleOpensItsMenuOnRelease) {
  POINT title = clientToScreen(probe.main, 30, 34);  // "Dosya"
  mouseDown(title);
  // The press has been taken once the skin holds the mouse, or once a menu is up (opened on the
  // press: the fault this test is for); either is there by the time the program answers a
  // message after it.
  ASSERT_TRUE(waitUntil([&] {
    return mouseCaptureOf(probe.main) == probe.main || visiblePopupMenu(program.id) != nullptr;
  }, 5000)) << "the press did not arrive:\n" << describeDesktop();
  askWindow(probe.main, WM_NULL);
  EXPECT_EQ(nullptr, visiblePopupMenu(program.id)) << "the press alone opens nothing";
  mouseUp(title);
  EXPECT_TRUE(waitUntil([&] { return visiblePopupMenu(program.id) != nullptr; }, 5000));
  pressKey(VK_ESCAPE);
  EXPECT_TRUE(waitUntil([&] { return visiblePopupMenu(program.id) == nullptr; }, 5000));
}

TEST_F(MainWindowTest, SelectedWordInTheEntryIsLookedUpFromTheContextMenu) {
  startOver();
  typeText("abandon");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "abandon"); }, 5000));
  // Double-click the headword at the top of the entry: it is selected and the menu opens on
  // the release.
  clickAt(clientToScreen(probe.display, 30, 16), true);
  ASSERT_TRUE(waitUntil([&] { return visiblePopupMenu(program.id) != nullptr; }, 5000))
      << "no menu for the selected word";
  pressKey(VK_DOWN);
  pressKey(VK_DOWN);
  pressKey(VK_RETURN);  // "Türkçeden İngilizceye"
  ASSERT_TRUE(waitUntil([&] { return isChecked(probe.tr2enButton); }, 5000));
  // The selected word, without the paragraph that a double click may run into.
  EXPECT_EQ("abandon", controlText(probe.searchBox));
}

TEST_F(MainWindowTest, MinimizeGlyphMinimizesToTheTaskbar) {
  clickAt(clientToScreen(probe.main, 383, 13));
  ASSERT_TRUE(waitUntil([&] { return IsIconic(probe.main) != FALSE; }, 5000));
  ShowWindow(probe.main, SW_RESTORE);
  EXPECT_TRUE(waitUntil([&] { return !IsIconic(probe.main); }, 5000));
}

// A long entry after a short one brings its scroll bar onto the screen with it.
TEST_F(MainWindowTest, ALongEntryShowsItsScrollBarAtOnce) {
  startOver();
  typeText("able");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "able"); }, 5000));
  startOver();
  typeText("zoology");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "zoology"); }, 5000));
  ASSERT_TRUE(GetWindowLongW(probe.display, GWL_STYLE) & WS_VSCROLL) << "no scroll bar";
  // What the screen shows there, inside the display's edge: the bar with its arrows, not the
  // flat colour of what stood there before.
  RECT frame;
  GetWindowRect(probe.display, &frame);
  int edge = GetSystemMetrics(SM_CXEDGE), width = GetSystemMetrics(SM_CXVSCROLL);
  HDC screen = GetDC(nullptr);
  std::vector<DWORD> shown = pixelsOf(screen, frame.right - edge - width, frame.top + edge, width,
                                      frame.bottom - frame.top - 2 * edge);
  ReleaseDC(nullptr, screen);
  std::sort(shown.begin(), shown.end());
  size_t colours = std::unique(shown.begin(), shown.end()) - shown.begin();
  EXPECT_GE(colours, 3u) << "the scroll bar is not drawn";
}

// Last: it ends the program.
TEST_F(MainWindowTest, ZzCloseGlyphEndsTheProgramAndTheLogSaysSo) {
  clickAt(clientToScreen(probe.main, 398, 13));
  EXPECT_EQ(0u, waitForChildEnd(program, 20000));
  std::string bytes;
  ASSERT_TRUE(readFile(folder + "\\lugatix.log", bytes));
  const std::string last = "> ---Zelvani kapatıldı--- (lugatix:";
  EXPECT_NE(std::string::npos, bytes.find(last)) << bytes;
}
