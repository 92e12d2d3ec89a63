#include "window/mainWindow.h"

#include <commctrl.h>
#include <richedit.h>

#include <cstdio>

#include "PictureViewer.h"
#include "appGlobals.h"
#include "dictionary.h"
#include "errors.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "resource.h"
#include "window/skinGeometry.h"
#include "window/theme.h"

HWND pasteButton, scanButton;
HFONT displayFont;
HMENU fileMenu, helpMenu, trayMenu, contextMenu;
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

// Every control is a Unicode window: it shows and takes Turkish letters on any Windows.
HWND createChild(DWORD exStyle, const wchar_t* className, DWORD style, int x, int y, int width,
                 int height, const char* failure) {
  HWND control = CreateWindowExW(exStyle, className, L"", style, x, y, width, height, mainWindow,
                                 nullptr, appInstance, nullptr);
  if (!control) fatalError(failure);
  return control;
}

HBITMAP loadBitmap(int id, const char* failure) {
  HBITMAP bitmap = LoadBitmapW(appInstance, MAKEINTRESOURCEW(id));
  if (!bitmap) fatalError(failure);
  return bitmap;
}

HMENU loadMenu(int id, const char* failure) {
  HMENU menu = LoadMenuW(appInstance, MAKEINTRESOURCEW(id));
  if (!menu) fatalError(failure);
  return menu;
}

HMENU popupOf(HMENU menu, int position, const char* failure) {
  HMENU popup = GetSubMenu(menu, position);
  if (!popup) fatalError(failure);
  return popup;
}

