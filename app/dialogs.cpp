/*
 * Opens the skin's web links through the shell's "Open" verb, owned by the main window.
 */
#include "dialogs.h"

#include <shellapi.h>

#include "appGlobals.h"
#include "links.h"

INT_PTR CALLBACK aboutDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

INT_PTR CALLBACK usageGuideDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

void showAboutDialog() {}

void showUsageGuide() {}

void openContributionMail() {}

void openLink(const char* address) {
  ShellExecuteA(mainWindow, "Open", address, nullptr, nullptr, SW_SHOWDEFAULT);
}
