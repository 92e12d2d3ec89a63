// The About dialog, the usage guide and the contribution mail of the real lugatix.exe, opened
// as a user opens them (F1, the help menu) and read and closed from outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

const char* const ABOUT_CAPTION = "Zelvani 2006 Hakkında";
const char* const GUIDE_CAPTION = "Kullanım bilgisi";
constexpr int GUIDE_CONTROL_ID = 1006;
constexpr WPARAM USAGE_GUIDE_COMMAND = 40012;
constexpr WPARAM CONTRIBUTE_COMMAND = 40013;
const POINT HELP_MENU_TITLE = {150, 34};  // "Yardım" on the skin, client coordinates

// A visible dialog of the process with that caption (any dialog when caption is empty).
HWND visibleDialog(DWORD processId, const std::string& caption) {
  return findProcessWindow(processId, "#32770", caption);
}

HWND waitForDialog(DWORD processId, const std::string& caption) {
  HWND dialog = nullptr;
  waitUntil([&] { return (dialog = visibleDialog(processId, caption)) != nullptr; }, 10000);
  return dialog;
}

BOOL CALLBACK collectStaticTexts(HWND window, LPARAM param) {
  char className[16] = "";
  GetClassNameA(window, className, sizeof className);
  if (lstrcmpiA(className, "Static") == 0) {
    reinterpret_cast<std::vector<std::string>*>(param)->push_back(windowText1254(window));
  }
  return TRUE;
}

