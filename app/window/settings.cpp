#include "window/settings.h"

#include <cstdio>

#include "Logger.h"
#include "appGlobals.h"
#include "errors.h"
#include "handover/browser.h"
#include "handover/clipboardLookup.h"
#include "resource.h"
#include "textCodePage.h"
#include "window/dialogs.h"
#include "window/mainWindow.h"
#include "window/theme.h"
#include "window/tray.h"

bool useSystemTray = true;
bool performIEIntegration = true;
bool clipboardLookup = true;

namespace {

bool pendingUseSystemTray = false;
bool pendingPerformIEIntegration = false;
bool pendingClipboardLookup = false;
DWORD pendingSchemeChoice = CHOICE_FOLLOW_WINDOWS;

// The scheme's radio buttons in the order of the choice's values.
const int SCHEME_BUTTONS[] = {IDC_SCHEME_FOLLOW_WINDOWS, IDC_SCHEME_LIGHT, IDC_SCHEME_DARK};

// Opens "SOFTWARE\Zelvani\<class name>", creating it when missing; tells whether it was new.
HKEY openSettingsKey(REGSAM access, bool* created = nullptr) {
  std::wstring path = L"SOFTWARE\\Zelvani\\" + wideFrom1254(appClassName);
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                      nullptr, &key, &disposition) != ERROR_SUCCESS) {
    fatalError("Could not create registry key");
  }
  if (created) *created = disposition == REG_CREATED_NEW_KEY;
  return key;
}

void closeSettingsKey(HKEY key) {
  if (RegCloseKey(key) != ERROR_SUCCESS) fatalError("Could not close registry key");
}

// A 4-byte value; false when it is missing or longer.
bool readDword(HKEY key, const wchar_t* name, DWORD& value) {
  DWORD size = sizeof value;
  return RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) ==
             ERROR_SUCCESS &&
         size == sizeof value;
}

void writeDword(HKEY key, const wchar_t* name, DWORD value, const char* failure) {
  if (RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                     sizeof value) != ERROR_SUCCESS) {
    fatalError(failure);
  }
}

void writeSettings() {
  HKEY key = openSettingsKey(KEY_WRITE);
  writeDword(key, L"UseSystemTray", useSystemTray ? 1 : 0,
             "Could not set registry value for \"UseSystemTray\"");
  writeDword(key, L"PerformIEIntegration", performIEIntegration ? 1 : 0,
             "Could not set registry value for \"PerformIEIntegration\"");
  writeDword(key, L"ClipboardLookup", clipboardLookup ? 1 : 0,
             "Could not set registry value for \"ClipboardLookup\"");
  writeDword(key, L"ColourScheme", schemeChoice,
             "Could not set registry value for \"ColourScheme\"");
  closeSettingsKey(key);
}

// A setting the dialog changed takes effect at once: turned on or off as it now stands.
void applySetting(bool& setting, bool chosen, void (*turnOn)(), void (*turnOff)()) {
  if (chosen == setting) return;
  setting = chosen;
  if (setting) {
    turnOn();
  } else {
    turnOff();
  }
}

