// Reading and driving the running lugatix.exe from another process, as a user would: its
// windows are found by class and place, their texts read with W messages (Wine hands them
// across processes as UTF-16), and keys and clicks go through the system's input.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "childProcess.h"

struct MainWindowProbe {
  HWND main = nullptr;
  HWND searchBox = nullptr;
  HWND display = nullptr;
  HWND list = nullptr;
  HWND en2trButton = nullptr, tr2enButton = nullptr, pasteButton = nullptr, scanButton = nullptr;
  HWND starButton = nullptr;  // the favourite star beside the search box (none in older builds)
};

// Waits for the main window ("Lugatix", "Zelvani 2006") of process processId and finds its
// controls; ready once start-up has filled the list and the program waits for input.
bool waitForMainWindow(DWORD processId, DWORD timeoutMs, MainWindowProbe& probe);

// Texts in code page 1254.
std::string controlText(HWND control);
// The entry display's text without the small empty paragraph that opens every entry.
std::string displayText(const MainWindowProbe& probe);
bool displayStartsWith(const MainWindowProbe& probe, const std::string& text);
// A direction (English to Turkish or back), an empty search box and the keyboard in it, the
// window in front: where a test of typing starts.
void startOver(const MainWindowProbe& probe, bool english);
// Clicks the first place the entry display shows text (of two letters or more); false when it
// shows no such text.
bool clickDisplayText(const MainWindowProbe& probe, const std::string& text);
std::vector<std::string> listItems(HWND list);
std::vector<std::string> comboItems(HWND combo);
int listSelection(HWND list);
// The text of the selected row; empty when none is selected.
std::string selectedRow(HWND list);
int listTopIndex(HWND list);
bool isChecked(HWND button);

// Calls condition, handling this thread's messages, until it holds or timeoutMs pass.
bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs);

// Input through the system, to the window that has the keyboard focus.
void typeText(const std::string& cp1254Text);
// Letters of any language, as a keyboard of that language types them.
void typeText(const std::wstring& text);
void pressKey(WORD virtualKey, bool control = false);
// A key pressed while a modifier (VK_MENU, VK_SHIFT, VK_CONTROL; 0 for none) is held.
void pressKeyWith(WORD modifier, WORD virtualKey);
void clickAt(POINT screen, bool doubleClick = false);
void moveMouseTo(POINT screen);
void mouseDown(POINT screen);
void mouseUp(POINT screen);
// A drag with the left button from a screen point along a path of points, taken one step at a
// time as the program under the pointer takes it: the press has captured the mouse, each move
// has made arrived(its index in path) true, the release has let the mouse go. Fails at the
// first step that does not come within timeoutMs, naming the step, the window pressed on and the
// desktop's state; the button is released in any case.
testing::AssertionResult dragMouse(POINT from, const std::vector<POINT>& path,
                                   const std::function<bool(size_t step)>& arrived,
                                   DWORD timeoutMs = 10000);
// The window that holds the mouse capture, or the keyboard focus, in the thread of window
// (null when none does).
HWND mouseCaptureOf(HWND window);
HWND keyboardFocusOf(HWND window);
// True when the keyboard focus is in the search box (its edit or the box itself).
bool focusInSearchBox(const MainWindowProbe& probe);
// The centre of a control, or a point of a window's client area, in screen coordinates.
POINT centreOf(HWND control);
POINT clientToScreen(HWND window, int x, int y);

// Runs a command line of the machine (xdotool, say) with /bin/sh and waits for its end, which
// Wine does not report to a Windows program: the shell writes the exit status to a file. The
// command is in code page 1254 and reaches the shell in UTF-8. Gives the exit status, or -1 when
// it did not start or end within timeoutMs.
int runMachineCommand(const std::string& command, DWORD timeoutMs = 20000);

// Puts text (code page 1254, or UTF-16) on the clipboard as Unicode text, as programs of today
// place it; the system offers it to readers of the ANSI text as well.
// Opens the clipboard for this thread. A program that reads what was copied holds it open for a
// moment, as the look-up from the clipboard does after each copy: a copy command finds it busy
// and tries again, and so does this, for up to two seconds.
bool openClipboardWhenFree();

bool setClipboardText(const std::string& cp1254Text);
bool setClipboardText(const std::wstring& text);

// Brings the main window forward and puts the keyboard focus where the program keeps it.
void bringToFront(const MainWindowProbe& probe);

// The pixels of an area of a device context (the screen's: GetDC(nullptr)) from (x, y), top-down,
// each as 0x00RRGGBB; empty when they cannot be read.
std::vector<DWORD> pixelsOf(HDC source, int x, int y, int width, int height);

// A DWORD value of the user's registry (HKCU\keyName); NO_STORED_VALUE when there is none, and
// writing NO_STORED_VALUE deletes the value.
constexpr DWORD NO_STORED_VALUE = 0xFFFFFFFF;
DWORD readUserValue(const char* keyName, const char* name);
void writeUserValue(const char* keyName, const char* name, DWORD value);
// The program's settings under HKCU "SOFTWARE\Zelvani\Lugatix", as the tests arrange them.
void writeProgramSetting(const char* name, DWORD value);
bool readProgramSetting(const char* name, DWORD& value);
void deleteProgramSettings();
// The user's words of the test session (words.db in %APPDATA%\Zelvani 2006) removed.
void removeUserWords();
// Settings for a plain run: no notification-area icon, no browser entries, and no words kept
// from an earlier test's run (its history would fill the search box's drop-down).
void writePlainRunSettings();
