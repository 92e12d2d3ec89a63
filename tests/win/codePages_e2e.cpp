// The real lugatix.exe on a Windows of any code page. These tests run in the whole suite under
// the Turkish code page 1254, and CTest runs them again under 1252 and 1251: an English and a
// Russian Windows (LUGATIX_TEST_CODE_PAGE names the code page asked for). Every text is read from
// the program's windows in UTF-16 and compared, in code page 1254, with what the dictionary and
// the resources hold.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "childProcess.h"
#include "desktopEvidence.h"
#include "dictionaryFixture.h"
#include "programRun.h"
#include "resource.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

// Letters of every kind: those 1252 and 1251 lack (ş ı İ ğ), those 1251 lacks (é ç ü).
const std::vector<FixtureRow> ENGLISH_ROWS = {
    {"bottle", "şişe"}, {"café", "kafe"}, {"island", "ada"}, {"İzmir", "İzmir şehri"},
    {"light", "ışık"}};
const std::vector<FixtureRow> TURKISH_ROWS = {
    {"ağaç", "tree"},   {"çay", "tea"},         {"ışık", "light"}, {"İzmir", "Izmir"},
    {"sığ", "shallow"}, {"şişe", "bottle"}, {"şişme", "swelling"}};

std::vector<std::string> sortedNames(const std::vector<FixtureRow>& rows) {
  std::vector<std::string> names;
  for (const FixtureRow& row : rows) names.push_back(row.name);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A program folder with the dictionary above and a picture for "İzmir"; the picture's file name
// holds a letter that neither 1252 nor 1251 has.
void prepareProgramFolder(const std::string& folder) {
  ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  writeFixtureDictionary(folder + "\\dict.db", ENGLISH_ROWS, TURKISH_ROWS);
  ASSERT_TRUE(CreateDirectoryW(toWide(folder + "\\resim").c_str(), nullptr));
  ASSERT_TRUE(CopyFileW(toWide(exeFolder() + "\\pictureLookup\\demo-resim\\transistor.gif").c_str(),
                        toWide(folder + "\\resim\\İzmir.gif").c_str(), FALSE));
}

// A visible top-level window of the process with this class and text, looked for until it comes.
HWND waitForWindow(DWORD processId, const char* className, const std::string& text) {
  HWND found = nullptr;
  waitUntil([&] {
    found = findProcessWindow(processId, className, text);
    return found != nullptr;
  }, 10000);
  return found;
}

// One running lugatix.exe for the suite.
class AnyCodePage : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = freshFolder("any-code-page");
    prepareProgramFolder(folder);
    ASSERT_TRUE(program.start(folder));
  }

  static void TearDownTestSuite() { program.stop(); }

  void SetUp() override {
    ASSERT_TRUE(IsWindow(probe().main)) << "lugatix.exe is no longer running";
    bringToFront(probe());
  }

  void startOver(bool english) { ::startOver(probe(), english); }

  // Types text and waits until the list lands on headword and the display shows its entry.
  void typeAndLand(const std::string& text, const std::string& headword) {
    typeText(text);
    EXPECT_TRUE(waitUntil([&] {
      return controlText(probe().searchBox) == text && selectedRow(probe().list) == headword &&
             displayStartsWith(probe(), headword);
    }, 5000)) << "typed \"" << text << "\": the box shows \"" << controlText(probe().searchBox)
              << "\", the list \"" << selectedRow(probe().list) << "\", the display \""
              << displayText(probe()).substr(0, 40) << "\"";
  }

  static const MainWindowProbe& probe() { return program.probe; }

  static std::string folder;
  static RunningProgram program;
};

std::string AnyCodePage::folder;
RunningProgram AnyCodePage::program;

}  // namespace

TEST_F(AnyCodePage, RunsUnderTheCodePageAsked) {
  const char* asked = std::getenv("LUGATIX_TEST_CODE_PAGE");
  EXPECT_EQ(UINT(asked ? std::atoi(asked) : 1254), GetACP());
}

TEST_F(AnyCodePage, TypedLettersLandOnTheirHeadwordsInBothDirections) {
  struct Typed {
    bool english;
    const char* text;
    const char* headword;
  };
  const Typed cases[] = {
      {false, "şiş", "şişe"}, {false, "ışı", "ışık"}, {false, "İz", "İzmir"},
      {false, "ağ", "ağaç"},  {false, "ç", "çay"},    {true, "caf", "café"},
      {true, "İz", "İzmir"},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.text);
    startOver(c.english);
    typeAndLand(c.text, c.headword);
    EXPECT_EQ(sortedNames(c.english ? ENGLISH_ROWS : TURKISH_ROWS), sorted(listItems(probe().list)));
  }
}

