// Per-user settings and the main window's last position, kept in the registry.
#pragma once

#include <windows.h>

#include "window/skinGeometry.h"

extern bool useSystemTray;         // close and minimise hide the window to the notification area
extern bool performIEIntegration;  // the browser's context menu has the two look-up entries
extern bool clipboardLookup;       // a word copied twice in any program is looked up

void readSettings();
// Moves window to the stored position, clamped to the screen; gives the position used.
SkinPoint readWindowPos(HWND window);
void saveWindowPos(HWND window);
void showSettingsDialog();