void setFace(HWND button, HBITMAP bitmap) {
  SendMessageW(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
}

// The tool keeps the text pointer: the texts are constants.
void addTooltip(HWND button, const wchar_t* text) {
  HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                 WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, mainWindow, nullptr,
                                 appInstance, nullptr);
  if (!tooltip) fatalError("Could not create tooltip control");
  SetWindowPos(tooltip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  TOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = button;
  tool.uId = 0;
  GetClientRect(button, &tool.rect);
  tool.hinst = appInstance;
  tool.lpszText = const_cast<wchar_t*>(text);
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The skin's bitmaps, each drawn in the colours of both schemes.
enum SkinPart {
  SKIN_EN2TR, SKIN_EN2TR_OFF, SKIN_TR2EN, SKIN_TR2EN_OFF, SKIN_PASTE, SKIN_SEARCH, SKIN_FRAME,
  SKIN_CLOSE_HIGHLIGHT, SKIN_MINIMIZE_HIGHLIGHT, SKIN_PARTS
};

struct SkinResource {
  int id[SCHEME_COUNT];
  const char* name;  // the light one's; the dark one's adds "_DARK"
};

#define SKIN_RESOURCE(id) {{id, id##_DARK}, #id}
const SkinResource SKIN_RESOURCES[SKIN_PARTS] = {
    SKIN_RESOURCE(IDB_EN2TR), SKIN_RESOURCE(IDB_EN2TR_OFF), SKIN_RESOURCE(IDB_TR2EN),
    SKIN_RESOURCE(IDB_TR2EN_OFF), SKIN_RESOURCE(IDB_PASTE), SKIN_RESOURCE(IDB_SEARCH),
    SKIN_RESOURCE(IDB_FRAME), SKIN_RESOURCE(IDB_BUTCLOSEHL), SKIN_RESOURCE(IDB_BUTMINIMIZEHL),
};
#undef SKIN_RESOURCE

HBITMAP skins[SCHEME_COUNT][SKIN_PARTS];

void loadSkins() {
  for (int part = 0; part < SKIN_PARTS; ++part) {
    for (int scheme = 0; scheme < SCHEME_COUNT; ++scheme) {
      char failure[100];
      std::snprintf(failure, sizeof failure, "Could not load bitmap resource %s%s",
                    SKIN_RESOURCES[part].name, scheme == SCHEME_DARK ? "_DARK" : "");
      skins[scheme][part] = loadBitmap(SKIN_RESOURCES[part].id[scheme], failure);
    }
  }
}

// The current scheme's bitmaps become the ones the window and the direction draw.
void takeSkin() {
  const HBITMAP* skin = skins[currentScheme()];
  en2trBitmap = skin[SKIN_EN2TR];
  en2trOffBitmap = skin[SKIN_EN2TR_OFF];
  tr2enBitmap = skin[SKIN_TR2EN];
  tr2enOffBitmap = skin[SKIN_TR2EN_OFF];
  frameBitmap = skin[SKIN_FRAME];
  closeHighlightBitmap = skin[SKIN_CLOSE_HIGHLIGHT];
  minimizeHighlightBitmap = skin[SKIN_MINIMIZE_HIGHLIGHT];
}

const wchar_t EN2TR_TIP[] = L"İngilizceden Türkçeye";
const wchar_t TR2EN_TIP[] = L"Türkçeden İngilizceye";
const wchar_t PASTE_TIP[] = L"Panodan yapıştır";
const wchar_t SCAN_TIP[] = L"Başlık Tara";

}  // namespace

void createMainControls() {
  updateScheme();
  HGDIOBJ guiFont = GetStockObject(DEFAULT_GUI_FONT);

  searchBox = createChild(WS_EX_CLIENTEDGE, L"COMBOBOX",
                          WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL, 7, 68, 230, 231,
                          "Could not create edit control");
  SendMessageW(searchBox, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont), FALSE);

  if (!LoadLibraryW(L"Riched20.dll")) fatalError("Can not load Riched20.dll");
  entryDisplay = createChild(WS_EX_CLIENTEDGE, L"RichEdit20W",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 7,
                             88, 230, 189, "Could not create richedit control");
  displayFont = CreateFontW(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, TURKISH_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                            FF_SWISS | DEFAULT_PITCH, nullptr);
  SendMessageW(entryDisplay, WM_SETFONT, reinterpret_cast<WPARAM>(displayFont), FALSE);
  SendMessageW(entryDisplay, EM_SETBKGNDCOLOR, 0, colourRef(schemeColours().displayBack));
  SendMessageW(entryDisplay, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(5, 5));
  // Mouse messages reach the main window as EN_MSGFILTER (a click on a link too); no change or
  // selection events.
  SendMessageW(entryDisplay, EM_SETEVENTMASK, 0, ENM_MOUSEEVENTS);
  watchEntryLinks();

  headwordList = createChild(
      WS_EX_CLIENTEDGE, L"LISTBOX",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 237,
      46, 169, 231, "Could not create list control");
  SendMessageW(headwordList, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont), FALSE);

  const DWORD directionStyle = WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON | BS_BITMAP | BS_PUSHLIKE;
  en2trButton = createChild(0, L"BUTTON", directionStyle, 7, 46, 70, 22,
                            "Could not create button control");
  loadSkins();
  takeSkin();
  setFace(en2trButton, en2trBitmap);

  tr2enButton = createChild(0, L"BUTTON", directionStyle, 80, 46, 72, 22,
                            "Could not create button control");
  setFace(tr2enButton, tr2enBitmap);

  const DWORD pushStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP;
  pasteButton = createChild(0, L"BUTTON", pushStyle, 153, 46, 22, 22,
                            "Could not create button control");
  setFace(pasteButton, skins[currentScheme()][SKIN_PASTE]);

  scanButton = createChild(0, L"BUTTON", pushStyle, 182, 46, 53, 22,
                           "Could not create button control");
  setFace(scanButton, skins[currentScheme()][SKIN_SEARCH]);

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
}

void applyScheme() {
  takeSkin();
  bool english = currentDirection == DIRECTION_EN2TR;
  setFace(en2trButton, english ? en2trBitmap : en2trOffBitmap);
  setFace(tr2enButton, english ? tr2enOffBitmap : tr2enBitmap);
  setFace(pasteButton, skins[currentScheme()][SKIN_PASTE]);
  setFace(scanButton, skins[currentScheme()][SKIN_SEARCH]);
  SendMessageW(entryDisplay, EM_SETBKGNDCOLOR, 0, colourRef(schemeColours().displayBack));
  colourEntryDisplay(false);
  if (gPictureViewer.window()) followSchemeInTitleBar(gPictureViewer.window());
  RedrawWindow(mainWindow, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
