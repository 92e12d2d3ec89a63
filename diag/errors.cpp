#include "errors.h"

#include <cstdio>

#include "appGlobals.h"
#include "textCodePage.h"

namespace {

// Said in place of the system's text when it has none for the code.
const char NO_SYSTEM_TEXT[] = "sistemde bu hatanin aciklamasi yok";

}  // namespace

namespace {

// The system's own UTF-16 text; a fatal box shows it as it is, in any language of Windows.
std::wstring systemErrorWide(DWORD code, HMODULE module) {
  DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                FORMAT_MESSAGE_ALLOCATE_BUFFER;
  if (module) flags |= FORMAT_MESSAGE_FROM_HMODULE;
  wchar_t* text = nullptr;
  DWORD length = FormatMessageW(flags, module, code, LANG_USER_DEFAULT,
                                reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring found = length && text ? std::wstring(text) : wideFrom1254(NO_SYSTEM_TEXT);
  if (text) LocalFree(text);
  return found;
}

}  // namespace

void systemErrorText(DWORD code, HMODULE module, char* buffer, std::size_t capacity) {
  std::snprintf(buffer, capacity, "%s", cp1254FromWide(systemErrorWide(code, module).c_str()).c_str());
}

void fatalError(const char* text) {
  DWORD code = GetLastError();
  // The box shows at most a few thousand characters; the message is cut as the log's lines are.
  std::wstring message = wideFrom1254(text) + L" (" + systemErrorWide(code, nullptr) + L")";
  if (message.size() >= size_t(PATH_BUFFER_SIZE)) message.resize(PATH_BUFFER_SIZE - 1);
  // The system shows the text in a box and ends the process when the box is closed.
  FatalAppExitW(0, message.c_str());
  ExitProcess(1);  // not reached; FatalAppExit does not return
}

int showWarning(const char* text) {
  return MessageBoxW(mainWindow, wideFrom1254(text).c_str(), wideFrom1254(appCaption).c_str(),
                     MB_ICONWARNING | MB_OK);
}

void loadResString(int id, char* buffer, int capacity) {
  // An empty instance stands for the executable itself: the static banner object loads its
  // string before start-up has set appInstance.
  HINSTANCE module = appInstance ? appInstance : GetModuleHandleW(nullptr);
  // The string table holds UTF-16: read as it is and put in code page 1254 here, since the
  // system's ANSI form would use the code page of the Windows it runs on.
  const wchar_t* stored = nullptr;
  int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&stored), 0);
  if (length == 0 || !stored) {
    char text[APP_TEXT_SIZE];
    std::snprintf(text, sizeof text, "Can not load resource with ID=%d", id);
    fatalError(text);
  }
  cp1254FromWide(std::wstring(stored, length).c_str(), buffer, capacity);
}
