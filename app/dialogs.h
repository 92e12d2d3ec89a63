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
