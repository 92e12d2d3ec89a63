// What a user does in a long session of the real lugatix.exe, done from another process. Each
// action waits for the state it leads to (the box's new text, the list landed, the entry and its
// picture shown, a dialog open or gone, the banner strip changed), never for a fixed time, and
// is false, with the reason in Session::failure, when that state does not come.
#pragma once

#include <windows.h>

#include <string>

#include "childProcess.h"
#include "uiProbe.h"

struct Session {
  Child program;
  MainWindowProbe probe;
  HWND searchEdit = nullptr;  // the edit inside the search box
  bool english = true;        // the direction shown
  bool systemInput = true;    // keys through SendInput rather than WM_CHAR to the edit
  std::string failure;
};

// Starts lugatix.exe from folder with plain settings and waits for its window.
bool startSession(const std::string& folder, bool systemInput, Session& session);
// Closes the program through its menu command; its exit code, or STILL_ACTIVE.
DWORD endSession(Session& session);

// Types the first letters of a word (code page 1254) one by one, checks that the list landed
// on the word when it was typed whole, and erases them with Backspace, one keystroke each;
// keys counts them.
bool typeAndErase(Session& session, const std::string& word, size_t letters, long& keys);
// A click on the other direction's button.
bool switchDirection(Session& session);
// An English entry looked up from outside, as the browser's menu or a second start hands it
// over (WM_COPYDATA "EN<word>"); the viewer shows its picture or goes.
bool showEnglishEntry(Session& session, const std::string& word, bool hasPicture);
// The scan of text in the current direction, through the scan button or the menu command;
// waits for the dialog with its results listed, then closes it.
bool scanAndClose(Session& session, const std::string& text, bool throughButton);
// The settings dialog, opened from the menu and closed with OK or Cancel.
bool openAndCloseSettings(Session& session, bool ok);
// Waits for the banner strip to change rotations times.
bool watchBannerRotations(Session& session, int rotations);
