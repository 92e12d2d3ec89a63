#include "lookup/database.h"

#include <windows.h>

#include "errors.h"
#include "textCodePage.h"
#include "tools.h"

std::wstring dictionaryPath() { return executableFolder() + L"\\dict.db"; }

void openDictionary() {
  std::wstring path = dictionaryPath();
  // SQLite takes its file names in UTF-8, which holds every letter of the folder's name.
  static DbFailure failure;
  if (!openDictionaryFile(cp1254FromWide(path.c_str()).c_str(), utf8FromWide(path.c_str()).c_str(),
                          failure)) {
    fatalError(failure.text);
  }
}

void failDatabase(const DbFailure& failure) {
  closeDictionary();
  fatalError(failure.text);
}
