#include "handover/clipboardLookup.h"

#include <cstdio>
#include <string>

#include "Logger.h"
#include "appGlobals.h"
#include "handover/clipboardText.h"
#include "handover/copiedText.h"
#include "handover/doubleCopy.h"
#include "headwordList.h"
#include "lookup/database.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "lookup/inflectedLookup.h"

namespace {

bool listening = false;
DoubleCopyWatch watch;

// AddClipboardFormatListener and RemoveClipboardFormatListener, looked up when needed: Windows XP
// has neither, and the program still starts there.
using ListenerCall = BOOL(WINAPI*)(HWND);
ListenerCall listenerCall(const char* name) {
  HMODULE user = GetModuleHandleW(L"user32.dll");
  // Through void*: the found procedure has the type asked for, not FARPROC's.
  return user ? reinterpret_cast<ListenerCall>(reinterpret_cast<void*>(GetProcAddress(user, name)))
              : nullptr;
}

// Why the clipboard holds nothing to compare as text, or null when it holds a text (in text).
const char* readCopy(std::string& text) {
  HWND owner = GetClipboardOwner();
  DWORD ownerProcess = 0;
  if (owner) GetWindowThreadProcessId(owner, &ownerProcess);
  // A word copied from the entry display is the user's own reading, not a request.
  if (ownerProcess == GetCurrentProcessId()) return "programin kendi kopyasi";
  if (IsClipboardFormatAvailable(CF_HDROP)) return "dosya listesi";
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return "metin degil";
  // One character more than a word may have tells a longer text.
  if (!readClipboardText(COPIED_TEXT_LIMIT + 1, text)) return "pano okunamadi";
  return nullptr;
}

// The current direction, unless the word is no headword there and is one in the other direction,
// or, a headword in neither, is an inflected form of one only there; a word with a letter only
// Turkish has is Turkish.
int directionFor(const char* word) {
  if (hasTurkishLetters(word)) return DIRECTION_TR2EN;
  static DbFailure failure;
  bool here = false;
  if (!hasHeadword(directionTable(currentDirection), word, here, failure)) failDatabase(failure);
  if (here) return currentDirection;
  int other = currentDirection == DIRECTION_EN2TR ? DIRECTION_TR2EN : DIRECTION_EN2TR;
  bool there = false;
  if (!hasHeadword(directionTable(other), word, there, failure)) failDatabase(failure);
  if (there) return other;
  if (!inflectedHeadword(currentDirection, word).empty()) return currentDirection;
  return inflectedHeadword(other, word).empty() ? currentDirection : other;
}

// Shows the window, from the notification area or the taskbar too, and gives it the keyboard.
// When the system keeps another program in front (its foreground lock), the taskbar button
// flashes until the user comes.
void bringForward() {
  if (!IsWindowVisible(mainWindow) || IsIconic(mainWindow)) ShowWindow(mainWindow, SW_SHOWNORMAL);
  SetForegroundWindow(mainWindow);
  if (GetForegroundWindow() != mainWindow) {
    FLASHWINFO flash = {sizeof flash, mainWindow, FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0};
    FlashWindowEx(&flash);
    gLogger->log("Pencere one getirilemedi, gorev cubugundaki dugmesi yanip sonuyor", LOG_HERE);
  }
  SetFocus(searchBox);
  // The word stands selected: the next word typed takes its place.
  SendMessageW(searchBox, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

}  // namespace

void startClipboardLookup() {
  if (listening) return;
  ListenerCall add = listenerCall("AddClipboardFormatListener");
  if (!add || !add(mainWindow)) {
    gLogger->log("Pano dinlenemiyor, iki kez kopyalanan kelime aranmayacak. sebep:", LOG_HERE);
    logLastError();
    return;
  }
  listening = true;
  watch = DoubleCopyWatch();
  gLogger->log("Pano dinleniyor: iki kez kopyalanan kelime aranacak", LOG_HERE);
}

void stopClipboardLookup() {
  if (!listening) return;
  ListenerCall remove = listenerCall("RemoveClipboardFormatListener");
  if (remove) remove(mainWindow);
  listening = false;
  gLogger->log("Pano artik dinlenmiyor", LOG_HERE);
}

void msgClipboardUpdate() {
  if (!listening) return;
  DWORD now = GetTickCount();
  std::string text;
  const char* notText = readCopy(text);
  // A copy of no text takes part as its kind: the same kind twice is a double copy too, and is
  // logged as left alone.
  if (!isDoubleCopy(watch, notText ? std::string("\x01") + notText : text, now)) return;

  static char line[200];
  char word[LOOKUP_TEXT_LIMIT + 1];
  CopiedTextKind kind = notText ? kCopiedNotAWord : copiedWord(text.c_str(), word);
  if (notText || kind != kCopiedWord) {
    std::snprintf(line, sizeof line, "Iki kez kopyalanan aranmadi: %s",
                  notText ? notText : copiedTextReason(kind));
    gLogger->log(line, LOG_HERE);
    return;
  }
  std::snprintf(line, sizeof line, "Iki kez kopyalanan kelime araniyor: \"%s\"", word);
  gLogger->log(line, LOG_HERE);
  setDirection(directionFor(word));
  lookUpWord(word);
  bringForward();
}

void pasteFromClipboard() {
  // The Unicode text: the system offers it also for text another program placed in its own
  // code page, converted from that code page (the clipboard's locale), which only it knows.
  std::string text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !readClipboardText(LOOKUP_TEXT_LIMIT, text)) {
    return;
  }
  // Setting the text does not raise the box's edit-change notification everywhere (not under
  // Wine): the pasted text is looked up here, as a word handed over.
  lookUpWord(text.c_str());
}
