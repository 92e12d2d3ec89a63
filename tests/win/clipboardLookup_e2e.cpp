// Look-up from any program: a word copied twice within 600 ms by another program is looked up by
// the running lugatix.exe, which comes forward; anything else leaves it as it was. The copies are
// made here as an application makes them (OpenClipboard, EmptyClipboard, SetClipboardData), and
// with real keys in Wine's notepad.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <functional>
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

const wchar_t UNTOUCHED[] = L"dokunulmadi";

// Puts one clipboard format on the clipboard as a program's copy command does.
bool copyData(UINT format, const void* bytes, size_t size) {
  if (!openClipboardWhenFree()) return false;
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(memory), bytes, size);
  GlobalUnlock(memory);
  bool placed = SetClipboardData(format, memory) != nullptr;
  CloseClipboard();
  return placed;
}

bool copyText(const std::string& cp1254Text) { return setClipboardText(cp1254Text); }

// A file list, as a file manager copies files.
bool copyFiles() {
  const wchar_t files[] = L"C:\\windows\\win.ini\0";
  std::vector<char> drop(sizeof(DROPFILES) + sizeof files);
  DROPFILES* header = reinterpret_cast<DROPFILES*>(drop.data());
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  std::memcpy(drop.data() + sizeof(DROPFILES), files, sizeof files);
  return copyData(CF_HDROP, drop.data(), drop.size());
}

// A picture of 2 x 2 pixels, as a drawing program copies it.
bool copyImage() {
  std::vector<char> dib(sizeof(BITMAPINFOHEADER) + 16);
  BITMAPINFOHEADER* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = 2;
  header->biHeight = 2;
  header->biPlanes = 1;
  header->biBitCount = 32;
  header->biCompression = BI_RGB;
  return copyData(CF_DIB, dib.data(), dib.size());
}

// Two copies the given time apart, each made by copy.
template <typename Copy>
void copyTwice(Copy copy, DWORD apartMs) {
  ASSERT_TRUE(copy());
  Sleep(apartMs);
  ASSERT_TRUE(copy());
}

// One running lugatix.exe for the suite, its look-up from the clipboard on (the default).
class ClipboardLookup : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = freshFolder("clipboard-lookup");
    ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
    writeFixtureDictionary(folder + "\\dict.db",
                           {{"computer", "bilgisayar"}, {"transistor", "transistör"},
                            {"root mean square", "karesel ortalama"}, {"zebra", "zebra"}},
                           {{"ağaç", "tree"}, {"bilgisayar", "computer"}, {"zebra", "zebra"}});
    ASSERT_TRUE(program.start(folder));
  }

  static void TearDownTestSuite() { program.stop(); }

  void SetUp() override {
    ASSERT_TRUE(IsWindow(probe().main)) << "lugatix.exe is no longer running";
    // A pair of copies of the test before is over.
    Sleep(700);
  }

  // The search box holds a text no copy has, in the given direction.
  void markUntouched(bool english) {
    SendMessageW(english ? probe().en2trButton : probe().tr2enButton, BM_CLICK, 0, 0);
    SendMessageW(probe().searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(UNTOUCHED));
  }

  // Waits for the look-up of word: in the box, its entry shown.
  bool lookedUp(const std::string& word) {
    return waitUntil([&] {
      return controlText(probe().searchBox) == word && displayStartsWith(probe(), word);
    }, 5000);
  }

  // How many times the log has the line of a double copy left alone for the given reason.
  static size_t leftAloneLines(const char* reason) {
    return occurrences(logOf(folder), std::string("Iki kez kopyalanan aranmadi: ") + reason);
  }

  // The program took the double copy it was given last and logged it as left alone for reason,
  // and the box still holds its mark.
  static testing::AssertionResult leftAloneFor(const char* reason, size_t linesBefore) {
    if (!waitUntil([&] { return leftAloneLines(reason) > linesBefore; }, 5000)) {
      return testing::AssertionFailure() << "no log line \"" << reason << "\"; the log:\n" << logOf(folder);
    }
    std::string shown = controlText(probe().searchBox);
    if (shown != "dokunulmadi") return testing::AssertionFailure() << "the box shows \"" << shown << "\"";
    return testing::AssertionSuccess();
  }

  // Nothing happened: copies that are no double copy leave no log line, so a pair of copies of
  // two lines follows them, which the program logs as left alone once it has taken every copy
  // before it; the box still holds its mark then.
  static testing::AssertionResult leftAlone() {
    const char* reason = "birden fazla satir";
    size_t before = leftAloneLines(reason);
    copyTwice([] { return copyText("a copy\r\nafter them"); }, 100);
    return leftAloneFor(reason, before);
  }

  static const MainWindowProbe& probe() { return program.probe; }

  static std::string folder;
  static RunningProgram program;
};

