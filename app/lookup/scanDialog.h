// The headword scan: every headword of the current direction that contains the search box's
// text, or that the text covers whole when it has wildcards ("trans*or", "?ip"), listed in a
// dialog; a pick looks it up in the main window.
#pragma once

#include <windows.h>

void openScanDialog();
INT_PTR CALLBACK ScanDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
