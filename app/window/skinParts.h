// The parts of the skin that are drawn on its bitmap and act like controls: the window buttons,
// the menu titles and the links. Screen readers and the keyboard reach them through this list,
// in reading order. No platform calls.
#pragma once

#include "window/skinGeometry.h"

enum SkinPartKind { SKIN_PART_BUTTON, SKIN_PART_MENU, SKIN_PART_LINK };

struct SkinPart {
  SkinPartKind kind;
  SkinRect area;  // client coordinates of the main window
  int hotArea;    // the hot area a click on the part hits; -1 for the links
};

// Reading order: the title bar's buttons, the menu strip and its link tab, the banner, the logo.
constexpr int SKIN_PART_MINIMIZE = 0, SKIN_PART_CLOSE = 1, SKIN_PART_FILE_MENU = 2,
              SKIN_PART_DICTIONARY_MENU = 3, SKIN_PART_HELP_MENU = 4, SKIN_PART_LINK_TAB = 5,
              SKIN_PART_BANNER = 6, SKIN_PART_LOGO = 7, SKIN_PART_COUNT = 8;
extern const SkinPart skinParts[SKIN_PART_COUNT];

// The part that holds a point of the client area (strictly inside, as a click finds it), or -1.
int skinPartAt(int x, int y);

// The part of a menu title given by its position in the main menu (0 file, 1 dictionary,
// 2 help), or -1.
int skinPartOfMenu(int menuPosition);

// Where a popup menu opened from the keyboard stands: below the left end of its title.
SkinPoint menuAnchor(int part);

// The accelerator letter of a menu text ("&Dosya" -> 'D'), "&&" being a plain ampersand; 0
// when the text has none. Letters a-z come back in capitals, as the keyboard names its keys.
wchar_t menuMnemonic(const wchar_t* text);
