// The headword scan of the real lugatix.exe: the dialog, its caption, its matches and a pick
// that looks the headword up in the main window; a text with wildcards is a pattern of whole
// headwords.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

class ScanTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = freshFolder("scan");
    ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
    writeFixtureDictionary(folder + "\\dict.db",
                           {{"AB", "x"}, {"a b", "x"}, {"cab", "x"}, {"tABle", "masa"},
                            {"C--", "x"}, {"C 1", "x"}, {"c.-", "x"}, {"Cab", "x"},
                            {"ILIK", "x"}, {"ilik", "x"}, {"x-l k", "x"}, {"abc", "x"}},
                           {{"ILIK", "x"}, {"ilik", "x"}, {"ılık", "lukewarm"}, {"kabak", "x"}});
    writePlainRunSettings();
    ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\"", folder, program));
    ASSERT_TRUE(waitForMainWindow(program.id, 30000, probe));
  }
  static void TearDownTestSuite() {
    PostMessageA(probe.main, WM_COMMAND, 40004, 0);
    waitForChildEnd(program, 20000);
  }

  // Sets direction and text, presses the scan button and gives the dialog.
  HWND scan(bool english, const std::string& text) {
    SendMessageW(english ? probe.en2trButton : probe.tr2enButton, BM_CLICK, 0, 0);
    wchar_t wide[4096];
    int length = MultiByteToWideChar(1254, 0, text.c_str(), -1, wide, 4096);
    EXPECT_GT(length, 0);
    SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide));
    PostMessageA(probe.main, WM_COMMAND, 40010, 0);  // "&Tarama"
    HWND dialog = nullptr;
    waitUntil([&] {
      dialog = findProcessWindow(program.id, "#32770");
      return dialog != nullptr;
    }, 10000);
    return dialog;
  }

  void close(HWND dialog) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    waitUntil([&] { return !IsWindow(dialog); }, 5000);
  }

  static std::string folder;
  static Child program;
  static MainWindowProbe probe;
};

std::string ScanTest::folder;
Child ScanTest::program;
MainWindowProbe ScanTest::probe;

}  // namespace

TEST_F(ScanTest, ListsEveryHeadwordContainingTheTextInIdOrder) {
  struct Case {
    bool english;
    const char* text;
    std::vector<std::string> matches;
  };
  const Case cases[] = {
      // Names equal under the collation are one headword, shown by its first row's name.
      {true, "ab", {"AB", "abc", "cab", "tABle"}},
      {true, "C++", {"C--"}},
      {true, "ilik", {"ILIK"}},
      {true, "ılık", {"x-l k"}},
      {false, "ılık", {"ILIK"}},
      {false, "ili", {"ilik"}},
      {true, "abcd", {}},
      {true, "tABle", {"tABle"}},
      // Patterns: whole headwords only, under the same weights.
      {true, "?b*", {"AB", "abc"}},
      {true, "*b", {"a b", "AB", "cab"}},
      {false, "?l?k", {"ILIK", "ilik"}},
      {false, "*ak", {"kabak"}},
  };
  for (const Case& c : cases) {
    HWND dialog = scan(c.english, c.text);
    ASSERT_TRUE(dialog) << c.text;
    HWND results = GetDlgItem(dialog, 1004);
    EXPECT_EQ(c.matches, listItems(results)) << c.text;
    bool pattern = std::string(c.text).find_first_of("*?") != std::string::npos;
    std::string expectedCaption =
        std::string("\"") + c.text +
        (pattern ? (c.english ? "\" desenine uyan İngilizce başlıklar:" : "\" desenine uyan Türkçe başlıklar:")
                 : (c.english ? "\" geçen İngilizce başlıklar:" : "\" geçen Türkçe başlıklar:"));
    EXPECT_EQ(expectedCaption, windowText1254(dialog));
    close(dialog);
  }
}

TEST_F(ScanTest, APickShowsTheHeadwordInTheMainWindowAndTheDialogStays) {
  HWND dialog = scan(true, "ab");
  ASSERT_TRUE(dialog);
  HWND results = GetDlgItem(dialog, 1004);
  int rowHeight = int(SendMessageW(results, LB_GETITEMHEIGHT, 0, 0));
  clickAt(clientToScreen(results, 20, rowHeight * 3 + rowHeight / 2));  // "tABle"
  EXPECT_TRUE(waitUntil([&] { return controlText(probe.searchBox) == "tABle"; }, 5000))
      << controlText(probe.searchBox);
  EXPECT_NE(std::string::npos, controlText(probe.display).find("masa"));
  EXPECT_TRUE(IsWindowVisible(dialog));
  // The dialog lies over the right-hand part of the main window, level with its top.
  RECT main, placed;
  GetWindowRect(probe.main, &main);
  GetWindowRect(dialog, &placed);
  EXPECT_EQ(main.left + 230, placed.left);
  EXPECT_EQ(main.top, placed.top);
  pressKey(VK_ESCAPE);
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, 5000));
}

TEST_F(ScanTest, FewerThanTwoCharactersOpenNoDialogButAWarning) {
  SendMessageW(probe.en2trButton, BM_CLICK, 0, 0);
  SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"a"));
  PostMessageA(probe.main, WM_COMMAND, 40010, 0);
  SeenBox box;
  ASSERT_TRUE(waitForMessageBox(program, 10000, box));
  EXPECT_EQ("Tarama yapılabilmesi için en az 2 harf yazmanız lazım.", box.text);
  EXPECT_EQ("Zelvani 2006", box.caption);
  pressOk(box);
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(box.window); }, 5000));
}

