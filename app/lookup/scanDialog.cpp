#include "lookup/scanDialog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <cwchar>

#include "Logger.h"
#include "appGlobals.h"
#include "errors.h"
#include "mywords/myWords.h"
#include "headwordPattern.h"
#include "headwordScan.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "lookup/scanIndexCache.h"
#include "resource.h"
#include "textCodePage.h"
#include "window/theme.h"

namespace {

constexpr int SCAN_CAPTION_SIZE = 1000;
constexpr int SCAN_OFFSET_X = 230;   // over the right-hand part of the main window: the list
constexpr DWORD PUMP_INTERVAL_MS = 15;  // the windows stay alive without a pump per row

DWORD lastPump = 0;
// The names found by the scan running now.
ScanMatches matches;

void pumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // The program is ending: the message loop gets its quit message back.
    if (message.message == WM_QUIT) {
      PostQuitMessage(int(message.wParam));
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  lastPump = GetTickCount();
}

// Painting and the timer go on while the table is read for the scan; a pump costs a trip to the
// system, so it runs a few times a second rather than after every few rows.
void pumpWhileReading() {
  if (GetTickCount() - lastPump >= PUMP_INTERVAL_MS) pumpMessages();
}

// "\"<text>\" geçen İngilizce başlıklar:" (for a pattern "\"<text>\" desenine uyan ...") in at
// most SCAN_CAPTION_SIZE bytes; a text too long for it is cut and ends in "...".
void composeCaption(bool pattern, char (&caption)[SCAN_CAPTION_SIZE]) {
  bool english = currentDirection == DIRECTION_EN2TR;
  const char* format = pattern ? (english ? "\"%s\" desenine uyan İngilizce başlıklar:"
                                          : "\"%s\" desenine uyan Türkçe başlıklar:")
                               : (english ? "\"%s\" geçen İngilizce başlıklar:"
                                          : "\"%s\" geçen Türkçe başlıklar:");
  int fixed = int(std::strlen(format)) - 2;  // the words around %s
  int room = SCAN_CAPTION_SIZE - 1 - fixed;
  char text[SCAN_CAPTION_SIZE];
  if (int(std::strlen(scanText)) > room) {
    std::snprintf(text, sizeof text, "%.*s...", room - 3, scanText);
  } else {
    std::snprintf(text, sizeof text, "%s", scanText);
  }
  std::snprintf(caption, sizeof caption, format, text);
}

// "Tarama deseni \"<pattern>\": N baslik", the pattern cut to fit the line.
void logPatternScan() {
  char line[300];
  std::snprintf(line, sizeof line, "Tarama deseni \"%.200s\": %lu baslik", scanText,
                static_cast<unsigned long>(matches.count));
  gLogger->log(line, LOG_HERE);
}

void runScan(HWND dialog) {
  RECT owner;
  GetWindowRect(mainWindow, &owner);
  SetWindowPos(dialog, nullptr, owner.left + SCAN_OFFSET_X, owner.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  pumpMessages();
  selectScanWeights();
  bool pattern = hasScanWildcard(scanText);
  char caption[SCAN_CAPTION_SIZE];
  composeCaption(pattern, caption);
  SetWindowTextW(dialog, wideFrom1254(caption).c_str());
  matches = ScanMatches();
  // The table read once into the scan index (usually in the background beforehand), then one
  // search through it.
  std::shared_ptr<const ScanIndex> index = scanIndexFor(currentDirection, pumpWhileReading);
  if (pattern) {
    findPatternInScanIndex(*index, scanText, addScanMatch, &matches);
    logPatternScan();
  } else {
    findInScanIndex(*index, scanText, addScanMatch, &matches);
  }
  // The list gets the matches in the order found, converted in one piece, with its storage made
  // once: growing it row by row costs more than the scan itself when there are tens of thousands.
  std::wstring names = wideFrom1254(matches.names);
  HWND results = GetDlgItem(dialog, IDC_SCAN_RESULTS);
  SendMessageW(results, WM_SETREDRAW, FALSE, 0);
  SendMessageW(results, LB_INITSTORAGE, matches.count, names.size() * sizeof(wchar_t));
  for (std::size_t at = 0; at < names.size(); at += std::wcslen(names.c_str() + at) + 1) {
    SendMessageW(results, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names.c_str() + at));
  }
  SendMessageW(results, WM_SETREDRAW, TRUE, 0);
  matches = ScanMatches();  // its storage let go
}

}  // namespace

void openScanDialog() {
  static wchar_t shown[SCAN_TEXT_SIZE];
  GetWindowTextW(searchBox, shown, SCAN_TEXT_SIZE);
  cp1254FromWide(shown, scanText, SCAN_TEXT_SIZE);
  if (std::strlen(scanText) < 2) {
    char warning[1000];
    loadResString(IDS_SCAN_TOO_SHORT, warning, sizeof warning);
    showWarning(warning);
    return;
  }
  DialogBoxParamW(appInstance, MAKEINTRESOURCEW(IDD_SCAN), mainWindow, ScanDialogProc, 0);
}

INT_PTR CALLBACK ScanDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      followSchemeInTitleBar(dialog);
      runScan(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      if (HIWORD(wParam) == LBN_SELCHANGE) {
        HWND results = GetDlgItem(dialog, IDC_SCAN_RESULTS);
        LRESULT selected = SendMessageW(results, LB_GETCURSEL, 0, 0);
        static wchar_t headword[5000];
        if (selected != LB_ERR && SendMessageW(results, LB_GETTEXTLEN, selected, 0) <
                                      LRESULT(sizeof headword / sizeof headword[0])) {
          SendMessageW(results, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(headword));
          lookUpText(cp1254FromWide(headword).c_str());
          recordShownLookUp();
        }
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}
