#include "browser.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "Logger.h"
#include "appGlobals.h"
#include "errors.h"
#include "resource.h"

namespace {

const char MENU_EXT_KEY[] = "SOFTWARE\\Microsoft\\Internet Explorer\\MenuExt";
constexpr int MENU_NAME_SIZE = 1000;
// The entries show for selected text only (CONTEXT_MENU_TEXTSELECT).
constexpr DWORD MENU_CONTEXTS = 0x10;

// Registry calls give their error as a result, not through GetLastError; fatalError shows
// the last error's text, so it is set first.
[[noreturn]] void failRegistry(LONG result, const char* text) {
  SetLastError(DWORD(result));
  fatalError(text);
}

void closeKey(HKEY key) {
  LONG result = RegCloseKey(key);
  if (result != ERROR_SUCCESS) failRegistry(result, "Could not close registry key");
}

// The MenuExt key, or null after telling the user that the browser is not there.
HKEY openMenuExt() {
  HKEY menuExt = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, MENU_EXT_KEY, 0, KEY_CREATE_SUB_KEY, &menuExt) !=
      ERROR_SUCCESS) {
    char text[MENU_NAME_SIZE];
    loadResString(IDS_BROWSER_NOT_FOUND, text, sizeof text);
    showWarning(text);
    return nullptr;
  }
  return menuExt;
}

HKEY createEntryKey(HKEY menuExt, const char* name, const char* failure, DWORD* disposition) {
  HKEY key = nullptr;
  LONG result = RegCreateKeyExA(menuExt, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                nullptr, &key, disposition);
  if (result != ERROR_SUCCESS) failRegistry(result, failure);
  return key;
}

// The page the entry runs: a resource of this executable, addressed by its full path.
void setEntryPage(HKEY key, const char* exePath, const char* page) {
  char address[PATH_BUFFER_SIZE];
  std::snprintf(address, sizeof address, "res://%s/%s", exePath, page);
  LONG result = RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(address),
                               DWORD(std::strlen(address) + 1));
  if (result != ERROR_SUCCESS) {
    failRegistry(result, "Could not set registry value for IE integration.");
  }
}

void setEntryContexts(HKEY key) {
  // Four bytes, least significant first, as the browser reads them.
  const BYTE contexts[4] = {BYTE(MENU_CONTEXTS), BYTE(MENU_CONTEXTS >> 8),
                            BYTE(MENU_CONTEXTS >> 16), BYTE(MENU_CONTEXTS >> 24)};
  LONG result = RegSetValueExA(key, "Contexts", 0, REG_BINARY, contexts, sizeof contexts);
  if (result != ERROR_SUCCESS) {
    failRegistry(result, "Could not set registry value for \"Contexts\" in IE integration.");
  }
}

}  // namespace

void installBrowserMenu() {
  HKEY menuExt = openMenuExt();
  if (!menuExt) return;  // no browser to integrate with: the program goes on without it

  char en2trName[MENU_NAME_SIZE];
  char tr2enName[MENU_NAME_SIZE];
  loadResString(IDS_BROWSER_MENU_EN2TR, en2trName, sizeof en2trName);
  loadResString(IDS_BROWSER_MENU_TR2EN, tr2enName, sizeof tr2enName);

  HKEY en2tr = createEntryKey(menuExt, en2trName,
                              "Could not create IE menu extension registry key for EN2TR",
                              nullptr);
  DWORD disposition = 0;
  HKEY tr2en = createEntryKey(menuExt, tr2enName,
                              "Could not create IE menu extension registry key for TR2EN",
                              &disposition);
  if (disposition == REG_CREATED_NEW_KEY) {
    // Open browser windows keep their old menu until they are opened again.
    char text[MENU_NAME_SIZE];
    loadResString(IDS_BROWSER_MENU_ADDED, text, sizeof text);
    showWarning(text);
  }

  char exePath[PATH_BUFFER_SIZE];
  DWORD length = GetModuleFileNameA(nullptr, exePath, sizeof exePath);
  exePath[length < sizeof exePath ? length : sizeof exePath - 1] = '\0';
  setEntryPage(en2tr, exePath, "SEARCH_EN2TR.HTM");
  setEntryPage(tr2en, exePath, "SEARCH_TR2EN.HTM");
  setEntryContexts(en2tr);
  setEntryContexts(tr2en);

  closeKey(en2tr);
  closeKey(tr2en);
  closeKey(menuExt);
  gLogger->log("Tarayici entegrasyonu yapildi", LOG_HERE);
}

void removeBrowserMenu() {
  HKEY menuExt = openMenuExt();
  if (!menuExt) return;

  char en2trName[MENU_NAME_SIZE];
  char tr2enName[MENU_NAME_SIZE];
  loadResString(IDS_BROWSER_MENU_EN2TR, en2trName, sizeof en2trName);
  loadResString(IDS_BROWSER_MENU_TR2EN, tr2enName, sizeof tr2enName);

  HKEY en2tr = nullptr;
  if (RegOpenKeyExA(menuExt, en2trName, 0, KEY_READ, &en2tr) == ERROR_SUCCESS) {
    closeKey(en2tr);
    LONG result = RegDeleteKeyA(menuExt, en2trName);
    if (result != ERROR_SUCCESS) {
      failRegistry(result, "Could not delete IE menu extension registry key: EN2TR");
    }
    result = RegDeleteKeyA(menuExt, tr2enName);
    // An entry the user already deleted by hand is as good as removed.
    if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND) {
      failRegistry(result, "Could not delete IE menu extension registry key: TR2EN");
    }
    char text[MENU_NAME_SIZE];
    loadResString(IDS_BROWSER_MENU_REMOVED, text, sizeof text);
    showWarning(text);
  }

  closeKey(menuExt);
  gLogger->log("Tarayici entegrasyonu kaldirildi", LOG_HERE);
}
