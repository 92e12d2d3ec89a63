// The notification-area icon.
#pragma once

#include <windows.h>

// The icon's callback message to the main window.
UINT const WM_TRAYNOTIFY = WM_USER + 1;

void addTrayIcon();
void removeTrayIcon();
