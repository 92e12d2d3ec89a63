#include "mywords/myWordsWindow.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Logger.h"
#include "appGlobals.h"
#include "dictionary.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "mywords/myWords.h"
#include "mywords/wordsFiles.h"
#include "resource.h"
#include "textCodePage.h"
#include "window/theme.h"
#include "window/windowDpi.h"
#include "words/wordListing.h"

namespace {

constexpr int TAB_COUNT = 2;  // the favourites, the history: the store's kinds in that order
const wchar_t* const TAB_NAMES[TAB_COUNT] = {L"Sık kullanılanlar", L"Geçmiş"};

struct Column {
  const wchar_t* name;
  int width;  // at 96 dpi
  int format;
};
const Column COLUMNS[WORD_COLUMNS] = {{L"Başlık", 110, LVCFMT_LEFT},
                                      {L"Yön", 62, LVCFMT_LEFT},
                                      {L"Çeviri", 140, LVCFMT_LEFT},
                                      {L"Tarih", 112, LVCFMT_LEFT},
                                      {L"Kez", 40, LVCFMT_RIGHT}};

// Export's menu: what (favourites, history, both) in which format.
enum ExportChoice { EXPORT_NONE, EXPORT_CSV_FIRST = 1, EXPORT_ANKI_FIRST = 4 };

struct WordsWindow {
  HWND dialog = nullptr, tabs = nullptr, filter = nullptr, list = nullptr, status = nullptr;
  std::vector<WordRow> rows[TAB_COUNT];
  int tab = 0;
  WordColumn sortColumn[TAB_COUNT] = {WORD_COLUMN_DATE, WORD_COLUMN_DATE};
  bool descending[TAB_COUNT] = {true, true};
  HBRUSH background = nullptr;
};
WordsWindow window;

std::wstring textOf(HWND control) {
  int length = GetWindowTextLengthW(control);
  std::wstring text(size_t(length) + 1, L'\0');
  GetWindowTextW(control, &text[0], length + 1);
  text.resize(size_t(length));
  return text;
}

// The local date and time of a stored time, as Turkish Windows writes them.
std::wstring dateText(std::int64_t time) {
  if (time <= 0) return L"";
  ULARGE_INTEGER ticks;
  ticks.QuadPart = (ULONGLONG(time) + 11644473600ULL) * 10000000ULL;
  FILETIME utc = {ticks.LowPart, ticks.HighPart}, local;
  SYSTEMTIME shown;
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &shown)) return L"";
  wchar_t text[32];
  swprintf(text, 32, L"%02u.%02u.%04u %02u:%02u", shown.wDay, shown.wMonth, shown.wYear,
           shown.wHour, shown.wMinute);
  return text;
}

void readRows() {
  for (auto& rows : window.rows) rows.clear();
  const std::string& path = myWordsPath();
  if (path.empty()) return;
  // What the writer still holds goes to disk first, so the lists show every look-up.
  flushMyWords();
  WordStore store;
  std::string reason;
  if (openWordStore(path, DB_BUSY_TIMEOUT_MS, store, reason) != WORD_STORE_OPENED) return;
  listWords(store, WORD_FAVOURITE, window.rows[WORD_FAVOURITE]);
  listWords(store, WORD_HISTORY, window.rows[WORD_HISTORY]);
  closeWordStore(store);
}

void setCell(int item, int column, const std::wstring& text) {
  LVITEMW cell = {};
  cell.iSubItem = column;
  cell.pszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(window.list, LVM_SETITEMTEXTW, WPARAM(item), reinterpret_cast<LPARAM>(&cell));
}

