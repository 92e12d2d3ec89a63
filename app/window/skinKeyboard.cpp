#include "window/skinKeyboard.h"

#include <initializer_list>

#include "Banner.h"
#include "appGlobals.h"
#include "lookup/dictionaryControls.h"
#include "resource.h"
#include "window/accessibleControls.h"
#include "window/dialogs.h"
#include "window/links.h"
#include "window/mainWindow.h"
#include "window/skinParts.h"
#include "window/skinScale.h"

namespace {

constexpr int MENU_TITLE_COUNT = SKIN_PART_HELP_MENU - SKIN_PART_FILE_MENU + 1;
constexpr int MENU_TITLE_SIZE = 64;

HMENU popupOfPart(int part) {
  switch (part) {
    case SKIN_PART_FILE_MENU: return fileMenu;
    case SKIN_PART_DICTIONARY_MENU: return dictionaryMenu;
    case SKIN_PART_HELP_MENU: return helpMenu;
    default: return nullptr;
  }
}

// Focus rectangles and accelerator underlines show from the first key that moves through the
// window, as in a dialog.
void showKeyboardCues() {
  SendMessageW(mainWindow, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL),
               0);
}

bool canTakeFocus(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }

void moveFocus(bool backwards) {
  int current = -1;
  for (int i = 0; i < MAIN_CONTROL_COUNT; ++i) {
    if (holdsFocus(mainControl(i))) current = i;
  }
  int next = current;
  for (int step = 0; step < MAIN_CONTROL_COUNT; ++step) {
    if (next < 0) next = backwards ? MAIN_CONTROL_COUNT - 1 : 0;
    else next = (next + (backwards ? MAIN_CONTROL_COUNT - 1 : 1)) % MAIN_CONTROL_COUNT;
    if (canTakeFocus(mainControl(next))) break;
  }
  if (next < 0) return;
  HWND control = mainControl(next);
  SetFocus(control);
  // As a dialog does: the whole text chosen, so typing replaces it.
  if (control == searchBox) SendMessageW(searchBox, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

bool keyDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

int menuPartOfKey(WPARAM virtualKey) {
  for (int menu = 0; menu < MENU_TITLE_COUNT; ++menu) {
    wchar_t letter = menuMnemonic(skinMenuTitle(menu));
    if (letter && WPARAM(letter) == virtualKey) return skinPartOfMenu(menu);
  }
  return -1;
}

bool inMainWindow(HWND window) {
  return window && (window == mainWindow || IsChild(mainWindow, window));
}

}  // namespace

const wchar_t* skinMenuTitle(int menuPosition) {
  static wchar_t titles[MENU_TITLE_COUNT][MENU_TITLE_SIZE];
  static bool read = false;
  if (!read) {
    read = true;
    HMENU menu = LoadMenuW(appInstance, MAKEINTRESOURCEW(IDR_MAINMENU));
    for (int i = 0; i < MENU_TITLE_COUNT; ++i) {
      if (!menu || !GetMenuStringW(menu, i, titles[i], MENU_TITLE_SIZE, MF_BYPOSITION)) {
        titles[i][0] = L'\0';
      }
    }
    if (menu) DestroyMenu(menu);
  }
  if (menuPosition < 0 || menuPosition >= MENU_TITLE_COUNT) return L"";
  return titles[menuPosition];
}

namespace {

// While a drawn menu is open, Left and Right close it and open the next title's, as in a menu
// bar: the menu runs its own loop, and its keys pass this thread's message filter first.
HHOOK menuKeysHook = nullptr;
int menuStep = 0;  // -1 the title on the left, 1 on the right, 0 none

LRESULT CALLBACK menuKeys(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* message = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_MENU && message->message == WM_KEYDOWN &&
      (message->wParam == VK_LEFT || message->wParam == VK_RIGHT)) {
    menuStep = message->wParam == VK_LEFT ? -1 : 1;
    EndMenu();
    return 1;
  }
  return CallNextHookEx(menuKeysHook, code, wParam, lParam);
}

}  // namespace

void openSkinMenu(int part, bool fromKeyboard) {
  for (;;) {
    HMENU popup = popupOfPart(part);
    if (!popup) return;
    SkinPoint anchor = menuAnchor(part);
    POINT at = {scaledLength(anchor.x, mainWindowDpi), scaledLength(anchor.y, mainWindowDpi)};
    ClientToScreen(mainWindow, &at);
    if (fromKeyboard) {
      showKeyboardCues();
      // The menu's own loop takes this key first: its first item is chosen, as in a menu bar.
      PostMessageW(mainWindow, WM_KEYDOWN, VK_DOWN, 0);
    }
    menuStep = 0;
    menuKeysHook = SetWindowsHookExW(WH_MSGFILTER, menuKeys, nullptr, GetCurrentThreadId());
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, mainWindow, nullptr);
    if (menuKeysHook) UnhookWindowsHookEx(menuKeysHook);
    menuKeysHook = nullptr;
    if (!menuStep) return;
    int first = SKIN_PART_FILE_MENU;
    part = first + (part - first + menuStep + MENU_TITLE_COUNT) % MENU_TITLE_COUNT;
    fromKeyboard = true;
  }
}

void doSkinPartAction(int part) {
  switch (part) {
    case SKIN_PART_MINIMIZE: SendMessageW(mainWindow, WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    case SKIN_PART_CLOSE: SendMessageW(mainWindow, WM_CLOSE, 0, 0); break;
    case SKIN_PART_FILE_MENU:
    case SKIN_PART_DICTIONARY_MENU:
    case SKIN_PART_HELP_MENU: openSkinMenu(part, true); break;
    case SKIN_PART_LINK_TAB: openLink(PUBLISHER_BOOKS_URL); break;
    case SKIN_PART_BANNER:
      if (gBanner.currentUrl()) openLink(gBanner.currentUrl());
      break;
    case SKIN_PART_LOGO: openLink(SPONSOR_URL); break;
    default: break;
  }
}

bool handleNavigationKey(const MSG& message) {
  if (!inMainWindow(message.hwnd)) return false;
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && !keyDown(VK_CONTROL) &&
      !keyDown(VK_MENU)) {
    showKeyboardCues();
    moveFocus(keyDown(VK_SHIFT));
    return true;
  }
  // Enter on a focused button presses it, as in a dialog (Space does so by itself).
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && !keyDown(VK_MENU)) {
    for (HWND button : {en2trButton, tr2enButton, pasteButton, scanButton}) {
      if (message.hwnd != button) continue;
      SendMessageW(button, BM_CLICK, 0, 0);
      return true;
    }
  }
  if (message.message != WM_SYSKEYDOWN) return false;
  int part = -1;
  if (message.wParam == VK_F10 && !keyDown(VK_SHIFT)) part = SKIN_PART_FILE_MENU;
  else if (message.lParam & (1 << 29)) part = menuPartOfKey(message.wParam);  // Alt held
  if (part < 0) return false;
  openSkinMenu(part, true);
  return true;
}
