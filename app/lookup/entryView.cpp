// The entry display: the entry of a headword, its picture, its links, and the search box
// history it adds to.
#include <windows.h>

#include <richedit.h>

#include <cstdio>

#include "Logger.h"
#include "PictureViewer.h"
#include "Pictures.h"
#include "appGlobals.h"
#include "closingParagraphMark.h"
#include "dictionary.h"
#include "entryDocument.h"
#include "groupEntry.h"
#include "offerEntry.h"
#include "lookup/database.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "lookup/richText.h"
#include "mywords/favouriteStar.h"
#include "words/wordSummary.h"
#include "window/accessibleControls.h"
#include "window/mainWndProc.h"
#include "window/theme.h"
#include "textCodePage.h"
#include "trimBlanks.h"

namespace {

// The headword shown and its direction, for the user's word lists; empty for the credits and
// an offer.
std::string shownName;
int shownNameDirection = DIRECTION_EN2TR;

void noteShown(const char* headword) {
  shownName = headword;
  shownNameDirection = currentDirection;
  showFavouriteStar(true);
}

// The links of the entry shown: what a click on one of them opens.
EntryLink shownLinks[GROUP_LINKS];
int shownLinkCount = 0;

void showPictureOf(const char* headword) {
  if (!gPictures.isEnabled()) return;
  if (currentDirection != DIRECTION_EN2TR) {
    gPictureViewer.showPicture(nullptr, nullptr);
    return;
  }
  static char line[PATH_BUFFER_SIZE];
  std::snprintf(line, sizeof line, "Su madde icin resim gosterilmeye calisilacak: \"%s\"",
                headword);
  gLogger->log(line, LOG_HERE);
  HBITMAP picture = gPictures.findPicture(headword);
  gLogger->log(picture ? "Madde icin resim bulundu ve dolduruldu, gosterilmeye calisilacak"
                       : "Madde icin resim bulunamadi ya da doldurulamadi",
               LOG_HERE);
  gPictureViewer.showPicture(picture, headword);
}

// One stored row as the display always showed it: an English headword with one entry.
void showRowEntry(int id) {
  static Entry entry;
  static DbFailure failure;
  if (!composeEntry(id, entry, failure)) failDatabase(failure);
  // A broken row is shown as far as it goes; the log says what was wrong with it.
  if (entry.fault[0]) gLogger->log(entry.fault, LOG_HERE);
  if (entry.translationFault[0]) gLogger->log(entry.translationFault, LOG_HERE);
  char* headword = entry.headword;  // our own copy of the row's name
  addToHistory(headword);           // from here on the headword is trimmed
  noteShown(headword);
  showPictureOf(headword);
  dropClosingParagraphMark(entry.document);  // the same display; see the function
  setRichText(entryDisplay, entry.document);
  shownLinkCount = 0;
  colourEntryDisplay(true);
  announceEntry(headword);
}

// The link of the entry shown that holds character position of the display; -1 when none does.
int entryLinkAt(int position) {
  for (int i = 0; i < shownLinkCount; ++i) {
    if (position >= shownLinks[i].start && position < shownLinks[i].start + shownLinks[i].length) {
      return i;
    }
  }
  return -1;
}

WNDPROC richEditProc = nullptr;

// The display with a pointing hand over the links of the entry shown.
LRESULT CALLBACK entryDisplayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT && shownLinkCount > 0) {
    POINT cursor;
    if (GetCursorPos(&cursor) && ScreenToClient(window, &cursor) && entryLinkAtPoint(cursor) >= 0) {
      SetCursor(linkCursor);
      return TRUE;
    }
  }
  return CallWindowProcW(richEditProc, window, message, wParam, lParam);
}

// A composed entry with links into the display.
void showLinkedEntry(GroupEntry& entry) {
  dropClosingParagraphMark(entry.document);
  setRichText(entryDisplay, entry.document);
  shownLinkCount = entry.linkCount;
  for (int i = 0; i < shownLinkCount; ++i) shownLinks[i] = entry.links[i];
  colourEntryDisplay(true);
}

