#include "window/mainWindow.h"

#include <commctrl.h>
#include <richedit.h>

#include <cstdio>
#include <cstring>

#include "PictureViewer.h"
#include "appGlobals.h"
#include "dictionary.h"
#include "errors.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "mywords/favouriteStar.h"
#include "resource.h"
#include "window/skinGeometry.h"
#include "window/skinScale.h"
#include "window/theme.h"
#include "window/windowDpi.h"

HWND pasteButton, scanButton;
HFONT displayFont;
HMENU fileMenu, helpMenu, trayMenu, contextMenu;
HBITMAP frameBitmap, closeHighlightBitmap, minimizeHighlightBitmap;

int mainWindowDpi = BASE_DPI;

RECT skinPixels(const SkinRect& area) { return pixelRect(area, mainWindowDpi); }

SkinPoint skinPointOf(int x, int y) {
  return {skinUnits(x, mainWindowDpi), skinUnits(y, mainWindowDpi)};
}

void applySkinRegion(HWND window) {
  SkinPoint scaled[SKIN_REGION_POINT_COUNT];
  scaledRegion(mainWindowDpi, scaled);
  POINT points[SKIN_REGION_POINT_COUNT];
  for (int i = 0; i < SKIN_REGION_POINT_COUNT; ++i) points[i] = {scaled[i].x, scaled[i].y};
  HRGN region = CreatePolygonRgn(points, SKIN_REGION_POINT_COUNT, WINDING);
  if (!region) fatalError("Can not create polygon window region");
  // The system owns the region from here on.
  if (!SetWindowRgn(window, region, TRUE)) fatalError("Can not set window region");
}

