// lugatix.exe: start-up, single instance, the entry display and shutdown.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "Banner.h"
#include "PictureViewer.h"
#include "Pictures.h"
#include "Logger.h"
#include "appGlobals.h"
#include "handover/browser.h"
#include "handover/clipboardLookup.h"
#include "closingParagraphMark.h"
#include "window/credits.h"
#include "lookup/database.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "entryDocument.h"
#include "errors.h"
#include "lookup/inflectedLookup.h"
#include "window/mainWindow.h"
#include "window/mainWndProc.h"
#include "lookup/richText.h"
#include "resource.h"
#include "lookup/scanIndexCache.h"
#include "window/settings.h"
#include "textCodePage.h"
#include "tools.h"
#include "window/tray.h"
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

// The command line arrives in UTF-16 (wWinMain: the rest of GetCommandLineW after the program's
// name); the look-up request in it is code page 1254 from here on, as it is handed over.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR wideCommandLine, int showCommand) {
  appInstance = instance;
  std::string commandLine = cp1254FromWide(wideCommandLine);
  loadResString(IDS_APP_CAPTION, appCaption, APP_TEXT_SIZE);
  loadResString(IDS_APP_CLASS_NAME, appClassName, APP_TEXT_SIZE);

  if (acquireSingleInstance()) {
    if (!commandLine.empty()) {
      handOffToRunningInstance(commandLine.c_str());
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
  mainWindow = CreateWindowExW(0, wideFrom1254(appClassName).c_str(),
                               wideFrom1254(appCaption).c_str(), WS_POPUP, CW_USEDEFAULT, 0,
                               MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, nullptr, nullptr, appInstance,
                               nullptr);
  if (!mainWindow) fatalError("Can not create main window");
  applySkinRegion(mainWindow);

  readSettings();
  if (useSystemTray) addTrayIcon();
  if (performIEIntegration) installBrowserMenu();
  linkCursor = LoadCursorW(appInstance, MAKEINTRESOURCEW(IDC_LINK));
  gBanner.start();
  gPictures.start();
  SetTimer(mainWindow, BANNER_TIMER, BANNER_TIMER_PERIOD, nullptr);
  createMainControls();
  gPictureViewer.create(appInstance, mainWindow);
  setDirection(DIRECTION_EN2TR);
  if (clipboardLookup) startClipboardLookup();

  SkinPoint position = readWindowPos(mainWindow);
  ShowWindow(mainWindow, showCommand);
  UpdateWindow(mainWindow);
  SetFocus(searchBox);  // the user can type at once
  setDragStart(position);
  showCredits();  // entry 1 stays loaded in the list, but the user first sees the credits
  applyCommandText(commandLine.c_str());
  startLoadingStemmers();
  startScanIndexes();

  HACCEL accelerators = LoadAcceleratorsW(appInstance, MAKEINTRESOURCEW(IDR_ACCELERATOR));
  if (!accelerators) fatalError("Can not load accelerator table resource");
  MSG message;
  // The W forms all through: a typed letter reaches the Unicode controls as UTF-16, whatever the
  // system's code page.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Enter in the search box looks its text up as a word handed over; the edit would only beep.
    if (isEnterInSearchBox(message)) {
      lookUpEnteredWord();
      continue;
    }
    // F1 reaches the main window as the About command whichever control has the focus.
    if (!TranslateAcceleratorW(mainWindow, accelerators, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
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
  setRichText(entryDisplay, entry.document);
}

void addToHistory(char* headword) {
  trimBlanks(headword);
  // Finding ignores letter case; a headword already there leaves the order as it is.
  std::wstring item = wideFrom1254(headword);
  if (SendMessageW(searchBox, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(item.c_str())) !=
      CB_ERR) {
    return;
  }
  SendMessageW(searchBox, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  if (SendMessageW(searchBox, CB_GETCOUNT, 0, 0) > HISTORY_SIZE) {
    SendMessageW(searchBox, CB_DELETESTRING, HISTORY_SIZE, 0);
  }
}

void showCredits() {
  setRichText(entryDisplay,
                 "{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs24 Zelvani 2006\\b0\\par "
                 "\\fs18 İngilizce-Türkçe / Türkçe-İngilizce Teknik Sözlük\\par "
                 "Sürüm 2.04 Build 147\\par\\par "
                 "\\fs16 " CREDIT_SOFTWARE "\\par " CREDIT_DICTIONARY "\\par " CREDIT_TERMS
                 "\\par " CREDIT_DISTRIBUTION
                 "\\par\\par\\i Aradığınız kelimeyi yukarıdaki kutuya yazmaya başlayın: "
                 "liste her harfte kelimenin yerine gelir.\\i0\\par}");
}

namespace {

// True when another instance already holds the mutex. The mutex is never released or
// closed: it lives exactly as long as the process.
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

void registerMainWindowClass() {
  static const std::wstring className = wideFrom1254(appClassName);  // kept while the class is
  WNDCLASSW windowClass = {};
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = mainWndProc;
  windowClass.hInstance = appInstance;
  windowClass.hIcon = LoadIconW(appInstance, MAKEINTRESOURCEW(IDI_LUGATIX));
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className.c_str();
  if (!RegisterClassW(&windowClass)) fatalError("Can not register window class");
}

}  // namespace