// Keys of the X keyboard, pressed by xdotool (a program of the machine that Wine starts), as a
// user presses them. A letter the keyboard's layout lacks is put on a spare key just before it is
// pressed, and now and then Wine reads that key before it has learnt its new letter; a word that
// came out wrong in the box is typed again, as a user would type it again. A word that came out
// right is not: where the list and the entry then stand is the program's doing.
TEST_F(AnyCodePage, RealKeysTypeTurkishLettersOnAnyWindows) {
  struct Typed {
    bool english;
    const char* keys;
    const char* headword;
  };
  const Typed cases[] = {{false, "ağaç", "ağaç"}, {false, "sığ", "sığ"}, {true, "café", "café"}};
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.keys);
    std::string shown, tries;
    for (int attempt = 0; attempt < 3 && shown != c.keys; ++attempt) {
      startOver(c.english);
      ASSERT_EQ(0, runMachineCommand(std::string("/usr/bin/xdotool type --delay 150 -- '") + c.keys + "'"))
          << "xdotool did not run";
      // Every key that was not lost has arrived once the box holds as many letters as the word.
      waitUntil([&] {
        shown = controlText(probe().searchBox);
        return shown.size() >= std::strlen(c.keys);
      }, 5000);
      if (shown != c.keys) tries += "typed \"" + shown + "\"\n";
    }
    ASSERT_EQ(c.keys, shown) << "the keys came out wrong three times:\n" << tries;
    EXPECT_TRUE(waitUntil([&] {
      return selectedRow(probe().list) == c.headword && displayStartsWith(probe(), c.headword);
    }, 5000)) << "the list is on \"" << selectedRow(probe().list) << "\", the entry shows \""
              << displayText(probe()).substr(0, 40) << "\"";
  }
}

TEST_F(AnyCodePage, HistoryScanResultsAndPictureCaptionShowTheirLetters) {
  startOver(false);
  typeAndLand("şiş", "şişe");
  startOver(true);
  typeAndLand("İzm", "İzmir");
  // The picture viewer beside the English entry, captioned with its headword.
  EXPECT_NE(nullptr, waitForWindow(program.child.id, "#32770", "İzmir"));
  std::vector<std::string> history = comboItems(probe().searchBox);
  EXPECT_TRUE(contains(history, "şişe")) << history.size();
  EXPECT_TRUE(contains(history, "İzmir")) << history.size();

  // No headword begins with "iş": the list takes the first whose letters without their marks
  // begin with "is".
  startOver(false);
  typeAndLand("iş", "ışık");
  clickAt(centreOf(probe().scanButton));
  HWND scan = waitForWindow(program.child.id, "#32770", "\"iş\" geçen Türkçe başlıklar:");
  ASSERT_NE(nullptr, scan) << "no scan dialog with its caption";
  std::vector<std::string> found = listItems(GetDlgItem(scan, IDC_SCAN_RESULTS));
  EXPECT_TRUE(contains(found, "şişe"));
  EXPECT_TRUE(contains(found, "şişme"));
  for (const std::string& name : found) EXPECT_TRUE(contains(sortedNames(TURKISH_ROWS), name)) << name;
  PostMessageW(scan, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(scan); }, 5000));
}

TEST_F(AnyCodePage, AWordSelectedInTheEntryIsLookedUpWithItsLetters) {
  startOver(true);
  typeAndLand("İzm", "İzmir");
  // Double-click the headword at the top of the entry: it is selected and the menu opens on
  // the release; the second item looks it up from Turkish.
  // A double click that Wine does not deliver whole is given again, as a user would. It arrived
  // when the display selected the word (the rich edit's own doing); then a missing menu is the
  // program's fault, and the click is not given again.
  bool menu = false, selected = false;
  std::string tries;
  for (int attempt = 0; attempt < 3 && !menu && !selected; ++attempt) {
    Sleep(GetDoubleClickTime() + 100);  // no click here makes a double click with one before
    clickAt(clientToScreen(probe().display, 20, 16), true);
    menu = waitUntil([&] { return findProcessWindow(program.child.id, "#32768") != nullptr; }, 3000);
    LRESULT selection = askWindow(probe().display, EM_GETSEL);  // start and end, packed
    selected = HIWORD(selection) > LOWORD(selection);
    if (!menu) tries += "double click " + std::to_string(attempt + 1) + (selected ? " selected" : " selected nothing") + ":\n" + describeDesktop();
  }
  ASSERT_TRUE(menu) << "no menu for the selected word\n" << tries;
  pressKey(VK_DOWN);
  pressKey(VK_DOWN);
  pressKey(VK_RETURN);
  ASSERT_TRUE(waitUntil([&] { return isChecked(probe().tr2enButton); }, 5000));
  EXPECT_EQ("İzmir", controlText(probe().searchBox));
  EXPECT_TRUE(waitUntil([&] { return displayStartsWith(probe(), "İzmir"); }, 5000));
}

