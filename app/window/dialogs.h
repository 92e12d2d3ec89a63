// The About dialog, the usage guide, the contribution mail and the skin's web links.
#pragma once

#include <windows.h>

INT_PTR CALLBACK aboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK usageGuideDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void showAboutDialog();
void showUsageGuide();
void openContributionMail();
// Opens an address with the shell's "Open" verb; failures are ignored.
void openLink(const char* address);

// Moves dialog over owner when it fits on the screen there, otherwise to the middle of the
// screen (also when owner is no window). The size stays.
void centerDialog(HWND dialog, HWND owner);