std::string ClipboardLookup::folder;
RunningProgram ClipboardLookup::program;

}  // namespace

TEST_F(ClipboardLookup, OnlyTheSameTextTwiceWithin600MillisecondsIsLookedUp) {
  markUntouched(true);
  copyTwice([] { return copyText("transistor"); }, 100);
  EXPECT_TRUE(lookedUp("transistor")) << controlText(probe().searchBox);

  struct Ignored {
    const char* name;
    std::function<void()> copies;
  };
  const Ignored cases[] = {
      {"one copy", [] { ASSERT_TRUE(copyText("computer")); }},
      {"two copies a second apart", [] { copyTwice([] { return copyText("computer"); }, 1000); }},
      {"two different texts", [] {
         ASSERT_TRUE(copyText("computer"));
         Sleep(100);
         ASSERT_TRUE(copyText("zebra"));
       }},
  };
  for (const Ignored& c : cases) {
    SCOPED_TRACE(c.name);
    Sleep(700);
    markUntouched(true);
    c.copies();
    EXPECT_TRUE(leftAlone());
  }
}

TEST_F(ClipboardLookup, ATextThatIsNoWordIsLeftAloneAndTheLogSaysWhy) {
  struct Ignored {
    const char* name;
    std::function<bool()> copy;
    const char* logged;
  };
  const std::string longText(300, 'a');
  const Ignored cases[] = {
      {"a file list", copyFiles, "dosya listesi"},
      {"an image", copyImage, "metin degil"},
      {"two lines", [] { return copyText("first line\r\nsecond line"); }, "birden fazla satir"},
      {"300 characters", [&] { return copyText(longText); }, "metin cok uzun"},
      {"words and signs", [] { return copyText("word, word."); }, "harf, rakam"},
      {"six words", [] { return copyText("one two three four five six"); }, "besten fazla kelime"},
  };
  for (const Ignored& c : cases) {
    SCOPED_TRACE(c.name);
    Sleep(700);
    markUntouched(true);
    size_t before = leftAloneLines(c.logged);
    copyTwice(c.copy, 100);
    EXPECT_TRUE(leftAloneFor(c.logged, before));
  }
}

TEST_F(ClipboardLookup, TheProgramsOwnCopyIsLeftAlone) {
  markUntouched(true);
  size_t before = leftAloneLines("programin kendi kopyasi");
  // Copied from the entry display, twice, as Ctrl+C there does.
  SendMessageW(probe().display, EM_SETSEL, 0, 5);
  for (int copy = 0; copy < 2; ++copy) {
    askWindow(probe().display, WM_COPY);
    Sleep(100);
  }
  EXPECT_TRUE(leftAloneFor("programin kendi kopyasi", before));
}

TEST_F(ClipboardLookup, TheDirectionIsTheOneThatHasTheWord) {
  struct Case {
    bool englishBefore;
    const char* copied;
    bool englishAfter;
  };
  const Case cases[] = {
      {true, "ağaç", false},        // a Turkish word while English is selected
      {false, "transistor", true},  // an English word while Turkish is selected
      {true, "bilgisayar", false},  // no Turkish letter, but only the Turkish table has it
      {false, "zebra", false},      // both have it: the direction stays
      {true, "zebra", true},
      {true, "kuşkonmaz", false},   // in neither, but with a letter only Turkish has
      {false, "quasar", false},     // in neither: the direction stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copied);
    Sleep(700);
    markUntouched(c.englishBefore);
    copyTwice([&] { return copyText(c.copied); }, 100);
    EXPECT_TRUE(waitUntil([&] { return controlText(probe().searchBox) == c.copied; }, 5000))
        << controlText(probe().searchBox);
    EXPECT_EQ(c.englishAfter, isChecked(probe().en2trButton));
  }
}

