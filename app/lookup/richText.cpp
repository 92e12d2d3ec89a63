#include "lookup/richText.h"

#include <richedit.h>

#include "textCodePage.h"

void setRichText(HWND richEdit, const char* rtf) {
  // The RTF reader takes the document's bytes as they are: a document is never converted as a
  // whole, its letters are read in the code page it names.
  // Drawn once, when the text and the caret are both in place (Wine's control otherwise draws
  // the new text, then again for the caret).
  SendMessageW(richEdit, WM_SETREDRAW, FALSE, 0);
  SETTEXTEX replaceAll = {ST_DEFAULT, TEXT_CODE_PAGE};
  SendMessageW(richEdit, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&replaceAll),
               reinterpret_cast<LPARAM>(rtf));
  SendMessageW(richEdit, EM_SETSEL, 0, 0);
  SendMessageW(richEdit, WM_SETREDRAW, TRUE, 0);
  // The frame too: the scroll bar that a longer text brings (or a shorter one takes away) is
  // drawn in it, and with drawing off it was not.
  RedrawWindow(richEdit, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}