std::vector<std::string> staticTexts(HWND dialog) {
  std::vector<std::string> texts;
  EnumChildWindows(dialog, collectStaticTexts, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

RECT windowRect(HWND window) {
  RECT rect = {0, 0, 0, 0};
  GetWindowRect(window, &rect);
  return rect;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Ways of closing a dialog from outside, as a user closes it.
enum class Closing { OkButton, EnterKey, EscapeKey, CloseBox };

void closeDialog(HWND dialog, Closing how) {
  switch (how) {
    case Closing::OkButton: clickAt(centreOf(GetDlgItem(dialog, IDOK))); break;
    case Closing::EnterKey: pressKey(VK_RETURN); break;
    case Closing::EscapeKey: pressKey(VK_ESCAPE); break;
    // Without a window manager Wine draws no caption to click: this is what its close box
    // sends.
    case Closing::CloseBox: PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); break;
  }
}

// The previous value of a registry value, put back when the scope ends.
class SavedRegistryValue {
 public:
  SavedRegistryValue(HKEY root, const char* subKey) : root_(root), subKey_(subKey) {
    HKEY key;
    if (RegOpenKeyExA(root_, subKey_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    char value[4096];
    DWORD size = sizeof value, type = 0;
    if (RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
        ERROR_SUCCESS) {
      existed_ = true;
      type_ = type;
      value_.assign(value, size);
    }
    RegCloseKey(key);
  }
  ~SavedRegistryValue() {
    HKEY key;
    if (RegCreateKeyExA(root_, subKey_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
      return;
    }
    if (existed_) {
      RegSetValueExA(key, nullptr, 0, type_, reinterpret_cast<const BYTE*>(value_.data()),
                     DWORD(value_.size()));
    } else {
      RegDeleteValueA(key, nullptr);
    }
    RegCloseKey(key);
  }

 private:
  HKEY root_;
  std::string subKey_;
  bool existed_ = false;
  DWORD type_ = REG_SZ;
  std::string value_;
};

bool setDefaultValue(HKEY root, const char* subKey, const std::string& text) {
  HKEY key;
  if (RegCreateKeyExA(root, subKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  LONG result = RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                               DWORD(text.size() + 1));
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

// One running lugatix.exe for the whole suite, in a program folder of its own.
class DialogsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = freshFolder("dialogs");
    writePlainRunSettings();  // no icon, no browser entries (they warn without the browser)
    ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
    writeFixtureDictionary(folder + "\\dict.db",
                           {{"abacus", "abaküs"}, {"computer", "bilgisayar"}, {"zebra", "zebra"}},
                           {{"ağaç", "tree"}, {"şeker", "sugar"}});
    ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\"", folder, program));
    ASSERT_TRUE(waitForMainWindow(program.id, 30000, probe)) << "the main window did not come up";
    home = windowRect(probe.main);
  }

  static void TearDownTestSuite() {
    if (program.process) {
      PostMessageA(probe.main, WM_CLOSE, 0, 0);
      waitForChildEnd(program, 20000);
    }
  }

  void SetUp() override {
    ASSERT_TRUE(IsWindow(probe.main)) << "lugatix.exe is no longer running";
    // Nothing of the test before stays open.
    for (HWND left; (left = visibleDialog(program.id, "")) != nullptr;) {
      PostMessageA(left, WM_COMMAND, IDCANCEL, 0);
      ASSERT_TRUE(waitUntil([&] { return !IsWindow(left); }, 5000));
    }
    ASSERT_TRUE(moveMainWindow(home.left, home.top));
    bringToFront(probe);
  }

  void TearDown() override { EXPECT_TRUE(moveMainWindow(home.left, home.top)); }

  static bool moveMainWindow(int x, int y) {
    SetWindowPos(probe.main, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return waitUntil(
        [&] { return windowRect(probe.main).left == x && windowRect(probe.main).top == y; },
        10000);
  }

  // F1 with the main window in front, as the user presses it.
  HWND openAboutWithF1() {
    bringToFront(probe);
    pressKey(VK_F1);
    return waitForDialog(program.id, ABOUT_CAPTION);
  }

  // Closed, and the main window takes input again.
  bool waitUntilClosed(HWND dialog) {
    return waitUntil([&] { return !IsWindow(dialog) && IsWindowEnabled(probe.main); }, 5000);
  }

  static std::string folder;
  static Child program;
  static MainWindowProbe probe;
  static RECT home;
};

std::string DialogsTest::folder;
Child DialogsTest::program;
MainWindowProbe DialogsTest::probe;
RECT DialogsTest::home;

}  // namespace

TEST_F(DialogsTest, F1OpensTheAboutDialogWithTheVersionAndTheCredits) {
  HWND about = openAboutWithF1();
  ASSERT_NE(nullptr, about) << "no About dialog after F1";
  // Modal, owned by the main window.
  EXPECT_EQ(probe.main, GetWindow(about, GW_OWNER));
  EXPECT_FALSE(IsWindowEnabled(probe.main));

  std::vector<std::string> texts = staticTexts(about);
  std::string credits;
  bool versionShown = false;
  for (const std::string& text : texts) {
    if (text == "Sürüm 2.04 Build 147") versionShown = true;
    if (contains(text, "FreeDict")) credits = text;
  }
  EXPECT_TRUE(versionShown);
  ASSERT_FALSE(credits.empty()) << "no credits naming FreeDict";
  const char* const creditParts[] = {"Zelvani 2006", "Sözlük: FreeDict İngilizce-Türkçe",
                                     "Yazılım: Zelvani geliştirme ekibi", "Yayın koordinatörü: ",
                                     "Grafik: ", "Tarvos Yayıncılık"};
  for (const char* part : creditParts) {
    EXPECT_TRUE(contains(credits, part)) << part << "\n" << credits;
  }
  int graphics = 0;
  for (size_t at = credits.find("Grafik: "); at != std::string::npos;
       at = credits.find("Grafik: ", at + 1)) {
    ++graphics;
  }
  EXPECT_EQ(3, graphics) << credits;

  // OK is the default button, and the program's icon is shown.
  LRESULT defaultId = SendMessageW(about, DM_GETDEFID, 0, 0);
  EXPECT_EQ(DC_HASDEFID, HIWORD(defaultId));
  EXPECT_EQ(IDOK, LOWORD(defaultId));
  EXPECT_EQ("OK", windowText1254(GetDlgItem(about, IDOK)));
  bool iconShown = false;
  for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
        SendMessageW(child, STM_GETICON, 0, 0) != 0) {
      iconShown = true;
    }
  }
  EXPECT_TRUE(iconShown);

  closeDialog(about, Closing::EscapeKey);
  EXPECT_TRUE(waitUntilClosed(about));
}

TEST_F(DialogsTest, AboutDialogClosesEachWay) {
  struct Case {
    const char* name;
    Closing how;
  };
  const Case cases[] = {
      {"OK button", Closing::OkButton},
      {"Enter", Closing::EnterKey},
      {"Esc", Closing::EscapeKey},
      {"close box", Closing::CloseBox},
  };
  for (const Case& c : cases) {
    HWND about = openAboutWithF1();
    ASSERT_NE(nullptr, about) << c.name;
    SetForegroundWindow(about);
    waitUntil([&] { return GetForegroundWindow() == about; }, 10000);
    closeDialog(about, c.how);
    EXPECT_TRUE(waitUntilClosed(about)) << c.name;
    if (IsWindow(about)) PostMessageA(about, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(about); }, 5000));
  }
}

