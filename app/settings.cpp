#include "settings.h"

// The settings dialog and the registry come with the notification-area icon; until then the
// window closes and minimises as any window does.
bool useSystemTray = false;
bool performIEIntegration = false;

void readSettings() {}

SkinPoint readWindowPos(HWND) { return {0, 0}; }

void saveWindowPos(HWND) {}

void showSettingsDialog() {}