TEST_F(ScanTest, ALongTextIsCutInTheCaption) {
  std::string text(2000, 'q');
  HWND dialog = scan(true, text);
  ASSERT_TRUE(dialog);
  std::string caption = windowText1254(dialog);
  EXPECT_LE(caption.size(), 999u);
  EXPECT_EQ(0u, caption.find("\"qqq"));
  EXPECT_NE(std::string::npos, caption.find("...\" geçen İngilizce başlıklar:")) << caption;
  close(dialog);
}

namespace {

// Equal under the English collation, written out plainly: ASCII letters without their case,
// and any non-letter equal to any other.
bool sameEnglishHeadword(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    bool letterX = x < 0x80 && std::isalpha(x), letterY = y < 0x80 && std::isalpha(y);
    if (letterX != letterY || (letterX && std::tolower(x) != std::tolower(y))) return false;
  }
  return true;
}

// The English headwords of the dictionary at path that SQLite's LIKE finds for likePattern (its
// letters ASCII: LIKE then compares them without their case, as the English weights do), in id
// order, each once by its first row's name as the scan lists headwords.
std::vector<std::string> englishHeadwordsLike(const std::string& path, const char* likePattern) {
  std::vector<std::string> names;
  sqlite3* db = openFixtureFile(path);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "SELECT name FROM en2tr WHERE name LIKE ? ORDER BY id",
                                          -1, &statement, nullptr));
  sqlite3_bind_text(statement, 1, likePattern, -1, SQLITE_STATIC);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::string name(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // Rows of one headword stand next to each other in id order.
    if (names.empty() || !sameEnglishHeadword(names.back(), name)) names.push_back(name);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return names;
}

// How tall a text is when wrapped to width pixels in the dialog's font (8 pt "MS Sans Serif",
// as the resource names it; the system stands the same font in for it here as in the program).
int wrappedTextHeight(const std::wstring& text, int width) {
  HDC screen = GetDC(nullptr);
  LOGFONTW look = {};
  look.lfHeight = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
  look.lfCharSet = DEFAULT_CHARSET;
  wcscpy(look.lfFaceName, L"MS Sans Serif");
  HFONT font = CreateFontIndirectW(&look);
  HGDIOBJ kept = SelectObject(screen, font);
  RECT needed = {0, 0, width, 0};
  DrawTextW(screen, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
  SelectObject(screen, kept);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return needed.bottom - needed.top;
}

}  // namespace

// The default dictionary (FreeDict with the technical glossary), the pattern typed into the
// search box and the scan button clicked, as a user does.
TEST(ScanPattern, ListsEveryWholeHeadwordThePatternCoversAndSaysSo) {
  std::string folder, why;
  ASSERT_TRUE(defaultDictionaryFolder("scan-pattern", folder, why)) << why;
  // Read from the file the program's copy was made of: nothing here touches the program's file.
  std::vector<std::string> expected = englishHeadwordsLike(LUGATIX_DEFAULT_DICTIONARY, "trans%or");
  ASSERT_NE(expected.end(), std::find(expected.begin(), expected.end(), "transistor"));
  ASSERT_GE(expected.size(), 2u);

  RunningProgram program;
  ASSERT_TRUE(program.start(folder));
  const MainWindowProbe& probe = program.probe;
  SendMessageW(probe.en2trButton, BM_CLICK, 0, 0);
  bringToFront(probe);
  typeText("trans*or");
  ASSERT_TRUE(waitUntil([&] { return controlText(probe.searchBox) == "trans*or"; }, 5000))
      << controlText(probe.searchBox);
  clickAt(centreOf(probe.scanButton));
  HWND dialog = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    dialog = findProcessWindow(program.child.id, "#32770");
    return dialog != nullptr;
  }, 10000));

  EXPECT_EQ("\"trans*or\" desenine uyan İngilizce başlıklar:", windowText1254(dialog));
  HWND results = GetDlgItem(dialog, 1004);
  EXPECT_EQ(expected, listItems(results));
  std::string log;
  EXPECT_TRUE(waitForLogText(folder, "Tarama deseni \"trans*or\": " +
                                         std::to_string(expected.size()) + " baslik", 5000, log))
      << log;

  // The note on wildcards stands under the list, whole: inside the dialog and tall enough for
  // its text as the font wraps it.
  HWND note = GetDlgItem(dialog, 1005);
  ASSERT_TRUE(note);
  std::string noteText = windowText1254(note);
  EXPECT_EQ("* birden çok harfin, ? tek harfin yerine geçer (trans*or); yıldızsız metin "
            "başlıkların içinde aranır.", noteText);
  EXPECT_TRUE(IsWindowVisible(note));
  RECT list, placed, client;
  GetWindowRect(results, &list);
  GetWindowRect(note, &placed);
  GetClientRect(dialog, &client);
  MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_GE(placed.top, list.bottom);
  EXPECT_GE(placed.left, client.left);
  EXPECT_LE(placed.right, client.right);
  EXPECT_LE(placed.bottom, client.bottom);
  wchar_t wide[1000];
  MultiByteToWideChar(1254, 0, noteText.c_str(), -1, wide, 1000);
  EXPECT_LE(wrappedTextHeight(wide, placed.right - placed.left), placed.bottom - placed.top);

  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, 5000));
  EXPECT_EQ(0u, program.stop());
}
