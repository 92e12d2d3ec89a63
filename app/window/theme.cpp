#include "window/theme.h"

#include <cwchar>

DWORD schemeChoice = CHOICE_FOLLOW_WINDOWS;

namespace {

ColourSchemeId scheme = SCHEME_LIGHT;
HBRUSH fieldBrush = nullptr;

// Not in older SDK headers; Windows 10 2004 and later (19 before that, tried too).
constexpr DWORD DWMWA_USE_IMMERSIVE_DARK_MODE_ATTRIBUTE = 20;
constexpr DWORD DWMWA_USE_IMMERSIVE_DARK_MODE_BEFORE_2004 = 19;

typedef HRESULT(WINAPI* SetWindowAttribute)(HWND, DWORD, LPCVOID, DWORD);

}  // namespace

bool windowsAppsAreDark() {
  // RegGetValue is not on Windows XP: open and query.
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER,
                    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return false;
  }
  DWORD value = 1, type = 0, size = sizeof value;
  bool read = RegQueryValueExW(key, L"AppsUseLightTheme", nullptr, &type,
                               reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
  RegCloseKey(key);
  return read && type == REG_DWORD && size == sizeof value && value == 0;
}

bool updateScheme() {
  ColourSchemeId chosen = schemeOfChoice(SchemeChoice(schemeChoice), windowsAppsAreDark());
  if (chosen == scheme) return false;
  scheme = chosen;
  if (fieldBrush) DeleteObject(fieldBrush);
  fieldBrush = nullptr;
  return true;
}

ColourSchemeId currentScheme() { return scheme; }

const ColourScheme& schemeColours() { return colourScheme(scheme); }

COLORREF colourRef(const SchemeColour& colour) {
  switch (colour.system) {
    case SYSTEM_WINDOW: return GetSysColor(COLOR_WINDOW);
    case SYSTEM_WINDOW_TEXT: return GetSysColor(COLOR_WINDOWTEXT);
    case SYSTEM_BUTTON_FACE: return GetSysColor(COLOR_BTNFACE);
    case NOT_SYSTEM: break;
  }
  return RGB(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
}

HBRUSH colourField(HDC dc) {
  if (scheme == SCHEME_LIGHT) return nullptr;
  const ColourScheme& colours = schemeColours();
  if (!fieldBrush) fieldBrush = CreateSolidBrush(colourRef(colours.fieldBack));
  SetTextColor(dc, colourRef(colours.fieldText));
  SetBkColor(dc, colourRef(colours.fieldBack));
  return fieldBrush;
}

void followSchemeInTitleBar(HWND window) {
  // Loaded by name: Windows XP has no dwmapi.dll.
  static HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
  if (!dwm) return;
  SetWindowAttribute setAttribute = reinterpret_cast<SetWindowAttribute>(
      reinterpret_cast<void*>(GetProcAddress(dwm, "DwmSetWindowAttribute")));
  if (!setAttribute) return;
  BOOL dark = scheme == SCHEME_DARK;
  if (FAILED(setAttribute(window, DWMWA_USE_IMMERSIVE_DARK_MODE_ATTRIBUTE, &dark, sizeof dark))) {
    setAttribute(window, DWMWA_USE_IMMERSIVE_DARK_MODE_BEFORE_2004, &dark, sizeof dark);
  }
}

bool isColourSettingChange(LPARAM lParam) {
  const wchar_t* area = reinterpret_cast<const wchar_t*>(lParam);
  return area && std::wcscmp(area, L"ImmersiveColorSet") == 0;
}
