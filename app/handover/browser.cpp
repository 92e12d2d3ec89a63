#include "handover/browser.h"

#include <windows.h>

#include <string>

#include "Logger.h"
#include "appGlobals.h"
#include "errors.h"
#include "resource.h"
#include "textCodePage.h"
#include "tools.h"

namespace {

const wchar_t MENU_EXT_KEY[] = L"SOFTWARE\\Microsoft\\Internet Explorer\\MenuExt";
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
  if (RegOpenKeyExW(HKEY_CURRENT_USER, MENU_EXT_KEY, 0, KEY_CREATE_SUB_KEY, &menuExt) !=
      ERROR_SUCCESS) {
    char text[MENU_NAME_SIZE];
    loadResString(IDS_BROWSER_NOT_FOUND, text, sizeof text);
    showWarning(text);
    return nullptr;
  }
  return menuExt;
}

// An entry's name from the string table: its key's name, in UTF-16 as the registry keeps it.
std::wstring menuEntryName(int id) {
  char name[MENU_NAME_SIZE];
  loadResString(id, name, sizeof name);
  return wideFrom1254(name);
}

HKEY createEntryKey(HKEY menuExt, const std::wstring& name, const char* failure,
                    DWORD* disposition) {
  HKEY key = nullptr;
  LONG result = RegCreateKeyExW(menuExt, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                nullptr, &key, disposition);
  if (result != ERROR_SUCCESS) failRegistry(result, failure);
  return key;
}

// The page the entry runs: a resource of this executable, addressed by its full path.
// The path in UTF-16, as the browser reads it: the program's folder may hold any letters.
void setEntryPage(HKEY key, const std::wstring& exePath, const wchar_t* page) {
  std::wstring address = L"res://" + exePath + L"/" + page;
  LONG result = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(address.c_str()),
                               DWORD((address.size() + 1) * sizeof(wchar_t)));
  if (result != ERROR_SUCCESS) {
    failRegistry(result, "Could not set registry value for IE integration.");
  }
}

void setEntryContexts(HKEY key) {
  // Four bytes, least significant first, as the browser reads them.
  const BYTE contexts[4] = {BYTE(MENU_CONTEXTS), BYTE(MENU_CONTEXTS >> 8),
                            BYTE(MENU_CONTEXTS >> 16), BYTE(MENU_CONTEXTS >> 24)};
  LONG result = RegSetValueExW(key, L"Contexts", 0, REG_BINARY, contexts, sizeof contexts);
  if (result != ERROR_SUCCESS) {
    failRegistry(result, "Could not set registry value for \"Contexts\" in IE integration.");
  }
}

}  // namespace

void installBrowserMenu() {
  HKEY menuExt = openMenuExt();
  if (!menuExt) return;  // no browser to integrate with: the program goes on without it

  std::wstring en2trName = menuEntryName(IDS_BROWSER_MENU_EN2TR);
  std::wstring tr2enName = menuEntryName(IDS_BROWSER_MENU_TR2EN);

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

  std::wstring exePath = executablePath();
  setEntryPage(en2tr, exePath, L"SEARCH_EN2TR.HTM");
  setEntryPage(tr2en, exePath, L"SEARCH_TR2EN.HTM");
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

  std::wstring en2trName = menuEntryName(IDS_BROWSER_MENU_EN2TR);
  std::wstring tr2enName = menuEntryName(IDS_BROWSER_MENU_TR2EN);

  HKEY en2tr = nullptr;
  if (RegOpenKeyExW(menuExt, en2trName.c_str(), 0, KEY_READ, &en2tr) == ERROR_SUCCESS) {
    closeKey(en2tr);
    LONG result = RegDeleteKeyW(menuExt, en2trName.c_str());
    if (result != ERROR_SUCCESS) {
      failRegistry(result, "Could not delete IE menu extension registry key: EN2TR");
    }
    result = RegDeleteKeyW(menuExt, tr2enName.c_str());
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