namespace {

// Every control is a Unicode window: it shows and takes Turkish letters on any Windows.
// Each takes its place and size from layOutControls.
HWND createChild(DWORD exStyle, const wchar_t* className, DWORD style, const char* failure) {
  HWND control = CreateWindowExW(exStyle, className, L"", style, 0, 0, 0, 0, mainWindow, nullptr,
                                 appInstance, nullptr);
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
  // The tool is the button itself, so it follows the button's size at any DPI.
  tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
  tool.hwnd = mainWindow;
  tool.uId = reinterpret_cast<UINT_PTR>(button);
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

// Each part's size in skin units, in the order of SkinPart.
const SIZE SKIN_PART_UNITS[SKIN_PARTS] = {{65, 16}, {65, 16}, {63, 16}, {63, 16}, {13, 16},
                                          {49, 17}, {412, 336}, {11, 11}, {11, 11}};

HBITMAP skins[SCHEME_COUNT][SKIN_PARTS];

void showSkinFaces();

// Art at dpi: the bitmap drawn at the nearest scale not below it (id100 at 100 %, else the scaled
// part), shrunk when the DPI lies between two scales.
HBITMAP loadArt(int id100, int part, int scheme, SIZE units, int dpi, const char* name) {
  int scaleIndex = artScaleIndexFor(dpi);
  int id = scaleIndex == 0 ? id100 : IDB_SKIN_SCALED + 100 * scaleIndex + 20 * scheme + part;
  // The 100 % art is named as it always was; a larger scale's with its scale.
  char failure[100];
  std::snprintf(failure, sizeof failure, "Could not load bitmap resource %s%s", name,
                scheme == SCHEME_DARK ? "_DARK" : "");
  if (scaleIndex > 0) {
    std::snprintf(failure + std::strlen(failure), sizeof failure - std::strlen(failure),
                  " at %d %%", ART_SCALES[scaleIndex]);
  }
  HBITMAP art = loadBitmap(id, failure);
  int width = scaledLength(units.cx, dpi), height = scaledLength(units.cy, dpi);
  SIZE drawn = bitmapSize(art);
  if (drawn.cx == width && drawn.cy == height) return art;
  HBITMAP resized = resizedBitmap(art, width, height);
  DeleteObject(art);
  if (!resized) fatalError(failure);
  return resized;
}

HBITMAP loadSkinPart(int part, int scheme, int dpi) {
  return loadArt(SKIN_RESOURCES[part].id[scheme], part, scheme, SKIN_PART_UNITS[part], dpi,
                 SKIN_RESOURCES[part].name);
}

// The picture viewer's zoom faces: the scaled art's pieces 9 and 10, 17 x 16 at 100 %.
void showZoomFaces(int dpi) {
  if (!gPictureViewer.window()) return;
  const SIZE units = {17, 16};
  gPictureViewer.setZoomFaces(loadArt(IDB_ZOOM11, 9, SCHEME_LIGHT, units, dpi, "IDB_ZOOM11"),
                              loadArt(IDB_ZOOMALL, 10, SCHEME_LIGHT, units, dpi, "IDB_ZOOMALL"));
}

// The skin of both schemes at dpi; the bitmaps of an earlier DPI go once nothing shows them.
void loadSkins(int dpi) {
  HBITMAP earlier[SCHEME_COUNT][SKIN_PARTS];
  for (int part = 0; part < SKIN_PARTS; ++part) {
    for (int scheme = 0; scheme < SCHEME_COUNT; ++scheme) {
      earlier[scheme][part] = skins[scheme][part];
      skins[scheme][part] = loadSkinPart(part, scheme, dpi);
    }
  }
  showSkinFaces();
  for (auto& scheme : earlier) {
    for (HBITMAP bitmap : scheme) {
      if (bitmap) DeleteObject(bitmap);
    }
  }
}

// The current scheme's bitmaps become the ones the window and the direction draw, and the
// buttons show them.
void showSkinFaces() {
  const HBITMAP* skin = skins[currentScheme()];
  en2trBitmap = skin[SKIN_EN2TR];
  en2trOffBitmap = skin[SKIN_EN2TR_OFF];
  tr2enBitmap = skin[SKIN_TR2EN];
  tr2enOffBitmap = skin[SKIN_TR2EN_OFF];
  frameBitmap = skin[SKIN_FRAME];
  closeHighlightBitmap = skin[SKIN_CLOSE_HIGHLIGHT];
  minimizeHighlightBitmap = skin[SKIN_MINIMIZE_HIGHLIGHT];
  bool english = currentDirection == DIRECTION_EN2TR;
  setFace(en2trButton, english ? en2trBitmap : en2trOffBitmap);
  setFace(tr2enButton, english ? tr2enOffBitmap : tr2enBitmap);
  setFace(pasteButton, skin[SKIN_PASTE]);
  setFace(scanButton, skin[SKIN_SEARCH]);
  if (favouriteStar) InvalidateRect(favouriteStar, nullptr, TRUE);
}

// The fonts at the window's DPI: the controls' is the system's dialog font, the display's a
// 14-pixel sans serif at 100 %. Those of an earlier DPI go once the controls have the new ones.
HFONT controlFont;

void makeFonts(int dpi) {
  HFONT earlierControlFont = controlFont, earlierDisplayFont = displayFont;
  LOGFONTW dialogFont = {};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof dialogFont, &dialogFont);
  // The stock font is made for the system's DPI.
  dialogFont.lfHeight = MulDiv(dialogFont.lfHeight, dpi, systemDpi());
  dialogFont.lfWidth = 0;
  controlFont = CreateFontIndirectW(&dialogFont);
  displayFont = CreateFontW(scaledLength(ENTRY_FONT_HEIGHT, dpi), 0, 0, 0, FW_NORMAL, FALSE,
                            FALSE, FALSE, TURKISH_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FF_SWISS | DEFAULT_PITCH,
                            nullptr);
  if (!controlFont || !displayFont) fatalError("Could not create the window's fonts");
  SendMessageW(searchBox, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), TRUE);
  SendMessageW(headwordList, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), TRUE);
  SendMessageW(entryDisplay, WM_SETFONT, reinterpret_cast<WPARAM>(displayFont), TRUE);
  if (earlierControlFont) DeleteObject(earlierControlFont);
  if (earlierDisplayFont) DeleteObject(earlierDisplayFont);
}

void place(HWND control, const SkinRect& area) {
  RECT pixels = skinPixels(area);
  MoveWindow(control, pixels.left, pixels.top, pixels.right - pixels.left,
             pixels.bottom - pixels.top, TRUE);
}

