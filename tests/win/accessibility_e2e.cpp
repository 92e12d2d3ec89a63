// The real lugatix.exe as a screen reader and a keyboard user meet it: the names, roles and
// states that oleacc reads of the skinned window and its controls from another process, the
// drawn menus and the dialogs behind them opened and closed with keys only, the Tab order, and
// the announcement of a new entry while the keyboard stays in the search box.
#include <gtest/gtest.h>

#include <algorithm>

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"
#include "window/skinParts.h"

namespace {

// Windows 8's event for a changed live region.
constexpr DWORD EVENT_LIVE_REGION_CHANGED = 0x8019;

std::vector<FixtureRow> englishRows() {
  return {{"abacus", "abaküs"}, {"computer", "bilgisayar"}, {"keyboard", "klavye"},
          {"screen", "ekran"},  {"zebra", "zebra"}};
}

std::vector<FixtureRow> turkishRows() {
  return {{"ağaç", "tree"}, {"bilgisayar", "computer"}, {"ekran", "screen"}};
}

VARIANT childId(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

std::wstring taken(BSTR text) {
  std::wstring copy = text ? text : L"";
  SysFreeString(text);
  return copy;
}

// What a screen reader reads of one object or element.
struct Read {
  std::wstring name;
  LONG role = 0;
  LONG state = 0;
};

Read readOf(IAccessible* object, LONG id) {
  Read read;
  BSTR name = nullptr;
  if (SUCCEEDED(object->get_accName(childId(id), &name))) read.name = taken(name);
  VARIANT value;
  VariantInit(&value);
  if (SUCCEEDED(object->get_accRole(childId(id), &value)) && value.vt == VT_I4) read.role = value.lVal;
  VariantInit(&value);
  if (SUCCEEDED(object->get_accState(childId(id), &value)) && value.vt == VT_I4) read.state = value.lVal;
  return read;
}

IAccessible* objectOf(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return object;
}

// The children of the main window's client object as a screen reader walks them: an element
// is read through its parent, an object of its own through itself.
std::vector<Read> childrenOf(IAccessible* parent) {
  std::vector<Read> reads;
  LONG count = 0;
  if (FAILED(parent->get_accChildCount(&count)) || count <= 0) return reads;
  std::vector<VARIANT> children(count);
  LONG obtained = 0;
  if (FAILED(AccessibleChildren(parent, 0, count, children.data(), &obtained))) return reads;
  for (LONG i = 0; i < obtained; ++i) {
    VARIANT& child = children[i];
    if (child.vt == VT_I4) {
      reads.push_back(readOf(parent, child.lVal));
    } else if (child.vt == VT_DISPATCH && child.pdispVal) {
      IAccessible* object = nullptr;
      if (SUCCEEDED(child.pdispVal->QueryInterface(IID_IAccessible,
                                                   reinterpret_cast<void**>(&object)))) {
        reads.push_back(readOf(object, CHILDID_SELF));
        object->Release();
      } else {
        reads.push_back(Read());
      }
    }
    VariantClear(&child);
  }
  return reads;
}

// What the user finds, in reading order: the drawn parts, then the controls in tab order.
struct Expected {
  const wchar_t* name;
  LONG role;
};
const Expected MAIN_WINDOW_CHILDREN[] = {
    {L"Simge durumuna küçült", ROLE_SYSTEM_PUSHBUTTON},
    {L"Kapat", ROLE_SYSTEM_PUSHBUTTON},
    {L"Dosya", ROLE_SYSTEM_MENUITEM},
    {L"Sözlük", ROLE_SYSTEM_MENUITEM},
    {L"Yardım", ROLE_SYSTEM_MENUITEM},
    {L"Tarvos Teknik Kitaplar", ROLE_SYSTEM_LINK},
    {L"Reklam", ROLE_SYSTEM_LINK},
    {L"Tarvos Yayıncılık", ROLE_SYSTEM_LINK},
    {L"Aranacak kelime", ROLE_SYSTEM_COMBOBOX},
    {L"Sık kullanılan", ROLE_SYSTEM_CHECKBUTTON},
    {L"İngilizce", ROLE_SYSTEM_RADIOBUTTON},
    {L"Türkçe", ROLE_SYSTEM_RADIOBUTTON},
    {L"Panodan yapıştır", ROLE_SYSTEM_PUSHBUTTON},
    {L"Başlık Tara", ROLE_SYSTEM_PUSHBUTTON},
    {L"Başlıklar", ROLE_SYSTEM_LIST},
    {L"Madde", ROLE_SYSTEM_TEXT},
};
constexpr int FIRST_CONTROL = SKIN_PART_COUNT;  // index of the search box among the children

// The windows of the controls in tab order.
std::vector<HWND> tabOrder(const MainWindowProbe& probe) {
  return {probe.searchBox, probe.starButton, probe.en2trButton, probe.tr2enButton,
          probe.pasteButton, probe.scanButton, probe.list, probe.display};
}

// The controls that Tab reaches now: the star only while an entry is shown.
std::vector<HWND> tabStops(const MainWindowProbe& probe) {
  std::vector<HWND> stops;
  for (HWND control : tabOrder(probe)) {
    if (IsWindowEnabled(control)) stops.push_back(control);
  }
  return stops;
}

bool holds(HWND control, HWND focus) {
  return focus && (focus == control || IsChild(control, focus));
}

// The events of the program's process that the test listens to.
struct SeenEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
};
std::vector<SeenEvent> seenEvents;

void CALLBACK recordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                          DWORD) {
  seenEvents.push_back({event, window, object, child});
}

class AccessibilityTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    CoInitialize(nullptr);
    folder = freshFolder("accessibility");
    ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
    writeFixtureDictionary(folder + "\\dict.db", englishRows(), turkishRows());
    ASSERT_TRUE(program.start(folder)) << "the main window did not come up";
  }
  static void TearDownTestSuite() {
    program.stop();
    CoUninitialize();
  }

  void SetUp() override {
    ASSERT_TRUE(IsWindow(probe.main)) << "lugatix.exe is no longer running";
    SendMessageW(probe.en2trButton, BM_CLICK, 0, 0);
    SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    bringToFront(probe);
    ASSERT_TRUE(waitUntil([&] { return focusInSearchBox(probe); }, 5000));
  }

  // A popup menu or dialog of the program, once it shows.
  HWND waitForProcessWindow(const char* className) {
    HWND found = nullptr;
    waitUntil([&] { return (found = findProcessWindow(program.child.id, className)) != nullptr; },
              10000);
    return found;
  }

  bool waitUntilGone(const char* className) {
    return waitUntil([&] { return !findProcessWindow(program.child.id, className); }, 10000);
  }

  static std::string folder;
  static RunningProgram program;
  static MainWindowProbe& probe;
};

std::string AccessibilityTest::folder;
RunningProgram AccessibilityTest::program;
MainWindowProbe& AccessibilityTest::probe = AccessibilityTest::program.probe;

}  // namespace

TEST_F(AccessibilityTest, EveryPartOfTheMainWindowHasANameAndARole) {
  IAccessible* window = objectOf(probe.main);
  ASSERT_NE(nullptr, window) << "no accessible object for the main window";
  std::vector<Read> children = childrenOf(window);
  const size_t expectedCount = sizeof MAIN_WINDOW_CHILDREN / sizeof MAIN_WINDOW_CHILDREN[0];
  ASSERT_EQ(expectedCount, children.size());
  for (size_t i = 0; i < expectedCount; ++i) {
    EXPECT_EQ(MAIN_WINDOW_CHILDREN[i].name, children[i].name) << "child " << i;
    EXPECT_EQ(MAIN_WINDOW_CHILDREN[i].role, children[i].role) << "child " << i;
  }
  for (int part = SKIN_PART_FILE_MENU; part <= SKIN_PART_HELP_MENU; ++part) {
    EXPECT_TRUE(children[part].state & STATE_SYSTEM_HASPOPUP) << "menu " << part;
  }
  // The direction shown is the checked one.
  EXPECT_TRUE(children[FIRST_CONTROL + 2].state & STATE_SYSTEM_CHECKED);
  EXPECT_FALSE(children[FIRST_CONTROL + 3].state & STATE_SYSTEM_CHECKED);
  EXPECT_TRUE(children[FIRST_CONTROL].state & STATE_SYSTEM_FOCUSED) << "the search box";
  window->Release();
}

// A screen reader that follows the focus asks the focused window itself: the search box's edit
// as the user types, a button as Tab reaches it.
TEST_F(AccessibilityTest, EachControlNamesItselfAndTheDirectionsTellWhichIsChecked) {
  std::vector<HWND> controls = tabOrder(probe);
  for (size_t i = 0; i < controls.size(); ++i) {
    IAccessible* object = objectOf(controls[i]);
    ASSERT_NE(nullptr, object) << "control " << i;
    Read read = readOf(object, CHILDID_SELF);
    EXPECT_EQ(MAIN_WINDOW_CHILDREN[FIRST_CONTROL + i].name, read.name) << "control " << i;
    EXPECT_EQ(MAIN_WINDOW_CHILDREN[FIRST_CONTROL + i].role, read.role) << "control " << i;
    object->Release();
  }
  HWND edit = FindWindowExW(probe.searchBox, nullptr, L"Edit", nullptr);
  ASSERT_NE(nullptr, edit);
  IAccessible* object = objectOf(edit);
  ASSERT_NE(nullptr, object);
  EXPECT_EQ(L"Aranacak kelime", readOf(object, CHILDID_SELF).name);
  object->Release();

  SendMessageW(probe.tr2enButton, BM_CLICK, 0, 0);
  IAccessible* english = objectOf(probe.en2trButton);
  IAccessible* turkish = objectOf(probe.tr2enButton);
  ASSERT_TRUE(english && turkish);
  EXPECT_FALSE(readOf(english, CHILDID_SELF).state & STATE_SYSTEM_CHECKED);
  EXPECT_TRUE(readOf(turkish, CHILDID_SELF).state & STATE_SYSTEM_CHECKED);
  english->Release();
  turkish->Release();
}

