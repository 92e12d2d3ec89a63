#include "window/tray.h"

#include <shellapi.h>

#include <algorithm>
#include <string>

#include "Logger.h"
#include "appGlobals.h"
#include "errors.h"
#include "resource.h"
#include "textCodePage.h"

namespace {

constexpr UINT TRAY_ICON_ID = 1;

// The first, 88-byte icon record: size, window, identifier, flags, message, icon, 64-byte tip.
NOTIFYICONDATAW iconRecord() {
  NOTIFYICONDATAW icon = {};
  icon.cbSize = NOTIFYICONDATAW_V1_SIZE;
  icon.hWnd = mainWindow;
  icon.uID = TRAY_ICON_ID;
  return icon;
}

}  // namespace

void addTrayIcon() {
  NOTIFYICONDATAW icon = iconRecord();
  icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  icon.uCallbackMessage = WM_TRAYNOTIFY;
  icon.hIcon = LoadIconW(appInstance, MAKEINTRESOURCEW(IDI_LUGATIX));
  // The tip in UTF-16, cut to the first record's 64 characters.
  std::wstring tip = wideFrom1254(appCaption);
  tip.resize(tip.size() < 63 ? tip.size() : 63);
  std::copy(tip.begin(), tip.end(), icon.szTip);
  icon.szTip[tip.size()] = L'\0';
  if (!Shell_NotifyIconW(NIM_ADD, &icon)) fatalError("Could not add shell notify icon");
  gLogger->log("System tray e icon eklendi", LOG_HERE);
}

void removeTrayIcon() {
  NOTIFYICONDATAW icon = iconRecord();
  if (!Shell_NotifyIconW(NIM_DELETE, &icon)) {
    // The shell may have restarted and forgotten the icon: nothing is left to remove.
    gLogger->log("System tray den icon kaldirilamadi: sebep:", LOG_HERE);
    logLastError();
    return;
  }
  gLogger->log("System tray den icon kaldirildi", LOG_HERE);
}

UINT taskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}
