#include "errors.h"

#include <cstdio>

#include "appGlobals.h"

namespace {

// Said in place of the system's text when it has none for the code.
const char NO_SYSTEM_TEXT[] = "sistemde bu hatanin aciklamasi yok";

}  // namespace

void systemErrorText(DWORD code, HMODULE module, char* buffer, std::size_t capacity) {
  DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                FORMAT_MESSAGE_ALLOCATE_BUFFER;
  if (module) flags |= FORMAT_MESSAGE_FROM_HMODULE;
  char* text = nullptr;
  DWORD length = FormatMessageA(flags, module, code, LANG_USER_DEFAULT,
                                reinterpret_cast<char*>(&text), 0, nullptr);
  std::snprintf(buffer, capacity, "%s", length && text ? text : NO_SYSTEM_TEXT);
  if (text) LocalFree(text);
}

void fatalError(const char* text) {
  DWORD code = GetLastError();
  char reason[PATH_BUFFER_SIZE];
  systemErrorText(code, nullptr, reason, sizeof reason);
  char message[PATH_BUFFER_SIZE];
  std::snprintf(message, sizeof message, "%s (%s)", text, reason);
  // The system shows the text in a box and ends the process when the box is closed.
  FatalAppExitA(0, message);
  ExitProcess(1);  // not reached; FatalAppExit does not return
}

int showWarning(const char* text) {
  return MessageBoxA(mainWindow, text, appCaption, MB_ICONWARNING | MB_OK);
}

void loadResString(int id, char* buffer, int capacity) {
  // An empty instance stands for the executable itself: the static banner object loads its
  // string before start-up has set appInstance.
  HINSTANCE module = appInstance ? appInstance : GetModuleHandleA(nullptr);
  if (LoadStringA(module, id, buffer, capacity) == 0) {
    char text[APP_TEXT_SIZE];
    std::snprintf(text, sizeof text, "Can not load resource with ID=%d", id);
    fatalError(text);
  }
}
