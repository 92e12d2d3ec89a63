#include "tray.h"

#include <shellapi.h>

#include <cstdio>

#include "Logger.h"
#include "appGlobals.h"
#include "errors.h"
#include "resource.h"

namespace {

constexpr UINT TRAY_ICON_ID = 1;

// The first, 88-byte icon record: size, window, identifier, flags, message, icon, 64-byte tip.
NOTIFYICONDATAA iconRecord() {
  NOTIFYICONDATAA icon = {};
  icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
  icon.hWnd = mainWindow;
  icon.uID = TRAY_ICON_ID;
  return icon;
}

}  // namespace

void addTrayIcon() {
  NOTIFYICONDATAA icon = iconRecord();
  icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  icon.uCallbackMessage = WM_TRAYNOTIFY;
  icon.hIcon = LoadIconA(appInstance, MAKEINTRESOURCEA(IDI_LUGATIX));
  std::snprintf(icon.szTip, 64, "%s", appCaption);
  if (!Shell_NotifyIconA(NIM_ADD, &icon)) fatalError("Could not add shell notify icon");
  gLogger->log("System tray e icon eklendi", LOG_HERE);
}

void removeTrayIcon() {
  NOTIFYICONDATAA icon = iconRecord();
  if (!Shell_NotifyIconA(NIM_DELETE, &icon)) {
    // The shell may have restarted and forgotten the icon: nothing is left to remove.
    gLogger->log("System tray den icon kaldirilamadi: sebep:", LOG_HERE);
    logLastError();
    return;
  }
  gLogger->log("System tray den icon kaldirildi", LOG_HERE);
}

UINT taskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}
