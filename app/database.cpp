/*
 * Builds the path of dict.db in the executable's folder and opens it, passing the path both as
 * built and converted to UTF-8. A failure from opening or from a later query ends the program with
 * the failure's text.
 */
#include "database.h"

#include <windows.h>

#include <cstdio>

#include "appGlobals.h"
#include "errors.h"
#include "tools.h"

namespace {

// SQLite takes file names in UTF-8; the program's paths are in the ANSI code page.
void ansiToUtf8(const char* ansi, char* utf8, int capacity) {
  wchar_t wide[PATH_BUFFER_SIZE];
  int length = MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide, PATH_BUFFER_SIZE);
  // If either conversion fails, the path's bytes are copied unchanged, which still works for an
  // ASCII path.
  if (length == 0 || WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, capacity, nullptr, nullptr) == 0) {
    std::snprintf(utf8, capacity, "%s", ansi);
  }
}

}  // namespace

void openDictionary() {
  char folder[PATH_BUFFER_SIZE];
  executableFolder(folder, sizeof folder);
  char path[PATH_BUFFER_SIZE];
  std::snprintf(path, sizeof path, "%s\\%s", folder, "dict.db");
  // Three UTF-8 bytes per wide character are enough for any character the ANSI code page can hold.
  char utf8Path[3 * PATH_BUFFER_SIZE];
  ansiToUtf8(path, utf8Path, sizeof utf8Path);
  static DbFailure failure;
  if (!openDictionaryFile(path, utf8Path, failure)) fatalError(failure.text);
}

void failDatabase(const DbFailure& failure) {
  closeDictionary();
  fatalError(failure.text);
}
