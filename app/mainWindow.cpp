#include "mainWindow.h"

#include <commctrl.h>
#include <richedit.h>

#include "appGlobals.h"
#include "errors.h"
#include "resource.h"
#include "skinGeometry.h"

HWND searchBox, entryDisplay, headwordList;
HWND en2trButton, tr2enButton, pasteButton, scanButton;
HFONT displayFont;
HMENU fileMenu, dictionaryMenu, helpMenu, trayMenu, contextMenu;
HBITMAP en2trBitmap, en2trOffBitmap, tr2enBitmap, tr2enOffBitmap;
HBITMAP frameBitmap, closeHighlightBitmap, minimizeHighlightBitmap;

void applySkinRegion(HWND window) {
  POINT points[SKIN_REGION_POINT_COUNT];
  for (int i = 0; i < SKIN_REGION_POINT_COUNT; ++i) {
    points[i].x = skinRegionPoints[i].x;
    points[i].y = skinRegionPoints[i].y;
  }
  HRGN region = CreatePolygonRgn(points, SKIN_REGION_POINT_COUNT, WINDING);
  if (!region) fatalError("Can not create polygon window region");
  // The system owns the region from here on.
  if (!SetWindowRgn(window, region, TRUE)) fatalError("Can not set window region");
}

namespace {

HWND createChild(DWORD exStyle, const char* className, DWORD style, int x, int y, int width,
                 int height, const char* failure) {
  HWND control = CreateWindowExA(exStyle, className, "", style, x, y, width, height, mainWindow,
                                 nullptr, appInstance, nullptr);
  if (!control) fatalError(failure);
  return control;
}

HBITMAP loadBitmap(int id, const char* failure) {
  HBITMAP bitmap = LoadBitmapA(appInstance, MAKEINTRESOURCEA(id));
  if (!bitmap) fatalError(failure);
  return bitmap;
}

HMENU loadMenu(int id, const char* failure) {
  HMENU menu = LoadMenuA(appInstance, MAKEINTRESOURCEA(id));
  if (!menu) fatalError(failure);
  return menu;
}

HMENU popupOf(HMENU menu, int position, const char* failure) {
  HMENU popup = GetSubMenu(menu, position);
  if (!popup) fatalError(failure);
  return popup;
}

void setFace(HWND button, HBITMAP bitmap) {
  SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
}

// The tool keeps the text pointer: the texts are constants.
void addTooltip(HWND button, const char* text) {
  HWND tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                 WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, mainWindow, nullptr,
                                 appInstance, nullptr);
  if (!tooltip) fatalError("Could not create tooltip control");
  SetWindowPos(tooltip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = button;
  tool.uId = 0;
  GetClientRect(button, &tool.rect);
  tool.hinst = appInstance;
  tool.lpszText = const_cast<char*>(text);
  SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

const char EN2TR_TIP[] = "İngilizceden Türkçeye";
const char TR2EN_TIP[] = "Türkçeden İngilizceye";
const char PASTE_TIP[] = "Panodan yapıştır";
const char SCAN_TIP[] = "Başlık Tara";

}  // namespace

void createMainControls() {
  HGDIOBJ guiFont = GetStockObject(DEFAULT_GUI_FONT);

  searchBox = createChild(WS_EX_CLIENTEDGE, "COMBOBOX",
                          WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL, 7, 68, 230, 231,
                          "Could not create edit control");
  SendMessageA(searchBox, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont), FALSE);

  if (!LoadLibraryA("Riched20.dll")) fatalError("Can not load Riched20.dll");
  entryDisplay = createChild(WS_EX_CLIENTEDGE, "RichEdit20A",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 7,
                             88, 230, 189, "Could not create richedit control");
  displayFont = CreateFontA(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, TURKISH_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                            FF_SWISS | DEFAULT_PITCH, nullptr);
  SendMessageA(entryDisplay, WM_SETFONT, reinterpret_cast<WPARAM>(displayFont), FALSE);
  SendMessageA(entryDisplay, EM_SETBKGNDCOLOR, 0, GetSysColor(COLOR_BTNFACE));
  SendMessageA(entryDisplay, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(5, 5));
  // Mouse messages reach the main window as EN_MSGFILTER; no change or selection events.
  SendMessageA(entryDisplay, EM_SETEVENTMASK, 0, ENM_MOUSEEVENTS);