// Where a reader shows a drawn part, and what stands under a point, as the skin draws it.
TEST_F(AccessibilityTest, DrawnPartsStandWhereTheSkinDrawsThem) {
  IAccessible* window = objectOf(probe.main);
  ASSERT_NE(nullptr, window);
  for (int part = 0; part < SKIN_PART_COUNT; ++part) {
    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(S_OK, window->accLocation(&left, &top, &width, &height, childId(part + 1)));
    const SkinRect& area = skinParts[part].area;
    POINT corner = clientToScreen(probe.main, area.left, area.top);
    EXPECT_EQ(corner.x, left) << part;
    EXPECT_EQ(corner.y, top) << part;
    EXPECT_EQ(area.right - area.left, width) << part;
    EXPECT_EQ(area.bottom - area.top, height) << part;
    VARIANT hit;
    VariantInit(&hit);
    ASSERT_EQ(S_OK, window->accHitTest(left + width / 2, top + height / 2, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(part + 1, hit.lVal);
    VariantClear(&hit);
  }
  window->Release();
}

// The default action of a menu title opens its menu, as a click does.
TEST_F(AccessibilityTest, TheDefaultActionOfAMenuTitleOpensItsMenu) {
  IAccessible* window = objectOf(probe.main);
  ASSERT_NE(nullptr, window);
  for (int part = SKIN_PART_FILE_MENU; part <= SKIN_PART_HELP_MENU; ++part) {
    ASSERT_EQ(S_OK, window->accDoDefaultAction(childId(part + 1)));
    EXPECT_NE(nullptr, waitForProcessWindow("#32768")) << "menu " << part;
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitUntilGone("#32768")) << "menu " << part;
  }
  window->Release();
}

// Alt and the menu's letter, and F10, open the drawn menus; Esc closes them and the keyboard is
// back in the search box.
TEST_F(AccessibilityTest, MenuKeysOpenTheDrawnMenus) {
  const struct {
    WORD modifier, key;
  } keys[] = {{VK_MENU, 'D'}, {VK_MENU, 'S'}, {VK_MENU, 'Y'}, {0, VK_F10}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.key);
    pressKeyWith(key.modifier, key.key);
    HWND menu = waitForProcessWindow("#32768");
    ASSERT_NE(nullptr, menu) << "no menu opened";
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitUntilGone("#32768"));
    EXPECT_TRUE(waitUntil([&] { return focusInSearchBox(probe); }, 5000));
  }
}

// Every dialog of the menus, reached with keys only and closed with Esc.
TEST_F(AccessibilityTest, EachDialogOpensFromTheKeyboardAndEscClosesIt) {
  struct Walk {
    WORD menuKey, itemKey;  // Alt and the menu's letter, then the item's letter
    const char* caption;    // empty: any
  } const walks[] = {{'D', 'A', "Zelvani Ayarları"},
                     {'S', 'T', ""},
                     {'S', 'K', "Kelimelerim"},
                     {'Y', 'B', "Kullanım bilgisi"},
                     {'Y', 'H', "Zelvani 2006 Hakkında"}};
  for (const Walk& walk : walks) {
    SCOPED_TRACE(std::string(1, char(walk.menuKey)) + char(walk.itemKey));
    pressKeyWith(VK_MENU, walk.menuKey);
    ASSERT_NE(nullptr, waitForProcessWindow("#32768")) << "no menu opened";
    pressKey(walk.itemKey);
    HWND dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
      return (dialog = findProcessWindow(program.child.id, "#32770", walk.caption)) != nullptr;
    }, 10000)) << "no dialog opened";
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitUntilGone("#32770"));
    bringToFront(probe);
    // The next keys go where the user's would: to the search box, once it has the keyboard back.
    EXPECT_TRUE(waitUntil([&] { return focusInSearchBox(probe); }, 5000));
  }
}