TEST_F(DialogsTest, AfterADialogTheKeyboardIsBackInTheSearchBox) {
  PostMessageA(probe.main, WM_COMMAND, USAGE_GUIDE_COMMAND, 0);
  HWND guide = waitForDialog(program.id, GUIDE_CAPTION);
  ASSERT_NE(nullptr, guide);
  closeDialog(guide, Closing::EscapeKey);
  ASSERT_TRUE(waitUntilClosed(guide));
  HWND about = openAboutWithF1();
  ASSERT_NE(nullptr, about);
  closeDialog(about, Closing::EscapeKey);
  ASSERT_TRUE(waitUntilClosed(about));
  EXPECT_TRUE(waitUntil([&] { return focusInSearchBox(probe); }, 10000))
      << "focus " << keyboardFocusOf(probe.main);
  // The user types on without a click.
  SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  typeText("zeb");
  EXPECT_TRUE(waitUntil([&] { return controlText(probe.searchBox) == "zeb"; }, 10000))
      << controlText(probe.searchBox);
  EXPECT_TRUE(waitUntil([&] { return displayStartsWith(probe, "zebra"); }, 10000))
      << displayText(probe);
}

TEST_F(DialogsTest, AboutDialogIsCentredOverTheMainWindow) {
  ASSERT_TRUE(moveMainWindow(137, 91));
  HWND about = openAboutWithF1();
  ASSERT_NE(nullptr, about);
  RECT owner = windowRect(probe.main), dialog = windowRect(about);
  int width = dialog.right - dialog.left, height = dialog.bottom - dialog.top;
  EXPECT_EQ(137 + (412 - width) / 2, dialog.left);
  EXPECT_EQ(91 + (336 - height) / 2, dialog.top);
  EXPECT_EQ(137, owner.left);
  closeDialog(about, Closing::EscapeKey);
  EXPECT_TRUE(waitUntilClosed(about));
}

TEST_F(DialogsTest, AboutDialogGoesToTheScreenCentreWhenItDoesNotFitOverTheMainWindow) {
  int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    const char* name;
    int x, y;
  };
  const Case cases[] = {
      {"at the right screen edge", screenWidth - 120, 100},
      {"at the bottom screen edge", 100, screenHeight - 60},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(moveMainWindow(c.x, c.y)) << c.name;
    HWND about = openAboutWithF1();
    ASSERT_NE(nullptr, about) << c.name;
    RECT dialog = windowRect(about);
    int width = dialog.right - dialog.left, height = dialog.bottom - dialog.top;
    EXPECT_EQ((screenWidth - width) / 2, dialog.left) << c.name;
    EXPECT_EQ((screenHeight - height) / 2, dialog.top) << c.name;
    closeDialog(about, Closing::EscapeKey);
    EXPECT_TRUE(waitUntilClosed(about)) << c.name;
  }
}

TEST_F(DialogsTest, HelpMenuOpensTheUsageGuideWithNothingSelectedAndTheSameTextTwice) {
  // Where the guide, larger than the main window, fits over it. Placed, not dragged: the drag
  // is the main window's test, not this one's.
  RECT start = windowRect(probe.main);
  ASSERT_TRUE(moveMainWindow(start.left + 300, start.top + 250));
  // "Yardım" on the skin, then "&Bilgi" from its menu with the keyboard.
  clickAt(clientToScreen(probe.main, HELP_MENU_TITLE.x, HELP_MENU_TITLE.y));
  ASSERT_TRUE(waitUntil([&] { return findProcessWindow(program.id, "#32768") != nullptr; }, 10000))
      << "no menu under \"Yardım\"";
  pressKey('B');
  HWND guide = waitForDialog(program.id, GUIDE_CAPTION);
  ASSERT_NE(nullptr, guide) << "no usage guide from Yardım > Bilgi";
  EXPECT_EQ(probe.main, GetWindow(guide, GW_OWNER));
  EXPECT_FALSE(IsWindowEnabled(probe.main));
  HWND text = GetDlgItem(guide, GUIDE_CONTROL_ID);
  ASSERT_NE(nullptr, text);
  char className[32] = "";
  GetClassNameA(text, className, sizeof className);
  EXPECT_EQ(0, lstrcmpiA(className, "RichEdit20W")) << className;
  // Centred over the main window, as the About dialog.
  RECT owner = windowRect(probe.main), dialog = windowRect(guide);
  EXPECT_EQ(owner.left + (412 - (dialog.right - dialog.left)) / 2, dialog.left);
  EXPECT_EQ(owner.top + (336 - (dialog.bottom - dialog.top)) / 2, dialog.top);

  std::string first = controlText(text);
  EXPECT_TRUE(contains(first, "Kullanım Kılavuzu")) << first.substr(0, 200);
  EXPECT_FALSE(contains(first, "rtf1")) << "shown as plain text, not read as rich text";
  // Nothing selected once shown: EM_GETSEL packs start 0 and end 0.
  EXPECT_TRUE(waitUntil([&] { return SendMessageW(text, EM_GETSEL, 0, 0) == 0; }, 10000))
      << std::hex << SendMessageW(text, EM_GETSEL, 0, 0);
  // No caret blinks in the guide, though it has the focus.
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof thread;
  EXPECT_TRUE(waitUntil([&] {
    return GetGUIThreadInfo(GetWindowThreadProcessId(guide, nullptr), &thread) &&
           thread.hwndFocus == text && !(thread.flags & GUI_CARETBLINKING);
  }, 10000)) << "focus " << thread.hwndFocus << " flags " << thread.flags;
  closeDialog(guide, Closing::EscapeKey);
  ASSERT_TRUE(waitUntilClosed(guide));

  PostMessageA(probe.main, WM_COMMAND, USAGE_GUIDE_COMMAND, 0);
  guide = waitForDialog(program.id, GUIDE_CAPTION);
  ASSERT_NE(nullptr, guide) << "no usage guide the second time";
  text = GetDlgItem(guide, GUIDE_CONTROL_ID);
  EXPECT_EQ(first, controlText(text));
  EXPECT_TRUE(waitUntil([&] { return SendMessageW(text, EM_GETSEL, 0, 0) == 0; }, 10000));
  closeDialog(guide, Closing::CloseBox);
  EXPECT_TRUE(waitUntilClosed(guide));
}