  headwordList = createChild(
      WS_EX_CLIENTEDGE, "LISTBOX",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 237,
      46, 169, 231, "Could not create list control");
  SendMessageA(headwordList, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont), FALSE);

  const DWORD directionStyle = WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON | BS_BITMAP | BS_PUSHLIKE;
  en2trButton = createChild(0, "BUTTON", directionStyle, 7, 46, 70, 22,
                            "Could not create button control");
  en2trBitmap = loadBitmap(IDB_EN2TR, "Could not load bitmap resource IDB_EN2TR");
  en2trOffBitmap = loadBitmap(IDB_EN2TR_OFF, "Could not load bitmap resource IDB_EN2TR_OFF");
  setFace(en2trButton, en2trBitmap);

  tr2enButton = createChild(0, "BUTTON", directionStyle, 80, 46, 72, 22,
                            "Could not create button control");
  tr2enBitmap = loadBitmap(IDB_TR2EN, "Could not load bitmap resource IDB_TR2EN");
  tr2enOffBitmap = loadBitmap(IDB_TR2EN_OFF, "Could not load bitmap resource IDB_TR2EN_OFF");
  setFace(tr2enButton, tr2enBitmap);

  const DWORD pushStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP;
  pasteButton = createChild(0, "BUTTON", pushStyle, 153, 46, 22, 22,
                            "Could not create button control");
  setFace(pasteButton, loadBitmap(IDB_PASTE, "Could not load bitmap resource IDB_PASTE"));

  scanButton = createChild(0, "BUTTON", pushStyle, 182, 46, 53, 22,
                           "Could not create button control");
  setFace(scanButton, loadBitmap(IDB_SEARCH, "Could not load bitmap resource IDB_SEARCH"));

  INITCOMMONCONTROLSEX commonControls = {sizeof commonControls, 0xFF};
  InitCommonControlsEx(&commonControls);
  addTooltip(en2trButton, EN2TR_TIP);
  addTooltip(tr2enButton, TR2EN_TIP);
  addTooltip(pasteButton, PASTE_TIP);
  addTooltip(scanButton, SCAN_TIP);

  HMENU mainMenu = loadMenu(IDR_MAINMENU, "Could not load menu resource IDR_MAINMENU");
  fileMenu = popupOf(mainMenu, 0, "Could not get sub menu of IDR_MAINMENU");
  dictionaryMenu = popupOf(mainMenu, 1, "Could not get sub menu of IDR_MAINMENU");
  helpMenu = popupOf(mainMenu, 2, "Could not get sub menu of IDR_MAINMENU");
  trayMenu = popupOf(loadMenu(IDR_TRAYMENU, "Could not load menu resource IDR_TRAYMENU"), 0,
                     "Could not get sub menu of IDR_TRAYMENU");
  contextMenu = popupOf(loadMenu(IDR_CONTEXTMENU, "Could not load menu resource IDR_CONTEXTMENU"),
                        0, "Could not get sub menu of IDR_CONTEXTMENU");

  frameBitmap = loadBitmap(IDB_FRAME, "Could not load bitmap resource IDB_FRAME");
  closeHighlightBitmap = loadBitmap(IDB_BUTCLOSEHL, "Could not load bitmap resource IDB_BUTCLOSEHL");
  minimizeHighlightBitmap =
      loadBitmap(IDB_BUTMINIMIZEHL, "Could not load bitmap resource IDB_BUTMINIMIZEHL");
}