TEST_F(AnyCodePage, ASecondStartHandsOverItsWordInTheStoredCodePage) {
  struct HandOver {
    std::wstring command;
    const char* shown;  // in the search box afterwards
  };
  const HandOver cases[] = {
      {L"TR" + toWide("şişe"), "şişe"},
      {L"EN" + toWide("İzmir"), "İzmir"},
      // Letters code page 1254 lacks are handed over as '?' and looked up as such.
      {L"TR\x0441\x043B\x043E\x0432\x043E", "?????"},
  };
  for (const HandOver& c : cases) {
    SCOPED_TRACE(c.shown);
    startOver(true);
    Child second;
    ASSERT_TRUE(startChild(L"\"" + toWide(folder) + L"\\lugatix.exe\" " + c.command, toWide(folder),
                           second));
    EXPECT_EQ(0u, waitForChildEnd(second, 30000));
    EXPECT_EQ(c.shown, controlText(probe().searchBox));
    EXPECT_EQ(c.command[0] == L'T', isChecked(probe().tr2enButton));
    EXPECT_NE(-1, listSelection(probe().list));
  }
}

TEST_F(AnyCodePage, PasteAndTypingTakeUnicodeTextOfAnyLanguage) {
  startOver(false);
  ASSERT_TRUE(setClipboardText(std::string("şişe")));
  clickAt(centreOf(probe().pasteButton));
  EXPECT_TRUE(waitUntil([&] {
    return controlText(probe().searchBox) == "şişe" && displayStartsWith(probe(), "şişe");
  }, 5000)) << controlText(probe().searchBox);

  // Greek pasted and Cyrillic typed: each letter 1254 lacks is looked up as '?', and the list
  // lands where that text would stand, its entry shown.
  ASSERT_TRUE(setClipboardText(std::wstring(L"\x03BB\x03AD\x03BE\x03B7")));
  clickAt(centreOf(probe().pasteButton));
  EXPECT_TRUE(waitUntil([&] { return controlText(probe().searchBox) == "????"; }, 5000))
      << controlText(probe().searchBox);
  EXPECT_TRUE(waitUntil([&] { return displayStartsWith(probe(), selectedRow(probe().list)); }, 5000));

  startOver(true);
  typeText(std::wstring(L"\x0441\x043B\x043E\x0432\x043E"));
  EXPECT_TRUE(waitUntil([&] { return controlText(probe().searchBox) == "?????"; }, 5000));
  EXPECT_TRUE(waitUntil([&] {
    return !selectedRow(probe().list).empty() && displayStartsWith(probe(), selectedRow(probe().list));
  }, 5000)) << selectedRow(probe().list);
  ASSERT_EQ(WAIT_TIMEOUT, WaitForSingleObject(program.child.process, 0)) << "the program ended";
}

TEST_F(AnyCodePage, DialogsMessageBoxesAndTooltipsShowTheirTurkishTexts) {
  PostMessageW(probe().main, WM_COMMAND, IDM_SETTINGS, 0);
  HWND settings = waitForWindow(program.child.id, "#32770", "Zelvani Ayarları");
  ASSERT_NE(nullptr, settings) << "no settings dialog with its caption";
  EXPECT_EQ("Kapatınca, saatin yanında simge olarak dursun.",
            controlText(GetDlgItem(settings, IDC_USE_SYSTEM_TRAY)));
  EXPECT_EQ("İnternet tarayıcısının (IE) menüsünde çıksın.",
            controlText(GetDlgItem(settings, IDC_PERFORM_IE_INTEGRATION)));
  PostMessageW(settings, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(settings); }, 5000));

  startOver(false);
  typeText("ş");
  ASSERT_TRUE(waitUntil([&] { return controlText(probe().searchBox) == "ş"; }, 5000));
  clickAt(centreOf(probe().scanButton));
  SeenBox box;
  ASSERT_TRUE(waitForMessageBox(program.child, 10000, box)) << "no warning for a one-letter scan";
  EXPECT_EQ("Zelvani 2006", box.caption);
  EXPECT_EQ("Tarama yapılabilmesi için en az 2 harf yazmanız lazım.", box.text);
  pressOk(box);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(box.window); }, 5000));

  // The direction button's tip, as the pointer resting on the button brings it.
  bringToFront(probe());
  moveMouseTo(centreOf(probe().tr2enButton));
  EXPECT_NE(nullptr, waitForWindow(program.child.id, "tooltips_class32", "Türkçeden İngilizceye"));
  moveMouseTo(clientToScreen(probe().main, 300, 150));
}

