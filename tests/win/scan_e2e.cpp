// The headword scan of the real lugatix.exe: the dialog, its caption, its matches and a pick
// that looks the headword up in the main window.
#include <gtest/gtest.h>

#include "childProcess.h"
#include "dictionaryFixture.h"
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
  };
  for (const Case& c : cases) {
    HWND dialog = scan(c.english, c.text);
    ASSERT_TRUE(dialog) << c.text;
    HWND results = GetDlgItem(dialog, 1004);
    EXPECT_EQ(c.matches, listItems(results)) << c.text;
    std::string expectedCaption = std::string("\"") + c.text +
                                  (c.english ? "\" geçen İngilizce başlıklar:" : "\" geçen Türkçe başlıklar:");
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
