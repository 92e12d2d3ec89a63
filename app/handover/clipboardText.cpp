#include "handover/clipboardText.h"

#include <windows.h>

#include "appGlobals.h"
#include "textCodePage.h"

bool readClipboardText(std::size_t limit, std::string& text) {
  // The program that placed the text has closed the clipboard; a clipboard listener of another
  // program may be reading it just now.
  bool opened = false;
  for (int attempt = 0; attempt < 5 && !(opened = OpenClipboard(mainWindow)); ++attempt) Sleep(10);
  if (!opened) return false;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const wchar_t* placed = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (placed) {
    SIZE_T available = GlobalSize(data) / sizeof(wchar_t);
    std::wstring wide;
    while (wide.size() < limit && wide.size() < available && placed[wide.size()]) {
      wide.push_back(placed[wide.size()]);
    }
    GlobalUnlock(data);
    text = cp1254FromWide(wide.c_str());
  }
  CloseClipboard();
  return placed != nullptr;
}