// Tab walks the controls in order and Shift+Tab back; the focus shows from the first key on.
TEST_F(AccessibilityTest, TabWalksTheControlsInOrder) {
  std::vector<HWND> controls = tabStops(probe);
  for (size_t step = 1; step <= controls.size(); ++step) {
    pressKey(VK_TAB);
    HWND expected = controls[step % controls.size()];
    EXPECT_TRUE(waitUntil([&] { return holds(expected, keyboardFocusOf(probe.main)); }, 5000))
        << "after " << step << " Tab the focus is on " << keyboardFocusOf(probe.main);
  }
  EXPECT_FALSE(SendMessageW(probe.main, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
  for (size_t step = 1; step <= controls.size(); ++step) {
    pressKeyWith(VK_SHIFT, VK_TAB);
    HWND expected = controls[(controls.size() - step) % controls.size()];
    EXPECT_TRUE(waitUntil([&] { return holds(expected, keyboardFocusOf(probe.main)); }, 5000))
        << "after " << step << " Shift+Tab";
  }
  // Back in the search box, the keys type and look up as before.
  ASSERT_TRUE(focusInSearchBox(probe));
  typeText("scr");
  EXPECT_TRUE(waitUntil([&] { return displayStartsWith(probe, "screen"); }, 5000));
}

// A screen reader hears of each new entry, and its value names the headword, while the
// keyboard stays in the search box.
TEST_F(AccessibilityTest, ANewEntryIsAnnouncedAndTheFocusStaysInTheSearchBox) {
  seenEvents.clear();
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_LIVE_REGION_CHANGED, EVENT_LIVE_REGION_CHANGED, nullptr, recordEvent,
                      program.child.id, 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(nullptr, hook);
  typeText("key");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe, "keyboard"); }, 5000));
  EXPECT_TRUE(waitUntil([&] {
    for (const SeenEvent& seen : seenEvents) {
      if (seen.window == probe.display && seen.object == OBJID_CLIENT) return true;
    }
    return false;
  }, 5000)) << seenEvents.size() << " events seen";
  UnhookWinEvent(hook);
  IAccessible* display = objectOf(probe.display);
  ASSERT_NE(nullptr, display);
  BSTR value = nullptr;
  ASSERT_EQ(S_OK, display->get_accValue(childId(CHILDID_SELF), &value));
  EXPECT_EQ(L"keyboard", taken(value));
  display->Release();
  EXPECT_TRUE(focusInSearchBox(probe));
}

// In an open drawn menu, Right and Left open the neighbouring title's menu below that title,
// round from the last to the first; Enter on a focused button presses it.
TEST_F(AccessibilityTest, LeftAndRightMoveBetweenTheDrawnMenusAndEnterPressesAButton) {
  auto leftOfOpenMenu = [&]() -> LONG {
    HWND menu = waitForProcessWindow("#32768");
    RECT rect = {-1, -1, -1, -1};
    if (menu) GetWindowRect(menu, &rect);
    return rect.left;
  };
  auto titleLeft = [&](int part) { return clientToScreen(probe.main, skinParts[part].area.left, 0).x; };
  pressKeyWith(VK_MENU, 'D');
  EXPECT_EQ(titleLeft(SKIN_PART_FILE_MENU), leftOfOpenMenu());
  const struct {
    WORD key;
    int part;
  } steps[] = {{VK_RIGHT, SKIN_PART_DICTIONARY_MENU}, {VK_RIGHT, SKIN_PART_HELP_MENU},
               {VK_RIGHT, SKIN_PART_FILE_MENU}, {VK_LEFT, SKIN_PART_HELP_MENU}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.part);
    pressKey(step.key);
    // The menu that was open closes and the next one opens at its own title.
    EXPECT_TRUE(waitUntil([&] { return leftOfOpenMenu() == titleLeft(step.part); }, 5000))
        << leftOfOpenMenu() << " where the title starts at " << titleLeft(step.part);
  }
  pressKey(VK_ESCAPE);
  EXPECT_TRUE(waitUntilGone("#32768"));

  ASSERT_TRUE(isChecked(probe.en2trButton));
  ASSERT_TRUE(waitUntil([&] { return focusInSearchBox(probe); }, 5000));
  std::vector<HWND> controls = tabStops(probe);
  size_t tabs = std::find(controls.begin(), controls.end(), probe.tr2enButton) - controls.begin();
  ASSERT_LT(tabs, controls.size());
  for (size_t tab = 0; tab < tabs; ++tab) pressKey(VK_TAB);
  EXPECT_TRUE(waitUntil([&] { return keyboardFocusOf(probe.main) == probe.tr2enButton; }, 5000));
  pressKey(VK_RETURN);
  EXPECT_TRUE(waitUntil([&] { return isChecked(probe.tr2enButton); }, 5000));
}
