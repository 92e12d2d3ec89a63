#include "window/mainWndProc.h"

#include <richedit.h>
#include <shellapi.h>
#include <windowsx.h>

#include <cstring>
#include <string>

#include "Banner.h"
#include "PictureViewer.h"
#include "appGlobals.h"
#include "dictionary.h"
#include "handover/clipboardLookup.h"
#include "handover/copiedText.h"
#include "handover/secondStart.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "lookup/inflectedLookup.h"
#include "lookup/scanDialog.h"
#include "lookup/scanIndexCache.h"
#include "mywords/favouriteStar.h"
#include "mywords/myWords.h"
#include "mywords/myWordsWindow.h"
#include "resource.h"
#include "textCodePage.h"
#include "trimBlanks.h"
#include "window/dialogs.h"
#include "window/links.h"
#include "window/mainWindow.h"
#include "window/settings.h"
#include "window/skinAccessible.h"
#include "window/skinKeyboard.h"
#include "window/theme.h"
#include "window/tray.h"
#include "window/windowDpi.h"

HCURSOR linkCursor = nullptr;

namespace {

constexpr int SELECTION_READ_LIMIT = 4096;  // characters of a long selection read at most

int hoverArea = -1;
bool draggingWindow = false;
SkinPoint dragOrigin = {0, 0};
SkinPoint windowPos = {0, 0};


void openPopup(HMENU menu, UINT alignment, POINT at) {
  TrackPopupMenu(menu, alignment, at.x, at.y, 0, mainWindow, nullptr);
}

void lookUpSelection(int direction) {
  CHARRANGE selection = {0, 0};
  SendMessageW(entryDisplay, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  // A selection may be as long as the entry; its first characters are all that is used.
  if (selection.cpMax - selection.cpMin > SELECTION_READ_LIMIT) {
    selection.cpMax = selection.cpMin + SELECTION_READ_LIMIT;
  }
  wchar_t selected[SELECTION_READ_LIMIT + 1] = L"";
  TEXTRANGEW range = {selection, selected};
  SendMessageW(entryDisplay, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
  selected[SELECTION_READ_LIMIT] = L'\0';
  char text[SELECTION_READ_LIMIT + 1];
  cp1254FromWide(selected, text, sizeof text);
  trimBlanks(text);
  // The search box holds one line: a selection running into the next paragraph is looked up
  // by its first line.
  text[std::strcspn(text, "\r\n")] = '\0';
  trimBlanks(text);
  if (!text[0]) return;
  text[std::strlen(text) > LOOKUP_TEXT_LIMIT ? LOOKUP_TEXT_LIMIT : std::strlen(text)] = '\0';
  setDirection(direction);
  lookUpWord(text);
}

// x, y: client pixels.
void handleSkinClick(int clientX, int clientY) {
  SkinPoint units = skinPointOf(clientX, clientY);
  int x = units.x, y = units.y;
  int area = hitTestSkin(x, y);
  POINT cursor;
  GetCursorPos(&cursor);
  switch (area) {
    case HOT_MINIMIZE: SendMessageW(mainWindow, WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    case HOT_CLOSE: SendMessageW(mainWindow, WM_CLOSE, 0, 0); break;
    case HOT_FILE_MENU: openPopup(fileMenu, TPM_LEFTALIGN | TPM_TOPALIGN, cursor); break;
    case HOT_DICTIONARY_MENU: openPopup(dictionaryMenu, TPM_LEFTALIGN | TPM_TOPALIGN, cursor); break;
    case HOT_HELP_MENU: openPopup(helpMenu, TPM_LEFTALIGN | TPM_TOPALIGN, cursor); break;
    default: break;
  }
  if (strictlyInside(BANNER_FRAME, x, y) && gBanner.currentUrl()) openLink(gBanner.currentUrl());
  if (strictlyInside(LOGO_AREA, x, y)) openLink(SPONSOR_URL);
  if (strictlyInside(LINK_TAB, x, y)) openLink(PUBLISHER_BOOKS_URL);
}

void hideToTray() {
  // Hiding deactivates the window, and that WM_ACTIVATE shows the viewer: hide it after.
  ShowWindow(mainWindow, SW_HIDE);
  gPictureViewer.setVisible(false);
}

// A bitmap over an area of the skin: as it is when the sizes agree, else shrunk or stretched
// with halftone (the banners are drawn at 100 % only).
void drawOver(HDC target, HDC source, HBITMAP bitmap, const SkinRect& area) {
  RECT to = skinPixels(area);
  SIZE size = bitmapSize(bitmap);
  int width = to.right - to.left, height = to.bottom - to.top;
  HGDIOBJ original = SelectObject(source, bitmap);
  if (size.cx == width && size.cy == height) {
    BitBlt(target, to.left, to.top, width, height, source, 0, 0, SRCCOPY);
  } else {
    int mode = SetStretchBltMode(target, HALFTONE);
    SetBrushOrgEx(target, 0, 0, nullptr);
    StretchBlt(target, to.left, to.top, width, height, source, 0, 0, size.cx, size.cy, SRCCOPY);
    SetStretchBltMode(target, mode);
  }
  SelectObject(source, original);
}

void msgPaint(HWND window) {
  if (!GetUpdateRect(window, nullptr, FALSE)) return;
  PAINTSTRUCT paint;
  HDC target = BeginPaint(window, &paint);
  HDC source = CreateCompatibleDC(target);
  drawOver(target, source, frameBitmap, SkinRect{0, 0, MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT});
  if (hoverArea == HOT_MINIMIZE || hoverArea == HOT_CLOSE) {
    drawOver(target, source,
             hoverArea == HOT_MINIMIZE ? minimizeHighlightBitmap : closeHighlightBitmap,
             skinHotAreas[hoverArea]);
  }
  if (gBanner.hasBanners()) drawOver(target, source, gBanner.currentBitmap(), BANNER_FRAME);
  DeleteDC(source);
  EndPaint(window, &paint);
}

bool msgSetCursor(HWND window) {
  POINT cursor;
  RECT frame;
  if (!GetCursorPos(&cursor) || !GetWindowRect(window, &frame)) return false;
  SkinPoint units = skinPointOf(cursor.x - frame.left, cursor.y - frame.top);
  if (!inLinkArea(units.x, units.y)) return false;
  SetCursor(linkCursor);
  return true;
}

void msgNotify(const NMHDR* header) {
  if (header->hwndFrom != entryDisplay) return;
  if (header->code != EN_MSGFILTER) return;
  const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(header);
  if (filter->msg != WM_LBUTTONUP) return;
  CHARRANGE selection = {0, 0};
  SendMessageW(entryDisplay, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  if (selection.cpMin == selection.cpMax) {
    // A click, not a selection: on a link it opens the link's entry once the display is done
    // with the click.
    POINT at = {GET_X_LPARAM(filter->lParam), GET_Y_LPARAM(filter->lParam)};
    int link = entryLinkAtPoint(at);
    if (link >= 0) PostMessageW(mainWindow, WM_OPEN_ENTRY_LINK, WPARAM(link), 0);
    return;
  }
  POINT cursor;
  GetCursorPos(&cursor);
  openPopup(contextMenu, TPM_LEFTALIGN | TPM_TOPALIGN, cursor);
}

void runCommand(int command) {
  switch (command) {
    case IDM_ABOUT: showAboutDialog(); break;
    case IDM_EXIT: DestroyWindow(mainWindow); break;
    case IDM_EN2TR: setDirection(DIRECTION_EN2TR); break;
    case IDM_TR2EN: setDirection(DIRECTION_TR2EN); break;
    case IDM_SETTINGS: showSettingsDialog(); break;
    case IDM_LOOKUP_EN2TR: lookUpSelection(DIRECTION_EN2TR); break;
    case IDM_LOOKUP_TR2EN: lookUpSelection(DIRECTION_TR2EN); break;
    case IDM_SCAN: openScanDialog(); break;
    case IDM_PASTE: pasteFromClipboard(); break;
    case IDM_USAGE_GUIDE: showUsageGuide(); break;
    case IDM_CONTRIBUTE: openContributionMail(); break;
    default: break;
  }
}

void msgCommand(WPARAM wParam, LPARAM lParam) {
  int command = LOWORD(wParam);
  int code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  if (code == 0 || (code == 1 && !control)) {  // menus, button clicks, accelerators
    if (command >= IDM_ABOUT && command <= IDM_CONTRIBUTE) runCommand(command);
    if (command == IDM_FAVOURITE || (control && control == favouriteStar)) toggleShownFavourite();
    if (command == IDM_MY_WORDS) openMyWordsWindow();
    if (control == en2trButton) setDirection(DIRECTION_EN2TR);
    else if (control == tr2enButton) setDirection(DIRECTION_TR2EN);
    else if (control == pasteButton) pasteFromClipboard();
    else if (control == scanButton) openScanDialog();
    // A click gives the button the focus; the user goes on typing in the search box.
    if (control == en2trButton || control == tr2enButton || control == pasteButton ||
        control == scanButton || (control && control == favouriteStar)) {
      SetFocus(searchBox);
    }
    return;
  }
  if (control == headwordList) {
    if (code == LBN_SELCHANGE) {
      showSelectedEntry();
      recordShownLookUp();  // the user chose the row
    } else if (code == LBN_DBLCLK) {
      recenterOnSelection();
    }
  } else if (control == searchBox) {
    if (code == CBN_EDITCHANGE) {
      lookUpSearchText();
    } else if (code == CBN_SELENDOK) {
      LRESULT item = SendMessageW(searchBox, CB_GETCURSEL, 0, 0);
      if (item == CB_ERR) return;
      LRESULT length = SendMessageW(searchBox, CB_GETLBTEXTLEN, item, 0);
      static wchar_t text[5000];
      if (length == CB_ERR || length >= LRESULT(sizeof text / sizeof text[0])) return;
      SendMessageW(searchBox, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
      lookUpText(cp1254FromWide(text).c_str());
      recordShownLookUp();
    }
  }
}

void msgMouseMove(HWND window, LPARAM lParam) {
  POINT client = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  if (draggingWindow) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    windowPos = dragWindowPos(windowPos, dragOrigin, {screen.x, screen.y});
    SetWindowPos(window, nullptr, windowPos.x, windowPos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    gPictureViewer.placeBesideOwner();
    dragOrigin = {screen.x, screen.y};
  }
  SkinPoint units = skinPointOf(client.x, client.y);
  int area = hitTestSkin(units.x, units.y);
  if (area != hoverArea) {
    hoverArea = area;
    RECT minimize = skinPixels(skinHotAreas[HOT_MINIMIZE]);
    RECT close = skinPixels(skinHotAreas[HOT_CLOSE]);
    InvalidateRect(window, &minimize, FALSE);
    InvalidateRect(window, &close, FALSE);
    UpdateWindow(window);
  }
}

// The control that had the keyboard when the window was last left. The window takes the focus
// back there when it is active again (after a dialog, from the notification area), so the user
// types on where he was; the search box when nothing was kept.
HWND focusOnReturn = nullptr;

void msgActivate(HWND window, WPARAM wParam) {
  gPictureViewer.setVisible(true);
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) focusOnReturn = focus;
  } else if (!HIWORD(wParam)) {  // not while minimized
    SetFocus(focusOnReturn && IsChild(window, focusOnReturn) ? focusOnReturn : searchBox);
  }
}

void msgTrayNotify(LPARAM lParam) {
  if (lParam != WM_LBUTTONUP && lParam != WM_LBUTTONDBLCLK && lParam != WM_RBUTTONUP) return;
  // The menu closes properly only when its owner is the foreground window.
  SetForegroundWindow(mainWindow);
  ShowWindow(mainWindow, SW_SHOWNORMAL);
  if (lParam != WM_LBUTTONUP) {
    POINT cursor;
    GetCursorPos(&cursor);
    openPopup(trayMenu, TPM_RIGHTALIGN | TPM_BOTTOMALIGN, cursor);
  }
}

}  // namespace

void setDragStart(SkinPoint position) { windowPos = position; }

LRESULT CALLBACK mainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      stopMyWords();  // what the user kept is on disk before the program goes
      if (useSystemTray) removeTrayIcon();
      saveWindowPos(window);
      PostQuitMessage(0);
      return 0;
    case WM_ACTIVATE:
      msgActivate(window, wParam);
      return 0;
    case WM_PAINT:
      msgPaint(window);
      break;
    case WM_CLOSE:
      if (useSystemTray) {
        hideToTray();
        return 0;
      }
      break;
    case WM_SETCURSOR:
      if (msgSetCursor(window)) return TRUE;
      break;
    case WM_COPYDATA:
      msgCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
      return 0;
    case WM_CLIPBOARD_UPDATE:
      msgClipboardUpdate();
      return 0;
    case WM_STEMMERS_LOADED:
      acceptLoadedStemmers(lParam);
      return 0;
    case WM_OPEN_ENTRY_LINK:
      openEntryLink(int(wParam));
      recordShownLookUp();
      return 0;
    case WM_WORD_WRITTEN:
      finishWordWritten(lParam);
      return 0;
    case WM_DRAWITEM:
      if (reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem == favouriteStar) {
        drawFavouriteStar(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam),
                          !shownHeadword().empty(), shownIsFavourite());
        return TRUE;
      }
      break;
    case WM_SCAN_INDEX_BUILT:
      acceptBuiltScanIndex(lParam);
      return 0;
    case WM_GETOBJECT:
      if (LRESULT object = answerSkinObjectRequest(window, wParam, lParam)) return object;
      break;
    case WM_SKIN_PART_ACTION:
      doSkinPartAction(int(wParam));
      return 0;
    case WM_NOTIFY:
      msgNotify(reinterpret_cast<const NMHDR*>(lParam));
      return 0;
    case WM_COMMAND:
      msgCommand(wParam, lParam);
      return 0;
    case WM_SYSCOMMAND:
      if (useSystemTray && (wParam & 0xFFF0) == SC_MINIMIZE) {
        hideToTray();
        return 0;
      }
      break;
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
      // The headword list, and the search box's edit and history (the combo box passes its
      // children's on).
      if (HBRUSH brush = colourField(reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_DPICHANGED:
      // Moved to a monitor of another DPI, or its scale changed.
      followDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SETTINGCHANGE:
      // Windows' apps turned light or dark.
      if (isColourSettingChange(lParam) && updateScheme()) applyScheme();
      break;
    case WM_TIMER:
      if (gBanner.tick()) {
        RECT banner = skinPixels(BANNER_FRAME);
        InvalidateRect(window, &banner, TRUE);
        UpdateWindow(window);
      }
      return 0;
    case WM_MOUSEMOVE:
      msgMouseMove(window, lParam);
      break;
    case WM_LBUTTONDOWN: {
      // The drag starts where the window stands now, also when something else moved it.
      RECT frame;
      if (GetWindowRect(window, &frame)) windowPos = {frame.left, frame.top};
      SetCapture(window);
      POINT press = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      ClientToScreen(window, &press);
      dragOrigin = {press.x, press.y};
      draggingWindow = true;
      break;
    }
    case WM_LBUTTONUP:
      ReleaseCapture();
      draggingWindow = false;
      handleSkinClick(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      break;
    default:
      if (message == WM_TRAYNOTIFY) {
        msgTrayNotify(lParam);
        return 0;
      }
      // The shell restarted: its new taskbar knows no icon yet.
      if (message == taskbarCreatedMessage() && useSystemTray) {
        addTrayIcon();
        return 0;
      }
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