// The program in a folder whose name holds letters of any language: it finds its dictionary,
// writes its log, shows its pictures, loads its banners and its Hunspell dictionaries there. The folder is laid out under a
// plain name and renamed, as an installer would have named it.
TEST(AnyCodePageFolder, TheProgramRunsFromAFolderOfAnyLetters) {
  struct Folder {
    std::wstring name;
    std::string logged;  // the name in the log: code page 1254, '?' for a letter it lacks
  };
  const Folder cases[] = {
      {toWide("Sözlük İşleri"), "Sözlük İşleri"},
      {L"\x0421\x043B\x043E\x0432\x0430\x0440\x044C", "???????"},  // "Словарь"
  };
  const std::string testData = exeFolder() + "\\testdata";
  for (const Folder& c : cases) {
    SCOPED_TRACE(c.logged);
    std::string plain = freshFolder("any-letters");
    std::wstring named = toWide(testData + "\\") + c.name;
    // A folder left by an earlier run goes first, under a plain name.
    if (MoveFileW(named.c_str(), toWide(testData + "\\any-letters-old").c_str())) {
      removeTree(testData + "\\any-letters-old");
    }
    prepareProgramFolder(plain);
    copyDemoBanners(plain);
    copyHunspellDictionaries(plain);
    ASSERT_TRUE(MoveFileW(toWide(plain).c_str(), named.c_str()));

    writePlainRunSettings();
    Child child;
    ASSERT_TRUE(startChild(L"\"" + named + L"\\lugatix.exe\"", named, child));
    MainWindowProbe probe;
    ASSERT_TRUE(waitForMainWindow(child.id, 30000, probe)) << "no main window";
    bringToFront(probe);
    typeText("İzm");
    EXPECT_NE(nullptr, waitForWindow(child.id, "#32770", "İzmir")) << "no picture";
    // The log is read where the program writes it, its folder's name in UTF-16.
    EXPECT_TRUE(waitUntil([&] {
      std::string bytes;
      return readFileW(named + L"\\lugatix.log", bytes) &&
             bytes.find(STEMMERS_LOADED_LINE) != std::string::npos;
    }, 60000)) << "the Hunspell dictionaries did not load";
    PostMessageW(probe.main, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(0u, waitForChildEnd(child, 20000));

    ASSERT_TRUE(MoveFileW(named.c_str(), toWide(plain).c_str()));
    std::string log = logOf(plain);
    const std::string folderInLog = testData + "\\" + c.logged;
    for (const std::string& line :
         {"> " + folderInLog + "\\lugatix.exe (tools:", std::string("> Database baglandı ("),
          "> " + folderInLog + "\\resim\\ (Pictures:",
          std::string("> Resim bulma sistemi baslatildi ("),
          std::string("> Madde icin resim bulundu ve dolduruldu, gosterilmeye calisilacak ("),
          "> " + folderInLog + "\\banner\\banner.dat (Banner:",
          std::string("> Banner sistem basari ile baslatildi ("),
          std::string("> ---Zelvani kapatıldı--- (")}) {
      EXPECT_NE(std::string::npos, log.find(line)) << line;
    }
  }
}

// The notification-area icon's tip, as the pointer resting on the icon brings it. The tip lives
// in the shell's process: it shows what the program handed over in UTF-16.
TEST(AnyCodePageTray, TheIconsTipShowsTheCaption) {
  std::string folder = freshFolder("any-code-page-tray");
  prepareProgramFolder(folder);
  writePlainRunSettings();
  writeProgramSetting("UseSystemTray", 1);
  Child child;
  ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\"", folder, child));
  MainWindowProbe probe;
  ASSERT_TRUE(waitForMainWindow(child.id, 30000, probe));

  // Without a notification area on the display, Wine's X11 driver shows its own window of
  // icons, each icon a window of its own with its tip. The program's window goes aside first: it
  // starts where that window stands.
  HWND tray = FindWindowW(L"__winex11_standalone_tray", nullptr);
  ASSERT_NE(nullptr, tray) << "no window of notification icons";
  HWND icon = FindWindowExW(tray, nullptr, L"__winex11_tray_icon", nullptr);
  ASSERT_NE(nullptr, icon) << "no icon";
  RECT trayFrame;
  GetWindowRect(tray, &trayFrame);
  SetWindowPos(probe.main, nullptr, trayFrame.right + 20, trayFrame.bottom + 20, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  moveMouseTo(centreOf(icon));
  DWORD shell = 0;
  GetWindowThreadProcessId(icon, &shell);
  EXPECT_NE(nullptr, waitForWindow(shell, "tooltips_class32", "Zelvani 2006"));
  moveMouseTo(clientToScreen(probe.main, 300, 150));
  PostMessageW(probe.main, WM_COMMAND, IDM_EXIT, 0);
  EXPECT_EQ(0u, waitForChildEnd(child, 20000));
}
