// The skinned main window's children, menus and skin bitmaps, created once at start-up.
#pragma once

#include <windows.h>

extern HWND searchBox;      // drop-down combo box: the typed text and its history
extern HWND entryDisplay;   // read-only rich edit showing the entry
extern HWND headwordList;   // list box of up to 100 headwords
extern HWND en2trButton, tr2enButton, pasteButton, scanButton;
extern HFONT displayFont;
extern HMENU fileMenu, dictionaryMenu, helpMenu, trayMenu, contextMenu;
extern HBITMAP en2trBitmap, en2trOffBitmap, tr2enBitmap, tr2enOffBitmap;
extern HBITMAP frameBitmap, closeHighlightBitmap, minimizeHighlightBitmap;

// Cuts the window's corners with the skin's polygon region.
void applySkinRegion(HWND window);

// Creates the controls, tooltips, menus and skin bitmaps; any failure ends the process.
void createMainControls();