TEST_F(ClipboardLookup, TheWindowComesForwardFromBehindAnotherAndFromTheTaskbar) {
  // Behind another program's window: this test program's own.
  HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE | WS_BORDER,
                               0, 0, 500, 400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(nullptr, other);
  SetForegroundWindow(other);
  ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == other; }, 5000));
  markUntouched(true);
  copyTwice([] { return copyText("computer"); }, 100);
  EXPECT_TRUE(lookedUp("computer"));
  EXPECT_TRUE(waitUntil([&] { return GetForegroundWindow() == probe().main; }, 5000));
  EXPECT_TRUE(focusInSearchBox(probe()));
  DestroyWindow(other);

  // Minimized to the taskbar.
  Sleep(700);
  PostMessageW(probe().main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(waitUntil([&] { return IsIconic(probe().main) != FALSE; }, 5000));
  markUntouched(true);
  copyTwice([] { return copyText("transistor"); }, 100);
  EXPECT_TRUE(lookedUp("transistor"));
  EXPECT_TRUE(waitUntil([&] { return !IsIconic(probe().main) && IsWindowVisible(probe().main); }, 5000));
  EXPECT_TRUE(waitUntil([&] { return GetForegroundWindow() == probe().main; }, 5000));
  EXPECT_TRUE(focusInSearchBox(probe()));
}

// The window hidden in the notification area, and the setting: off, then on from the dialog.
TEST(ClipboardLookupRun, FromTheNotificationAreaAndOnlyWhileTheSettingIsOn) {
  std::string folder = freshFolder("clipboard-lookup-setting");
  ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  writeFixtureDictionary(folder + "\\dict.db", {{"computer", "bilgisayar"}, {"zebra", "zebra"}},
                         {{"bilgisayar", "computer"}});
  writePlainRunSettings();
  writeProgramSetting("UseSystemTray", 1);
  writeProgramSetting("ClipboardLookup", 0);
  Child child;
  ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\"", folder, child));
  MainWindowProbe probe;
  ASSERT_TRUE(waitForMainWindow(child.id, 30000, probe));

  // Off: a double copy does nothing.
  SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(UNTOUCHED));
  copyTwice([] { return copyText("computer"); }, 100);
  Sleep(1000);
  EXPECT_EQ("dokunulmadi", controlText(probe.searchBox));

  // On from the settings dialog: at once, without a restart, and stored.
  PostMessageW(probe.main, WM_COMMAND, IDM_SETTINGS, 0);
  HWND settings = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    settings = findProcessWindow(child.id, "#32770", "Zelvani Ayarları");
    return settings != nullptr;
  }, 10000));
  HWND box = GetDlgItem(settings, IDC_CLIPBOARD_LOOKUP);
  EXPECT_EQ("Ctrl+C'ye iki kez basınca kopyalanan kelimeyi ara", controlText(box));
  EXPECT_EQ(BST_UNCHECKED, askWindow(box, BM_GETCHECK));
  askWindow(box, BM_CLICK);
  PostMessageW(settings, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(settings); }, 5000));
  // Stored once the dialog's result is applied, just after it closed.
  DWORD stored = 0;
  EXPECT_TRUE(waitUntil([&] { return readProgramSetting("ClipboardLookup", stored) && stored == 1; },
                        5000)) << stored;

  // Hidden in the notification area: the double copy brings it back with the word.
  PostMessageW(probe.main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(waitUntil([&] { return !IsWindowVisible(probe.main); }, 5000));
  Sleep(700);
  copyTwice([] { return copyText("computer"); }, 100);
  EXPECT_TRUE(waitUntil([&] {
    return IsWindowVisible(probe.main) && controlText(probe.searchBox) == "computer" &&
           displayStartsWith(probe, "computer");
  }, 5000));
  EXPECT_TRUE(waitUntil([&] { return GetForegroundWindow() == probe.main; }, 5000));

  std::string log;
  EXPECT_TRUE(waitForLogText(folder, "Iki kez kopyalanan kelime araniyor: \"computer\"", 5000, log));

  // Off again from the dialog: at once.
  PostMessageW(probe.main, WM_COMMAND, IDM_SETTINGS, 0);
  ASSERT_TRUE(waitUntil([&] {
    settings = findProcessWindow(child.id, "#32770", "Zelvani Ayarları");
    return settings != nullptr;
  }, 10000));
  box = GetDlgItem(settings, IDC_CLIPBOARD_LOOKUP);
  EXPECT_EQ(BST_CHECKED, askWindow(box, BM_GETCHECK));
  askWindow(box, BM_CLICK);
  PostMessageW(settings, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(settings); }, 5000));
  EXPECT_TRUE(waitForLogText(folder, "Pano artik dinlenmiyor", 5000, log));
  SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(UNTOUCHED));
  Sleep(700);
  copyTwice([] { return copyText("zebra"); }, 100);
  Sleep(1000);
  EXPECT_EQ("dokunulmadi", controlText(probe.searchBox));
  PostMessageW(probe.main, WM_COMMAND, IDM_EXIT, 0);
  EXPECT_EQ(0u, waitForChildEnd(child, 20000));
}