TEST_F(DialogsTest, UsageGuideTellsItsTopicsInOrderWithTheProgramsOwnNames) {
  PostMessageA(probe.main, WM_COMMAND, USAGE_GUIDE_COMMAND, 0);
  HWND guide = waitForDialog(program.id, GUIDE_CAPTION);
  ASSERT_NE(nullptr, guide);
  // The guide's lines are broken by hand: a break reads as the space it replaces.
  std::string text;
  for (char c : controlText(GetDlgItem(guide, GUIDE_CONTROL_ID))) {
    bool lineBreak = c == '\r' || c == '\n' || c == '\v';
    if (!(lineBreak && !text.empty() && text.back() == ' ')) text += lineBreak ? ' ' : c;
  }
  closeDialog(guide, Closing::EscapeKey);
  EXPECT_TRUE(waitUntilClosed(guide));
  // The names the program itself shows (its menus, buttons, settings, browser entries).
  const char* const topics[] = {
      "Zelvani 2006", "Kullanım Kılavuzu", "2005", "Kapat", "İngilizce", "Türkçe", "son on",
      "Tara", "Sözlük > Tarama", "en az 2 harf", "alfabetik", "Sözlük > Panodan Yapıştır",
      "ilk 32 karakteri", "Ctrl+C", "Ctrl+C'ye iki kez basınca kopyalanan kelimeyi ara",
      "İngilizceden Türkçeye", "Türkçeden İngilizceye",
      "Zelvani: İngilizce - Türkçe", "Zelvani: Türkçe - İngilizce", "Dosya > Ayarlar",
      "Yardım > Katkı", "hangi dilde kurulu olursa olsun", "Türkçe", "Tarvos Yayıncılık",
      "FreeDict", "Zelvani geliştirme ekibi"};
  size_t at = 0;
  for (const char* topic : topics) {
    size_t found = text.find(topic, at);
    ASSERT_NE(std::string::npos, found) << "\"" << topic << "\" missing or out of order";
    at = found + 1;
  }
}

TEST_F(DialogsTest, ContributionOpensAMailToSupportWithTheSubject) {
  // The stand-in mail program is this test program, which writes down how it was started.
  std::string record = folder + "\\mail-command.txt";
  DeleteFileA(record.c_str());
  const char* const handler = "Software\\Classes\\mailto\\shell\\open\\command";
  {
    SavedRegistryValue saved(HKEY_LOCAL_MACHINE, handler);
    ASSERT_TRUE(setDefaultValue(HKEY_LOCAL_MACHINE, handler,
                                "\"" + exePath() + "\" --record-open \"" + record + "\" \"%1\""));
    PostMessageA(probe.main, WM_COMMAND, CONTRIBUTE_COMMAND, 0);
    std::string command;
    EXPECT_TRUE(waitUntil([&] { return readFile(record, command) && !command.empty(); }, 15000))
        << "no mail program started";
    EXPECT_TRUE(contains(command, "\"mailto:destek@zelvani.com.tr?subject=Zelvani Katkı\""))
        << command;
    EXPECT_TRUE(waitForOtherInstancesToEnd(15000)) << "the mail program did not end";
  }
}