// Colours a range of the display's characters; a system colour as "automatic", as the
// document's own \cf0.
void colourRange(int start, int end, const SchemeColour& colour) {
  CHARFORMAT2W format = {};
  format.cbSize = sizeof format;
  format.dwMask = CFM_COLOR;
  if (colour.system != NOT_SYSTEM) {
    format.dwEffects = CFE_AUTOCOLOR;
  } else {
    format.crTextColor = colourRef(colour);
  }
  CHARRANGE range = {start, end};
  SendMessageW(entryDisplay, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  SendMessageW(entryDisplay, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

}  // namespace

void showGroup(int firstId, int rows) {
  if (currentDirection == DIRECTION_EN2TR && rows == 1) {
    showRowEntry(firstId);
    return;
  }
  static GroupEntry entry;
  static DbFailure failure;
  if (!composeGroupEntry(firstId, rows, entry, failure)) failDatabase(failure);
  // Broken rows are left out; the log says which.
  if (entry.fault[0]) gLogger->log(entry.fault, LOG_HERE);
  if (entry.translationFault[0]) gLogger->log(entry.translationFault, LOG_HERE);
  char* headword = entry.headword;
  addToHistory(headword);
  noteShown(headword);
  showPictureOf(headword);
  showLinkedEntry(entry);
  announceEntry(headword);
}

void showOffer(const char* typed, OfferKind kind, const std::vector<std::string>& names) {
  static GroupEntry entry;
  composeOfferEntry(typed, kind, names, currentDirection, entry);
  // No headword is shown: no picture, nothing for the history.
  if (gPictures.isEnabled()) gPictureViewer.showPicture(nullptr, nullptr);
  forgetShownHeadword();
  showLinkedEntry(entry);
  announceEntry(entry.headword);
}

void colourEntryDisplay(bool fresh) {
  if (fresh && currentScheme() == SCHEME_LIGHT) return;
  const ColourScheme& colours = schemeColours();
  // The reader keeps his place: the selection and the scroll position stay as they were.
  SendMessageW(entryDisplay, WM_SETREDRAW, FALSE, 0);
  CHARRANGE kept = {0, 0};
  SendMessageW(entryDisplay, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&kept));
  POINT scroll = {0, 0};
  SendMessageW(entryDisplay, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
  colourRange(0, -1, colours.displayText);
  for (int i = 0; i < shownLinkCount; ++i) {
    colourRange(shownLinks[i].start, shownLinks[i].start + shownLinks[i].length, colours.link);
  }
  SendMessageW(entryDisplay, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&kept));
  SendMessageW(entryDisplay, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
  SendMessageW(entryDisplay, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(entryDisplay, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void watchEntryLinks() {
  richEditProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      entryDisplay, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entryDisplayProc)));
}

int entryLinkAtPoint(POINT client) {
  if (shownLinkCount == 0) return -1;
  // The character nearest the point: beyond the end of a line that is the line's break, so a
  // link is found only over its own letters.
  POINTL point = {client.x, client.y};
  LRESULT position = SendMessageW(entryDisplay, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point));
  return entryLinkAt(int(position));
}

const char* entryLinkTarget(int link) {
  return link >= 0 && link < shownLinkCount ? shownLinks[link].target : nullptr;
}

int entryLinkDirection(int link) {
  return link >= 0 && link < shownLinkCount ? shownLinks[link].direction : currentDirection;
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

const std::string& shownHeadword() { return shownName; }

int shownDirection() { return shownNameDirection; }

std::string shownTranslations() {
  if (shownName.empty()) return std::string();
  // A Turkish headword's translations are its links, ranked; an English entry is its text.
  if (shownNameDirection == DIRECTION_TR2EN && shownLinkCount > 0) {
    std::vector<std::string> targets;
    for (int i = 0; i < shownLinkCount; ++i) targets.push_back(shownLinks[i].target);
    return joinedTranslations(targets);
  }
  int length = GetWindowTextLengthW(entryDisplay);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(entryDisplay, &text[0], length + 1);
  return entrySummary(cp1254FromWide(text.c_str()), shownName);
}

void forgetShownHeadword() {
  shownName.clear();
  showFavouriteStar(false);
}