// With real keys in Wine's notepad: select all, Ctrl+C twice.
TEST(ClipboardLookupNotepad, AWordCopiedTwiceWithRealKeysIsLookedUp) {
  std::string folder = freshFolder("clipboard-lookup-notepad");
  ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  writeFixtureDictionary(folder + "\\dict.db", {{"computer", "bilgisayar"}, {"transistor", "transistör"}},
                         {{"ağaç", "tree"}});
  RunningProgram program;
  ASSERT_TRUE(program.start(folder));
  const MainWindowProbe& probe = program.probe;
  SendMessageW(probe.tr2enButton, BM_CLICK, 0, 0);
  SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(UNTOUCHED));

  std::string file = folder + "\\kelime.txt";
  ASSERT_TRUE(writeFile(file, "transistor"));
  Child notepad;
  ASSERT_TRUE(startChild("notepad.exe \"" + file + "\"", folder, notepad));
  HWND editor = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    editor = findProcessWindow(notepad.id, "Notepad");
    return editor != nullptr;
  }, 20000)) << "no notepad";
  HWND text = FindWindowExA(editor, nullptr, "Edit", nullptr);
  ASSERT_NE(nullptr, text) << describeWindow(editor);

  // Select all, then Ctrl+C twice, 200 ms apart, on the X keyboard; each run of xdotool ends
  // before anything else happens. Keys that reach no window while the X focus is still on its
  // way to notepad are pressed again, as a user would press them again. They were lost when
  // notepad copied nothing: the clipboard did not change. When it did, the program has had its
  // copies, and a missing look-up is its own fault, not one to press again for.
  bool lookedUp = false, copied = false;
  std::string tries;
  for (int attempt = 0; attempt < 3 && !copied; ++attempt) {
    SetForegroundWindow(editor);
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == editor; }, 5000))
        << describeDesktop();
    DWORD sequence = GetClipboardSequenceNumber();
    ASSERT_EQ(0, runMachineCommand("/usr/bin/xdotool key --delay 200 ctrl+a ctrl+c ctrl+c"))
        << "xdotool did not run";
    copied = GetClipboardSequenceNumber() != sequence;
    if (!copied) tries += "try " + std::to_string(attempt + 1) + ": notepad copied nothing\n" + describeDesktop();
  }
  ASSERT_TRUE(copied) << tries;
  lookedUp = waitUntil([&] {
    return controlText(probe.searchBox) == "transistor" && displayStartsWith(probe, "transistor");
  }, 5000);
  EXPECT_TRUE(lookedUp) << "the box shows \"" << controlText(probe.searchBox) << "\"; the log:\n"
                        << logOf(folder) << tries;
  EXPECT_TRUE(isChecked(probe.en2trButton)) << "an English word, looked up in English";
  EXPECT_TRUE(waitUntil([&] { return GetForegroundWindow() == probe.main; }, 5000));

  // The keys only selected and copied: notepad's text is as it was, and it closes without
  // asking to save.
  EXPECT_EQ("transistor", controlText(text)) << "a key reached notepad as a letter";
  PostMessageW(editor, WM_CLOSE, 0, 0);
  HWND prompt = nullptr;
  waitUntil([&] {
    prompt = findProcessWindow(notepad.id, "#32770");
    return prompt != nullptr || WaitForSingleObject(notepad.process, 0) == WAIT_OBJECT_0;
  }, 10000);
  if (prompt) {
    ADD_FAILURE() << "notepad asks to save its text \"" << controlText(text) << "\": "
                  << describeWindow(prompt);
    PostMessageW(prompt, WM_COMMAND, IDNO, 0);  // "Don't save"
  }
  EXPECT_EQ(0u, waitForChildEnd(notepad, 20000));
}
