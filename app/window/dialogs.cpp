#include "window/dialogs.h"

#include <shellapi.h>

#include <cstdio>

#include "Logger.h"
#include "appGlobals.h"
#include "errors.h"
#include "lookup/richText.h"
#include "resource.h"
#include "textCodePage.h"
#include "window/dialogGeometry.h"
#include "window/links.h"
#include "window/theme.h"

namespace {

// The guide's RTF text: a locked resource, valid as long as the process runs, found once.
const char* usageGuideText = nullptr;

// Ends the dialog on OK, Enter, Esc and the close box (which arrives as IDCANCEL).
bool endOnOkOrCancel(HWND dialog, WPARAM wParam) {
  int command = LOWORD(wParam);
  if (command != IDOK && command != IDCANCEL) return false;
  EndDialog(dialog, command);
  return true;
}

const char* loadUsageGuideText() {
  HRSRC found = FindResourceW(appInstance, MAKEINTRESOURCEW(IDR_HELPTEXT), L"RTF");
  if (!found) fatalError("Could not find RTF resource IDR_HELPTEXT");
  HGLOBAL loaded = LoadResource(appInstance, found);
  if (!loaded) fatalError("Could not load RTF resource IDR_HELPTEXT");
  // The resource ends with a zero byte: it is one terminated text.
  return static_cast<const char*>(LockResource(loaded));
}

}  // namespace

void centerDialog(HWND dialog, HWND owner) {
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  RECT frame;
  GetWindowRect(dialog, &frame);
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;
  DialogArea ownerArea = {0, 0, 0, 0};
  RECT ownerFrame = {0, 0, 0, 0};
  bool hasOwner = IsWindow(owner) && GetWindowRect(owner, &ownerFrame);
  if (hasOwner) {
    ownerArea = DialogArea{ownerFrame.left, ownerFrame.top, ownerFrame.right - ownerFrame.left,
                           ownerFrame.bottom - ownerFrame.top};
  }
  DialogPlace place = centredDialogPlace(screenWidth, screenHeight,
                                         hasOwner ? &ownerArea : nullptr, width, height);
  MoveWindow(dialog, place.x, place.y, width, height, TRUE);
}

INT_PTR CALLBACK aboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      followSchemeInTitleBar(dialog);
      centerDialog(dialog, mainWindow);
      return TRUE;
    case WM_COMMAND:
      return endOnOkOrCancel(dialog, wParam) ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

// Posted by the guide dialog to itself, to run after the focus went to the guide.
UINT const WM_HIDE_GUIDE_CARET = WM_APP + 1;

INT_PTR CALLBACK usageGuideDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      followSchemeInTitleBar(dialog);
      centerDialog(dialog, mainWindow);
      if (!usageGuideText) usageGuideText = loadUsageGuideText();
      HWND guide = GetDlgItem(dialog, IDC_GUIDE_TEXT);
      setRichText(guide, usageGuideText);
      HideCaret(guide);
      // The dialog selects the whole text when it gives the control the focus; this arrives
      // after that and leaves nothing selected.
      PostMessageW(guide, EM_SETSEL, 0, 0);
      // The control makes its caret anew when it gets the focus and when its selection is set:
      // once both are done, the caret goes.
      PostMessageW(dialog, WM_HIDE_GUIDE_CARET, 0, 0);
      return TRUE;
    }
    case WM_HIDE_GUIDE_CARET:
      DestroyCaret();
      return TRUE;
    case WM_COMMAND:
      return endOnOkOrCancel(dialog, wParam) ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

void showAboutDialog() {
  DialogBoxParamW(appInstance, MAKEINTRESOURCEW(IDD_ABOUT), mainWindow, aboutDlgProc, 0);
}

void showUsageGuide() {
  DialogBoxParamW(appInstance, MAKEINTRESOURCEW(IDD_USAGE_GUIDE), mainWindow, usageGuideDlgProc,
                  0);
}

void openContributionMail() {
  // The subject goes as it is: the mail program is given the text.
  ShellExecuteW(mainWindow, L"Open", L"mailto:" SUPPORT_MAIL L"?subject=Zelvani Katkı", nullptr,
                nullptr, SW_SHOWDEFAULT);
}

void openLink(const char* address) {
  static char line[600];
  std::snprintf(line, sizeof line, "Link aciliyor: %.500s", address);
  gLogger->log(line, LOG_HERE);
  ShellExecuteW(mainWindow, L"Open", wideFrom1254(address).c_str(), nullptr, nullptr,
                SW_SHOWDEFAULT);
}