// The list for the tab, the filter and the order chosen; a row's item data is its index.
void fillList() {
  std::vector<WordRow>& rows = window.rows[window.tab];
  sortWordRows(rows, window.sortColumn[window.tab], window.descending[window.tab]);
  std::string filter = cp1254FromWide(textOf(window.filter).c_str());
  SendMessageW(window.list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(window.list, LVM_DELETEALLITEMS, 0, 0);
  int shown = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const WordRow& row = rows[i];
    if (!wordMatchesFilter(row, filter)) continue;
    std::wstring headword = wideFrom1254(row.headword);
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = shown;
    item.pszText = const_cast<wchar_t*>(headword.c_str());
    item.lParam = LPARAM(i);
    int at = int(SendMessageW(window.list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    setCell(at, WORD_COLUMN_DIRECTION, row.direction == WORD_EN2TR ? L"İng → Tür" : L"Tür → İng");
    setCell(at, WORD_COLUMN_TRANSLATION, wideFrom1254(firstTranslation(row.translations)));
    setCell(at, WORD_COLUMN_DATE, dateText(row.lastTime));
    setCell(at, WORD_COLUMN_COUNT,
            row.kind == WORD_HISTORY ? std::to_wstring(row.count) : std::wstring());
    ++shown;
  }
  SendMessageW(window.list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(window.list, nullptr, TRUE);
  wchar_t count[64];
  swprintf(count, 64, L"%d / %u kelime", shown, unsigned(rows.size()));
  SetWindowTextW(window.status, count);
}

// The index in the tab's rows of a list item (its item data); the rows' size when it has none.
size_t rowIndexOfItem(int item) {
  LVITEMW data = {};
  data.mask = LVIF_PARAM;
  data.iItem = item;
  size_t none = window.rows[window.tab].size();
  if (!SendMessageW(window.list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data))) return none;
  size_t index = size_t(data.lParam);
  return index < none ? index : none;
}

const WordRow* rowOfItem(int item) {
  size_t index = rowIndexOfItem(item);
  const std::vector<WordRow>& rows = window.rows[window.tab];
  return index < rows.size() ? &rows[index] : nullptr;
}

int selectedItem() {
  return int(SendMessageW(window.list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
}

// The row's entry in the main window, which stays beside; a look-up the user meant.
void openSelected() {
  const WordRow* row = rowOfItem(selectedItem());
  if (!row) return;
  std::string headword = row->headword;
  setDirection(row->direction == WORD_EN2TR ? DIRECTION_EN2TR : DIRECTION_TR2EN);
  lookUpText(headword.c_str());
  recordShownLookUp();
}

// Del: the chosen rows go from the list and from the store.
void removeSelected() {
  std::vector<WordRow>& rows = window.rows[window.tab];
  std::vector<bool> gone(rows.size(), false);
  bool any = false;
  for (int item = selectedItem(); item >= 0;
       item = int(SendMessageW(window.list, LVM_GETNEXTITEM, WPARAM(item), LVNI_SELECTED))) {
    size_t index = rowIndexOfItem(item);
    if (index < rows.size()) gone[index] = any = true;
  }
  if (!any) return;
  std::vector<WordRow> kept;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (gone[i]) removeMyWord(rows[i].kind, rows[i].headword, rows[i].direction);
    else kept.push_back(rows[i]);
  }
  rows.swap(kept);
  fillList();
}

void chooseExport() {
  HMENU menu = CreatePopupMenu();
  const wchar_t* what[3] = {L"Sık kullanılanlar", L"Geçmiş", L"İkisi birden"};
  for (int format = 0; format < 2; ++format) {
    if (format) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (int i = 0; i < 3; ++i) {
      std::wstring item = std::wstring(what[i]) + (format ? L" (Anki notları)..." : L" (CSV)...");
      AppendMenuW(menu, MF_STRING, UINT_PTR((format ? EXPORT_ANKI_FIRST : EXPORT_CSV_FIRST) + i),
                  item.c_str());
    }
  }
  RECT button;
  GetWindowRect(GetDlgItem(window.dialog, IDC_MY_WORDS_EXPORT), &button);
  int choice = TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_BOTTOMALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                              button.left, button.top, 0, window.dialog, nullptr);
  DestroyMenu(menu);
  if (choice <= EXPORT_NONE) return;
  bool anki = choice >= EXPORT_ANKI_FIRST;
  int which = choice - (anki ? EXPORT_ANKI_FIRST : EXPORT_CSV_FIRST);  // 0, 1 or 2 (both)
  std::vector<WordRow> rows;
  for (int kind = 0; kind < TAB_COUNT; ++kind) {
    if (which == 2 || which == kind) {
      rows.insert(rows.end(), window.rows[kind].begin(), window.rows[kind].end());
    }
  }
  exportWords(window.dialog, rows, anki ? WORDS_ANKI : WORDS_CSV);
}

void setUpList() {
  SendMessageW(window.list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
               LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP);
  int dpi = dpiOfWindow(window.dialog);
  for (int i = 0; i < WORD_COLUMNS; ++i) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = const_cast<wchar_t*>(COLUMNS[i].name);
    column.cx = MulDiv(COLUMNS[i].width, dpi, 96);
    column.fmt = COLUMNS[i].format;
    SendMessageW(window.list, LVM_INSERTCOLUMNW, WPARAM(i), reinterpret_cast<LPARAM>(&column));
  }
  const ColourScheme& colours = schemeColours();
  SendMessageW(window.list, LVM_SETBKCOLOR, 0, colourRef(colours.fieldBack));
  SendMessageW(window.list, LVM_SETTEXTBKCOLOR, 0, colourRef(colours.fieldBack));
  SendMessageW(window.list, LVM_SETTEXTCOLOR, 0, colourRef(colours.fieldText));
  for (int i = 0; i < TAB_COUNT; ++i) {
    TCITEMW tab = {};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<wchar_t*>(TAB_NAMES[i]);
    SendMessageW(window.tabs, TCM_INSERTITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&tab));
  }
}

