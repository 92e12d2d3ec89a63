// Look-up of the clipboard's text: the paste button, and from any program a word copied twice in
// quick succession (Ctrl+C, Ctrl+C), for which the main window comes forward with it looked up.
// The main window listens to the clipboard.
#pragma once

#include <windows.h>

// WM_CLIPBOARDUPDATE, sent to a clipboard listener on Windows Vista and later (the program's
// headers name Windows XP, where the listener is missing and the look-up stays off).
constexpr UINT WM_CLIPBOARD_UPDATE = 0x031D;

// Makes the main window a clipboard listener; logs when the system cannot.
void startClipboardLookup();
void stopClipboardLookup();

// A new clipboard content: the second copy of a word within 600 ms is looked up, in the direction
// that has it, and the window brought forward; anything else is left alone.
void msgClipboardUpdate();

// The paste button and menu item: the clipboard's text looked up as a word handed over.
void pasteFromClipboard();
