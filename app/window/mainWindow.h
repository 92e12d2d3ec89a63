// The skinned main window's children, menus and skin bitmaps, created once at start-up. Those
// that show the dictionary are the look-up's (lookup/dictionaryControls.h); the rest are here.
#pragma once

#include <windows.h>

#include "window/skinGeometry.h"

extern HWND pasteButton, scanButton;
extern HFONT displayFont;
extern HMENU fileMenu, helpMenu, trayMenu, contextMenu;
extern HBITMAP frameBitmap, closeHighlightBitmap, minimizeHighlightBitmap;

// The DPI the window is laid out for: its monitor's.
extern int mainWindowDpi;

// An area of the skin in the window's pixels, and a point of its client area in skin units.
RECT skinPixels(const SkinRect& area);
SkinPoint skinPointOf(int x, int y);

// Cuts the window's corners with the skin's polygon region.
void applySkinRegion(HWND window);

// Creates the controls, tooltips, menus and skin bitmaps of both schemes (the current one shown),
// all at the DPI of the window's monitor; any failure ends the process.
void createMainControls();
// Shows the current scheme (theme.h): the skin's bitmaps, the fields, the display and the entry
// it holds, the picture viewer's title bar; everything is drawn again.
void applyScheme();

// The window moved to a monitor of another DPI (WM_DPICHANGED): its size, skin, fonts and
// controls follow, and its top-left corner goes where Windows suggests.
void followDpi(int dpi, const RECT* suggested);

// The picture viewer, once made, takes the zoom faces of the window's DPI.
void fitPictureViewerToDpi();
