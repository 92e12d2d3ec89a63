// What a screen reader says of the main window's controls. The buttons show bitmaps and the
// search box, the list and the display have no label beside them, so each control answers a
// screen reader's request for its object with its name and role.
#pragma once

#include <windows.h>

// The controls in the order the Tab key walks them: the search box, the favourite star, the
// direction buttons, paste, scan, the headword list, the entry display.
constexpr int MAIN_CONTROL_COUNT = 8;
HWND mainControl(int index);

// Whether the keyboard focus is in the control (the search box's edit counts as the box).
bool holdsFocus(HWND control);

// Names the controls (the buttons' window texts among them), puts them in the tab order and
// makes them answer for themselves; once, after the controls are created.
void makeControlsAccessible();

// Tells a screen reader that the display shows the entry of headword (code page 1254; the
// typed word of an offer), without moving the keyboard focus.
void announceEntry(const char* headword);
