#include "handover/secondStart.h"

#include <cstring>

#include "appGlobals.h"
#include "errors.h"
#include "handover/commandText.h"
#include "handover/commandTextParse.h"
#include "resource.h"
#include "textCodePage.h"

bool acquireSingleInstance() {
  char mutexName[APP_TEXT_SIZE];
  loadResString(IDS_MUTEX_NAME, mutexName, APP_TEXT_SIZE);
  HANDLE mutex = CreateMutexW(nullptr, TRUE, wideFrom1254(mutexName).c_str());
  if (!mutex) fatalError("Can not create mutex");
  return GetLastError() == ERROR_ALREADY_EXISTS;
}

void handOffToRunningInstance(const char* commandText) {
  HWND running = FindWindowW(wideFrom1254(appClassName).c_str(), wideFrom1254(appCaption).c_str());
  if (!running) fatalError("Can not find window handle of already running instance");
  SetForegroundWindow(running);
  ShowWindow(running, SW_SHOWNORMAL);  // also brings it back from the notification area
  COPYDATASTRUCT record;
  record.dwData = 0;
  record.cbData = static_cast<DWORD>(std::strlen(commandText) + 1);
  record.lpData = const_cast<char*>(commandText);
  // The bytes as every version hands them over: code page 1254, ended by a zero. SendMessage
  // returns only after the running instance has handled the look-up.
  SendMessageW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record));
}

void showAlreadyRunning() {
  wchar_t text[APP_TEXT_SIZE];
  if (LoadStringW(appInstance, IDS_ALREADY_RUNNING_ERROR, text, APP_TEXT_SIZE) == 0) {
    fatalError("Can not load IDS_ALREADY_RUNNING_ERROR resource");
  }
  MessageBoxW(nullptr, text, wideFrom1254(appCaption).c_str(), MB_ICONERROR);
}

void msgCopyData(const COPYDATASTRUCT* record) {
  // The data belongs to the sending process: at most cbData bytes are read and ended here.
  char text[COMMAND_TEXT_SIZE];
  commandTextFromData(record->lpData, record->cbData, text);
  applyCommandText(text);
}
