// The entry display: the entry of a row, its picture, and the search box history it adds to.
#include <windows.h>

#include <cstdio>

#include "Logger.h"
#include "PictureViewer.h"
#include "Pictures.h"
#include "appGlobals.h"
#include "closingParagraphMark.h"
#include "dictionary.h"
#include "entryDocument.h"
#include "lookup/database.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "lookup/richText.h"
#include "textCodePage.h"
#include "trimBlanks.h"

namespace {

constexpr int HISTORY_SIZE = 10;

}  // namespace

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
