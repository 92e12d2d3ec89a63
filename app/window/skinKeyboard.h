// The skinned window from the keyboard: its drawn menus open with their letters (Alt+D...) and
// F10, Left and Right move between them, Tab and Shift+Tab walk the controls, Enter presses a
// focused button, and the drawn parts act on a screen reader's request as on a click.
#pragma once

#include <windows.h>

// Posted by a screen reader's default action on a drawn part (wParam: its index in skinParts):
// the part acts once the reader's call has returned, as a menu runs a loop of its own.
UINT const WM_SKIN_PART_ACTION = WM_APP + 7;

// The title of a drawn menu (0 file, 1 dictionary, 2 help) as the menu resource spells it, its
// accelerator marked with '&'.
const wchar_t* skinMenuTitle(int menuPosition);

// Opens the drawn menu of a part below its title, its first item chosen when the keyboard
// opened it; Left and Right in it go on to the neighbouring title's menu.
void openSkinMenu(int part, bool fromKeyboard);

// What a click on the part does; for a screen reader's default action.
void doSkinPartAction(int part);

// Handles a key of the message loop that moves through the window or opens a menu; true when
// the key was used and must not be dispatched.
bool handleNavigationKey(const MSG& message);