// Every child where the skin has it at the window's DPI.
void layOutControls() {
  place(en2trButton, EN2TR_BUTTON_AREA);
  place(tr2enButton, TR2EN_BUTTON_AREA);
  place(pasteButton, PASTE_BUTTON_AREA);
  place(scanButton, SCAN_BUTTON_AREA);
  place(searchBox, SEARCH_BOX_AREA);
  place(favouriteStar, FAVOURITE_STAR_AREA);
  place(entryDisplay, ENTRY_DISPLAY_AREA);
  place(headwordList, HEADWORD_LIST_AREA);
  int margin = scaledLength(ENTRY_DISPLAY_MARGIN, mainWindowDpi);
  SendMessageW(entryDisplay, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
               MAKELONG(margin, margin));
  // The rich text's point sizes are laid out at the system's DPI; a monitor of another DPI
  // zooms them.
  int system = systemDpi();
  if (mainWindowDpi == system) SendMessageW(entryDisplay, EM_SETZOOM, 0, 0);
  else SendMessageW(entryDisplay, EM_SETZOOM, mainWindowDpi, system);
}

// The window, its region, skin, fonts and controls at dpi; the window keeps its top-left corner.
void sizeMainWindow(int dpi) {
  mainWindowDpi = dpi;
  SetWindowPos(mainWindow, nullptr, 0, 0, scaledLength(MAIN_WINDOW_WIDTH, dpi),
               scaledLength(MAIN_WINDOW_HEIGHT, dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  applySkinRegion(mainWindow);
  loadSkins(dpi);
  showZoomFaces(dpi);
  makeFonts(dpi);
  layOutControls();
}

const wchar_t EN2TR_TIP[] = L"İngilizceden Türkçeye";
const wchar_t TR2EN_TIP[] = L"Türkçeden İngilizceye";
const wchar_t PASTE_TIP[] = L"Panodan yapıştır";
const wchar_t SCAN_TIP[] = L"Başlık Tara";
const wchar_t STAR_TIP[] = L"Sık kullanılanlara ekle / çıkar (Ctrl+D)";

}  // namespace

void createMainControls() {
  updateScheme();
  searchBox = createChild(WS_EX_CLIENTEDGE, L"COMBOBOX",
                          WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                          "Could not create edit control");

  if (!LoadLibraryW(L"Riched20.dll")) fatalError("Can not load Riched20.dll");
  entryDisplay = createChild(WS_EX_CLIENTEDGE, L"RichEdit20W",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
                             "Could not create richedit control");
  SendMessageW(entryDisplay, EM_SETBKGNDCOLOR, 0, colourRef(schemeColours().displayBack));
  // Mouse messages reach the main window as EN_MSGFILTER (a click on a link too); no change or
  // selection events.
  SendMessageW(entryDisplay, EM_SETEVENTMASK, 0, ENM_MOUSEEVENTS);
  watchEntryLinks();

  headwordList = createChild(
      WS_EX_CLIENTEDGE, L"LISTBOX",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
      "Could not create list control");

  const DWORD directionStyle = WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON | BS_BITMAP | BS_PUSHLIKE;
  en2trButton = createChild(0, L"BUTTON", directionStyle, "Could not create button control");
  tr2enButton = createChild(0, L"BUTTON", directionStyle, "Could not create button control");
  const DWORD pushStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP;
  pasteButton = createChild(0, L"BUTTON", pushStyle, "Could not create button control");
  scanButton = createChild(0, L"BUTTON", pushStyle, "Could not create button control");
  createFavouriteStar();
  sizeMainWindow(dpiOfWindow(mainWindow));

  INITCOMMONCONTROLSEX commonControls = {sizeof commonControls, 0xFF};
  InitCommonControlsEx(&commonControls);
  addTooltip(en2trButton, EN2TR_TIP);
  addTooltip(tr2enButton, TR2EN_TIP);
  addTooltip(pasteButton, PASTE_TIP);
  addTooltip(scanButton, SCAN_TIP);
  addTooltip(favouriteStar, STAR_TIP);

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
  showSkinFaces();
  SendMessageW(entryDisplay, EM_SETBKGNDCOLOR, 0, colourRef(schemeColours().displayBack));
  colourEntryDisplay(false);
  if (gPictureViewer.window()) followSchemeInTitleBar(gPictureViewer.window());
  RedrawWindow(mainWindow, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void followDpi(int dpi, const RECT* suggested) {
  if (dpi <= 0) return;
  sizeMainWindow(dpi);
  if (suggested) {
    SetWindowPos(mainWindow, nullptr, suggested->left, suggested->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  gPictureViewer.placeBesideOwner();
  RedrawWindow(mainWindow, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void fitPictureViewerToDpi() { showZoomFaces(mainWindowDpi); }
