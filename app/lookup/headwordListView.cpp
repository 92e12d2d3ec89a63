// The headword list and the direction: the list box always holds a window of up to 100
// headwords, each once: position k shows the group of listRows[k].rows rows from
// listRows[k].firstId (rows equal under the table's collation stand as one headword).
#include <windows.h>

#include <cstdio>

#include "groupEntry.h"
#include "headwordGroups.h"
#include "headwordList.h"
#include "lookup/database.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "lookup/forgivingLookup.h"
#include "lookup/inflectedLookup.h"
#include "lookup/scanIndexCache.h"
#include "mywords/myWords.h"
#include "resource.h"
#include "textCodePage.h"
#include "trimBlanks.h"

namespace {

int anchorId = 0;  // a row of the group the list is centred on

struct ListRow {
  int firstId;
  int rows;
};
ListRow listRows[GROUP_PAGE_SIZE];
int listRowCount = 0;

void addListRow(void*, const char* name, int firstId, int rows) {
  if (listRowCount == GROUP_PAGE_SIZE) return;
  listRows[listRowCount++] = {firstId, rows};
  SendMessageW(headwordList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideFrom1254(name).c_str()));
}

void fillHeadwordList() {
  SendMessageW(headwordList, WM_SETREDRAW, FALSE, 0);
  SendMessageW(headwordList, LB_RESETCONTENT, 0, 0);
  listRowCount = 0;
  int anchorIndex = 0;
  static DbFailure failure;
  if (!loadGroupPage(anchorId, addListRow, nullptr, anchorIndex, failure)) failDatabase(failure);
  // Selecting by program sends no LBN_SELCHANGE: filling never changes the entry shown.
  SendMessageW(headwordList, LB_SETCURSEL, anchorIndex, 0);
  SendMessageW(headwordList, LB_SETTOPINDEX, anchorIndex, 0);
  SendMessageW(headwordList, WM_SETREDRAW, TRUE, 0);
}

// A look-up's statements in one read of the file (startReading); a failure is fatal, as for
// every statement.
void startLookUp() {
  static DbFailure failure;
  if (!startReading(failure)) failDatabase(failure);
}

void finishLookUp() {
  static DbFailure failure;
  if (!finishReading(failure)) failDatabase(failure);
}

// The group at the selected list position; false when nothing is selected.
bool selectedGroup(ListRow& row) {
  LRESULT position = SendMessageW(headwordList, LB_GETCURSEL, 0, 0);
  if (position == LB_ERR || position >= listRowCount) return false;
  row = listRows[position];
  return true;
}

}  // namespace

void setDirection(int direction) {
  if (direction == currentDirection) return;
  bool english = direction == DIRECTION_EN2TR;
  SendMessageW(en2trButton, BM_SETCHECK, english ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageW(en2trButton, BM_SETIMAGE, IMAGE_BITMAP,
               reinterpret_cast<LPARAM>(english ? en2trBitmap : en2trOffBitmap));
  SendMessageW(tr2enButton, BM_SETCHECK, english ? BST_UNCHECKED : BST_CHECKED, 0);
  SendMessageW(tr2enButton, BM_SETIMAGE, IMAGE_BITMAP,
               reinterpret_cast<LPARAM>(english ? tr2enOffBitmap : tr2enBitmap));
  CheckMenuItem(dictionaryMenu, IDM_EN2TR, MF_BYCOMMAND | (english ? MF_CHECKED : MF_UNCHECKED));
  CheckMenuItem(dictionaryMenu, IDM_TR2EN, MF_BYCOMMAND | (english ? MF_UNCHECKED : MF_CHECKED));
  anchorId = 1;
  // Clearing the box may run a nested lookup: it still uses the old table, as the direction
  // changes only below.
  SetWindowTextW(searchBox, L"");
  SetWindowTextW(entryDisplay, L"");
  currentDirection = direction;
  startLookUp();
  fillHeadwordList();
  showSelectedEntry();
  finishLookUp();
  scanDirectionChanged();
}

void lookUpText(const char* text) {
  SetWindowTextW(searchBox, wideFrom1254(text).c_str());
  lookUpSearchText();
}

void lookUpWord(const char* text) {
  std::string word = text;
  trimBlanks(word);
  // A headword found is a look-up the user meant: it goes into his history.
  if (isHeadwordOfDirection(word)) {
    lookUpText(text);
    recordShownLookUp();
    return;
  }
  static WordOffer offer;
  if (findUnmarkedHeadwords(word, offer) && offer.ids.size() == 1) {
    lookUpText(offer.names[0].c_str());
    recordShownLookUp();
    return;
  }
  if (offer.ids.empty()) {
    std::string headword = handedOverHeadword(text);
    if (!headword.empty()) {
      lookUpText(headword.c_str());
      recordShownLookUp();
      return;
    }
    if (!findSuggestions(word, offer)) {
      lookUpText(text);  // nothing near it: the list lands as on typing
      return;
    }
  }
  // The box keeps what was looked up; the list lands on the first headword offered, and the
  // display offers them all.
  SetWindowTextW(searchBox, wideFrom1254(text).c_str());
  anchorId = offer.ids[0];
  startLookUp();
  fillHeadwordList();
  finishLookUp();
  showOffer(text, offer.kind, offer.names);
}

bool isEnterInSearchBox(const MSG& message) {
  return message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
         GetParent(message.hwnd) == searchBox &&
         !SendMessageW(searchBox, CB_GETDROPPEDSTATE, 0, 0);
}

void lookUpEnteredWord() {
  static wchar_t shown[SEARCH_TEXT_SIZE];
  GetWindowTextW(searchBox, shown, SEARCH_TEXT_SIZE);
  static char typed[SEARCH_TEXT_SIZE];
  cp1254FromWide(shown, typed, SEARCH_TEXT_SIZE);
  trimBlanks(typed);
  if (typed[0]) lookUpWord(typed);
}

void lookUpSearchText() {
  // The box's Unicode text, converted once; a letter code page 1254 lacks is looked up as '?'.
  static wchar_t shown[SEARCH_TEXT_SIZE];
  GetWindowTextW(searchBox, shown, SEARCH_TEXT_SIZE);
  static char typed[SEARCH_TEXT_SIZE];
  cp1254FromWide(shown, typed, SEARCH_TEXT_SIZE);
  static DbFailure failure;
  startLookUp();
  if (!findAnchorId(typed, anchorId, failure)) failDatabase(failure);
  if (int unmarked = unmarkedLanding(typed, anchorId)) anchorId = unmarked;
  fillHeadwordList();
  showSelectedEntry();
  finishLookUp();
}

void showSelectedEntry() {
  ListRow row;
  if (!selectedGroup(row)) return;
  startLookUp();
  showGroup(row.firstId, row.rows);
  finishLookUp();
}

void recenterOnSelection() {
  ListRow row;
  if (!selectedGroup(row)) return;
  anchorId = row.firstId;
  startLookUp();
  fillHeadwordList();
  finishLookUp();
}

void openEntryLink(int link) {
  const char* shown = entryLinkTarget(link);
  if (!shown) return;
  int direction = entryLinkDirection(link);
  // Our own copy: switching the direction and showing the entry replace the links.
  static char target[LINK_TARGET_SIZE];
  std::snprintf(target, sizeof target, "%s", shown);
  setDirection(direction);
  lookUpText(target);
}

