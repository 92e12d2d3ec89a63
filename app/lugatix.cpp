// lugatix.exe: start-up, single instance, the entry display and shutdown.
#include <windows.h>

#include <cstdio>

#include "Banner.h"
#include "PictureViewer.h"
#include "Pictures.h"
#include "Logger.h"
#include "appGlobals.h"
#include "browser.h"
#include "closingParagraphMark.h"
#include "credits.h"
#include "database.h"
#include "dictionaryView.h"
#include "entryDocument.h"
#include "errors.h"
#include "mainWindow.h"
#include "mainWndProc.h"
#include "resource.h"
#include "settings.h"
#include "tools.h"
#include "tray.h"
#include "trimBlanks.h"

namespace {

constexpr int HISTORY_SIZE = 10;
constexpr UINT BANNER_TIMER = 1;
constexpr UINT BANNER_TIMER_PERIOD = 100;

bool acquireSingleInstance();
void handOffToRunningInstance(const char* commandText);
void showAlreadyRunning();
void registerMainWindowClass();

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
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

  registerMainWindowClass();
  mainWindow = CreateWindowExA(0, appClassName, appCaption, WS_POPUP, CW_USEDEFAULT, 0,
                               MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, nullptr, nullptr, appInstance,
                               nullptr);
  if (!mainWindow) fatalError("Can not create main window");
  applySkinRegion(mainWindow);

  readSettings();
  if (useSystemTray) addTrayIcon();
  if (performIEIntegration) installBrowserMenu();
  linkCursor = LoadCursorA(appInstance, MAKEINTRESOURCEA(IDC_LINK));
  gBanner.start();
  gPictures.start();
  SetTimer(mainWindow, BANNER_TIMER, BANNER_TIMER_PERIOD, nullptr);
  createMainControls();
  gPictureViewer.create(appInstance, mainWindow);
  setDirection(DIRECTION_EN2TR);

  SkinPoint position = readWindowPos(mainWindow);
  ShowWindow(mainWindow, showCommand);
  UpdateWindow(mainWindow);
  SetFocus(searchBox);  // the user can type at once
  setDragStart(position);
  showCredits();  // entry 1 stays loaded in the list, but the user first sees the credits
  applyCommandText(commandLine ? commandLine : "");

  HACCEL accelerators = LoadAcceleratorsA(appInstance, MAKEINTRESOURCEA(IDR_ACCELERATOR));
  if (!accelerators) fatalError("Can not load accelerator table resource");
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // F1 reaches the main window as the About command whichever control has the focus.
    if (!TranslateAcceleratorA(mainWindow, accelerators, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  closeDictionary();
  gLogger->log("---Zelvani kapatıldı---", LOG_HERE);
  return int(message.wParam);
}

void showEntry(int id) {
  static Entry entry;
  static DbFailure failure;
  if (!composeEntry(id, entry, failure)) failDatabase(failure);
  // A broken row is shown as far as it goes; the log says what was wrong with it.
  if (entry.fault[0]) gLogger->log(entry.fault, LOG_HERE);
  if (entry.translationFault[0]) gLogger->log(entry.translationFault, LOG_HERE);
  char* headword = entry.headword;  // our own copy of the row's name
  addToHistory(headword);           // from here on the headword is trimmed
  if (gPictures.isEnabled()) {
    if (currentDirection == DIRECTION_EN2TR) {
      static char line[PATH_BUFFER_SIZE];
      std::snprintf(line, sizeof line, "Su madde icin resim gosterilmeye calisilacak: \"%s\"",
                    headword);
      gLogger->log(line, LOG_HERE);
      HBITMAP picture = gPictures.findPicture(headword);
      gLogger->log(picture ? "Madde icin resim bulundu ve dolduruldu, gosterilmeye calisilacak"
                           : "Madde icin resim bulunamadi ya da doldurulamadi",
                   LOG_HERE);
      gPictureViewer.showPicture(picture, headword);
    } else {
      gPictureViewer.showPicture(nullptr, nullptr);
    }
  }
  dropClosingParagraphMark(entry.document);  // the same display; see the function
  SetWindowTextA(entryDisplay, entry.document);
}

void addToHistory(char* headword) {
  trimBlanks(headword);
  // Finding ignores letter case; a headword already there leaves the order as it is.
  if (SendMessageA(searchBox, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(headword)) !=
      CB_ERR) {
    return;
  }
  SendMessageA(searchBox, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(headword));
  if (SendMessageA(searchBox, CB_GETCOUNT, 0, 0) > HISTORY_SIZE) {
    SendMessageA(searchBox, CB_DELETESTRING, HISTORY_SIZE, 0);
  }
}

void showCredits() {
  SetWindowTextA(entryDisplay,
                 "{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs24 Zelvani 2006\\b0\\par "
                 "\\fs18 İngilizce-Türkçe / Türkçe-İngilizce Teknik Sözlük\\par "
                 "Sürüm 2.04 Build 147\\par\\par "
                 "\\fs16 " CREDIT_SOFTWARE "\\par " CREDIT_DICTIONARY "\\par " CREDIT_DISTRIBUTION
                 "\\par\\par\\i Aradığınız kelimeyi yukarıdaki kutuya yazmaya başlayın: "
                 "liste her harfte kelimenin yerine gelir.\\i0\\par}");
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

void registerMainWindowClass() {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = mainWndProc;
  windowClass.hInstance = appInstance;
  windowClass.hIcon = LoadIconA(appInstance, MAKEINTRESOURCEA(IDI_LUGATIX));
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = appClassName;
  if (!RegisterClassA(&windowClass)) fatalError("Can not register window class");
}

}  // namespace
