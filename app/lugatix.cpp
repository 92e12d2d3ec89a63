// lugatix.exe: start-up, single instance and shutdown.
#include <windows.h>

#include "appGlobals.h"
#include "credits.h"
#include "database.h"
#include "errors.h"
#include "Logger.h"
#include "resource.h"
#include "tools.h"

namespace {

bool acquireSingleInstance();
void handOffToRunningInstance(const char* commandText);
void showAlreadyRunning();

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  appInstance = instance;
  loadResString(IDS_APP_CAPTION, appCaption, APP_TEXT_SIZE);
  loadResString(IDS_APP_CLASS_NAME, appClassName, APP_TEXT_SIZE);

  if (acquireSingleInstance()) {
    if (commandLine && commandLine[0]) {
      handOffToRunningInstance(commandLine);
    } else {
      showAlreadyRunning();
    }
    return 0;  // a second instance creates no log, window or connection
  }

  gLogger = new Logger();
  gLogger->log(appCaption, LOG_HERE);
  gLogger->log(CREDIT_SOFTWARE, LOG_HERE);
  gLogger->log(CREDIT_DICTIONARY, LOG_HERE);
  gLogger->log(CREDIT_DISTRIBUTION, LOG_HERE);
  logSystemReport();
  openDictionary();
  gLogger->log("Database baglandı", LOG_HERE);

  closeDictionary();
  gLogger->log("---Zelvani kapatıldı---", LOG_HERE);
  return 0;
}

namespace {

// True when another instance already holds the mutex. The mutex is never released or
// closed: it lives exactly as long as the process.
bool acquireSingleInstance() {
  char mutexName[APP_TEXT_SIZE];
  loadResString(IDS_MUTEX_NAME, mutexName, APP_TEXT_SIZE);
  HANDLE mutex = CreateMutexA(nullptr, TRUE, mutexName);
  if (!mutex) fatalError("Can not create mutex");
  return GetLastError() == ERROR_ALREADY_EXISTS;
}

void handOffToRunningInstance(const char* commandText) {
  HWND running = FindWindowA(appClassName, appCaption);
  if (!running) fatalError("Can not find window handle of already running instance");
  SetForegroundWindow(running);
  ShowWindow(running, SW_SHOWNORMAL);  // also brings it back from the notification area
  COPYDATASTRUCT record;
  record.dwData = 0;
  record.cbData = static_cast<DWORD>(lstrlenA(commandText) + 1);
  record.lpData = const_cast<char*>(commandText);
  // SendMessage returns only after the running instance has handled the look-up.
  SendMessageA(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record));
}

void showAlreadyRunning() {
  char text[APP_TEXT_SIZE];
  if (LoadStringA(appInstance, IDS_ALREADY_RUNNING_ERROR, text, APP_TEXT_SIZE) == 0) {
    fatalError("Can not load IDS_ALREADY_RUNNING_ERROR resource");
  }
  MessageBoxA(nullptr, text, appCaption, MB_ICONERROR);
}

}  // namespace
