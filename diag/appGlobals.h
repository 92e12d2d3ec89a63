// Process-wide values that start-up sets and every part that shows a window, a message
// box or the caption reads.
#pragma once

#include <windows.h>

constexpr int APP_TEXT_SIZE = 100;      // caption, class name, mutex name: at most 99 characters
constexpr int PATH_BUFFER_SIZE = 5000;  // paths and formatted lines

extern HINSTANCE appInstance;           // the executable; null before start-up sets it
extern char appCaption[APP_TEXT_SIZE];  // string 3, "Zelvani 2006"
extern char appClassName[APP_TEXT_SIZE];  // string 4, "Lugatix"
extern HWND mainWindow;                 // the main window, once it exists
