// lugatix.exe: start-up and shutdown. Each part is started here; the main window procedure hands
// the messages to them.
#include <windows.h>

#include <objbase.h>

#include <string>

#include "Banner.h"
#include "Logger.h"
#include "PictureViewer.h"
#include "Pictures.h"
#include "appGlobals.h"
#include "errors.h"
#include "handover/browser.h"
#include "handover/clipboardLookup.h"
#include "handover/commandText.h"
#include "handover/secondStart.h"
#include "lookup/database.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "lookup/inflectedLookup.h"
#include "lookup/scanIndexCache.h"
#include "resource.h"
#include "textCodePage.h"
#include "tools.h"
#include "window/accessibleControls.h"
#include "window/credits.h"
#include "mywords/myWords.h"
#include "window/mainWindow.h"
#include "window/mainWndProc.h"
#include "window/settings.h"
#include "window/skinKeyboard.h"
#include "window/theme.h"
#include "window/tray.h"

namespace {

constexpr UINT BANNER_TIMER = 1;
constexpr UINT BANNER_TIMER_PERIOD = 100;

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

  // Screen readers in other processes reach the window's own accessible objects through COM.
  CoInitialize(nullptr);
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

  readSettings();
  if (useSystemTray) addTrayIcon();
  if (performIEIntegration) installBrowserMenu();
  linkCursor = LoadCursorW(appInstance, MAKEINTRESOURCEW(IDC_LINK));
  gBanner.start();
  gPictures.start();
  SetTimer(mainWindow, BANNER_TIMER, BANNER_TIMER_PERIOD, nullptr);
  createMainControls();
  makeControlsAccessible();
  gPictureViewer.create(appInstance, mainWindow);
  fitPictureViewerToDpi();
  followSchemeInTitleBar(gPictureViewer.window());
  setDirection(DIRECTION_EN2TR);
  if (clipboardLookup) startClipboardLookup();

  SkinPoint position = readWindowPos(mainWindow);
  ShowWindow(mainWindow, showCommand);
  UpdateWindow(mainWindow);
  startMyWords();  // after the window shows: the user's words cost start-up nothing he sees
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
    if (handleNavigationKey(message)) continue;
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

namespace {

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