void initialise(HWND dialog) {
  window = WordsWindow();
  window.dialog = dialog;
  window.tabs = GetDlgItem(dialog, IDC_MY_WORDS_TABS);
  window.filter = GetDlgItem(dialog, IDC_MY_WORDS_FILTER);
  window.list = GetDlgItem(dialog, IDC_MY_WORDS_LIST);
  window.status = GetDlgItem(dialog, IDC_MY_WORDS_STATUS);
  followSchemeInTitleBar(dialog);
  setUpList();
  readRows();
  if (myWordsPath().empty()) {
    EnableWindow(GetDlgItem(dialog, IDC_MY_WORDS_IMPORT), FALSE);
  }
  fillList();
  SetFocus(window.list);
}

bool onNotify(const NMHDR& header, LPARAM lParam) {
  if (header.hwndFrom == window.tabs && header.code == TCN_SELCHANGE) {
    window.tab = int(SendMessageW(window.tabs, TCM_GETCURSEL, 0, 0)) == 1 ? 1 : 0;
    fillList();
    return true;
  }
  if (header.hwndFrom != window.list) return false;
  if (header.code == LVN_COLUMNCLICK) {
    WordColumn column = WordColumn(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
    // The same column again turns its order round; dates and counts start with the largest.
    if (window.sortColumn[window.tab] == column) {
      window.descending[window.tab] = !window.descending[window.tab];
    } else {
      window.sortColumn[window.tab] = column;
      window.descending[window.tab] = column == WORD_COLUMN_DATE || column == WORD_COLUMN_COUNT;
    }
    fillList();
    return true;
  }
  if (header.code == NM_DBLCLK) {
    openSelected();
    return true;
  }
  if (header.code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_DELETE) {
    removeSelected();
    return true;
  }
  return false;
}

INT_PTR CALLBACK myWordsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      initialise(dialog);
      return FALSE;  // the focus is set
    case WM_NOTIFY:
      return onNotify(*reinterpret_cast<const NMHDR*>(lParam), lParam);
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      // The dialog, its labels and the filter; the tabs keep the system's colours, which their
      // own drawing expects.
      if (reinterpret_cast<HWND>(lParam) == window.tabs ||
          WindowFromDC(reinterpret_cast<HDC>(wParam)) == window.tabs) {
        return FALSE;
      }
      if (HBRUSH brush = colourField(reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<INT_PTR>(brush);
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_MY_WORDS_FILTER:
          if (HIWORD(wParam) == EN_CHANGE) fillList();
          return TRUE;
        case IDC_MY_WORDS_EXPORT:
          chooseExport();
          return TRUE;
        case IDC_MY_WORDS_IMPORT:
          if (importWords(dialog, myWordsPath())) {
            readRows();
            reloadFavourites();
            fillList();
          }
          return TRUE;
        case IDOK:  // Enter: the row chosen in the list opens
          if (GetFocus() == window.list) openSelected();
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace

void openMyWordsWindow() {
  gLogger->log("Kelimelerim penceresi acildi", LOG_HERE);
  DialogBoxParamW(appInstance, MAKEINTRESOURCEW(IDD_MY_WORDS), mainWindow, myWordsProc, 0);
}