INT_PTR CALLBACK settingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CheckDlgButton(dialog, IDC_USE_SYSTEM_TRAY, useSystemTray ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, IDC_PERFORM_IE_INTEGRATION,
                     performIEIntegration ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, IDC_CLIPBOARD_LOOKUP, clipboardLookup ? BST_CHECKED : BST_UNCHECKED);
      CheckRadioButton(dialog, IDC_SCHEME_FOLLOW_WINDOWS, IDC_SCHEME_DARK,
                       SCHEME_BUTTONS[schemeChoice]);
      followSchemeInTitleBar(dialog);
      centerDialog(dialog, mainWindow);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        pendingUseSystemTray = IsDlgButtonChecked(dialog, IDC_USE_SYSTEM_TRAY) == BST_CHECKED;
        pendingPerformIEIntegration =
            IsDlgButtonChecked(dialog, IDC_PERFORM_IE_INTEGRATION) == BST_CHECKED;
        pendingClipboardLookup = IsDlgButtonChecked(dialog, IDC_CLIPBOARD_LOOKUP) == BST_CHECKED;
        for (DWORD choice = CHOICE_FOLLOW_WINDOWS; choice <= CHOICE_DARK; ++choice) {
          if (IsDlgButtonChecked(dialog, SCHEME_BUTTONS[choice]) == BST_CHECKED) {
            pendingSchemeChoice = choice;
          }
        }
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 2);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void readSettings() {
  bool created = false;
  HKEY key = openSettingsKey(KEY_READ, &created);
  if (!created) {
    DWORD value = 0;
    if (readDword(key, L"UseSystemTray", value)) useSystemTray = value != 0;
    if (readDword(key, L"PerformIEIntegration", value)) performIEIntegration = value != 0;
    // Missing in the settings of an older version: on, as for a new user.
    if (readDword(key, L"ClipboardLookup", value)) clipboardLookup = value != 0;
    // Missing, or a value of a later version: follow Windows.
    if (readDword(key, L"ColourScheme", value) && value <= CHOICE_DARK) schemeChoice = value;
  }
  closeSettingsKey(key);
}

SkinPoint readWindowPos(HWND window) {
  bool created = false;
  HKEY key = openSettingsKey(KEY_READ, &created);
  if (created) {
    closeSettingsKey(key);
    return {0, 0};
  }
  DWORD storedX = 0, storedY = 0;
  bool stored = readDword(key, L"LastWndPosX", storedX) && readDword(key, L"LastWndPosY", storedY);
  closeSettingsKey(key);
  if (!stored) return {0, 0};
  // A monitor left of or above the main one has negative coordinates.
  int x = static_cast<int>(storedX), y = static_cast<int>(storedY);
  // The corner is stored in screen pixels. Its monitor may have another DPI than the one the
  // window was made at: moved there, the window takes that monitor's size (WM_DPICHANGED), and
  // is then kept whole on that monitor, which also covers a monitor that is gone or smaller.
  if (!SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER)) {
    fatalError("SetWindotPos failed in readWindowPos function!");
  }
  RECT frame;
  if (!GetWindowRect(window, &frame)) fatalError("Could not get window rect in readWindowPos");
  RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  MONITORINFO monitor = {sizeof monitor, {}, {}, 0};
  if (GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor)) {
    screen = monitor.rcWork;
  }
  int width = frame.right - frame.left, height = frame.bottom - frame.top;
  x = frame.left;
  y = frame.top;
  if (x + width > screen.right) x = screen.right - width;
  if (y + height > screen.bottom) y = screen.bottom - height;
  if (x < screen.left) x = screen.left;
  if (y < screen.top) y = screen.top;
  if ((x != frame.left || y != frame.top) &&
      !SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER)) {
    fatalError("SetWindotPos failed in readWindowPos function!");
  }
  return {x, y};
}

void saveWindowPos(HWND window) {
  RECT frame;
  if (!GetWindowRect(window, &frame)) {
    fatalError("Could not get window position when trying to save main window position");
  }
  HKEY key = openSettingsKey(KEY_WRITE);
  writeDword(key, L"LastWndPosX", static_cast<DWORD>(frame.left),
             "Could not set registry value for \"LastWndPosX\"");
  writeDword(key, L"LastWndPosY", static_cast<DWORD>(frame.top),
             "Could not set registry value for \"LastWndPosY\"");
  closeSettingsKey(key);
  gLogger->log("Written last window position to registry", LOG_HERE);
}

void showSettingsDialog() {
  if (DialogBoxParamW(appInstance, MAKEINTRESOURCEW(IDD_SETTINGS), mainWindow, settingsDlgProc,
                      0) != 1) {
    return;
  }
  applySetting(useSystemTray, pendingUseSystemTray, addTrayIcon, removeTrayIcon);
  applySetting(performIEIntegration, pendingPerformIEIntegration, installBrowserMenu,
               removeBrowserMenu);
  applySetting(clipboardLookup, pendingClipboardLookup, startClipboardLookup, stopClipboardLookup);
  schemeChoice = pendingSchemeChoice;
  if (updateScheme()) applyScheme();
  writeSettings();
}
