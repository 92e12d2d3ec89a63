// The notification-area icon.
#pragma once

#include <windows.h>

// The icon's callback message to the main window.
UINT const WM_TRAYNOTIFY = WM_USER + 1;

// Adds the icon; a failure ends the process.
void addTrayIcon();
// Removes the icon; one the shell no longer has (it restarted) is only logged.
void removeTrayIcon();
// The message the shell broadcasts when the taskbar was created anew.
UINT taskbarCreatedMessage();
