#include "lookup/dictionaryControls.h"

HWND searchBox, entryDisplay, headwordList;
HWND en2trButton, tr2enButton;
HMENU dictionaryMenu;
HBITMAP en2trBitmap, en2trOffBitmap, tr2enBitmap, tr2enOffBitmap;
