// The skinned main window's children, menus and skin bitmaps, created once at start-up. Those
// that show the dictionary are the look-up's (lookup/dictionaryControls.h); the rest are here.
#pragma once

#include <windows.h>

extern HWND pasteButton, scanButton;
extern HFONT displayFont;
extern HMENU fileMenu, helpMenu, trayMenu, contextMenu;
extern HBITMAP frameBitmap, closeHighlightBitmap, minimizeHighlightBitmap;

// Cuts the window's corners with the skin's polygon region.
void applySkinRegion(HWND window);

// Creates the controls, tooltips, menus and skin bitmaps of both schemes (the current one shown);
// any failure ends the process.
void createMainControls();
// Shows the current scheme (theme.h): the skin's bitmaps, the fields, the display and the entry
// it holds, the picture viewer's title bar; everything is drawn again.
void applyScheme();
