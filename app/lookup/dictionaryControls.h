// The main window's controls that show the dictionary: the search box, the headword list, the
// entry display, and the buttons and menu of the direction. The main window creates them; the
// look-up fills and reads them.
#pragma once

#include <windows.h>

extern HWND searchBox;      // drop-down combo box: the typed text and its history
extern HWND entryDisplay;   // read-only rich edit showing the entry
extern HWND headwordList;   // list box of up to 100 headwords
extern HWND en2trButton, tr2enButton;
extern HMENU dictionaryMenu;  // the two directions, the current one checked
extern HBITMAP en2trBitmap, en2trOffBitmap, tr2enBitmap, tr2enOffBitmap;
