/*
 * Opens an existing dictionary read-only with both name collations registered, and turns a desc
 * blob back into entry text by dropping its trailing byte and deciphering the rest.
 */
#include "store/dbReader.h"

#include <sqlite3.h>

#include "collation.h"
#include "entryCipher.h"
#include "fileSystem.h"

bool openDictionaryReadOnly(const std::string& path, sqlite3*& db, std::string& error) {
  db = nullptr;
  if (!fileExists(path)) {
    error = path + ": no such file";
    return false;
  }
  // The count query makes SQLite read the file, so a file that is not a database fails here rather
  // than at the first real query.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_create_collation(db, "EN_NoCase", SQLITE_UTF8, nullptr, enNoCaseCollation) !=
          SQLITE_OK ||
      sqlite3_create_collation(db, "TR_NoCase", SQLITE_UTF8, nullptr, trNoCaseCollation) !=
          SQLITE_OK ||
      sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
          SQLITE_OK) {
    error = path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    db = nullptr;
    return false;
  }
  return true;
}

void readDescText(sqlite3_stmt* statement, int column, std::string& text) {
  const void* desc = sqlite3_column_blob(statement, column);
  int length = sqlite3_column_bytes(statement, column) - 1;  // the last byte is not text
  text.clear();
  // A NULL column or a blob of one byte or less gives empty text; a 6-byte blob gives 5 text
  // bytes.
  if (!desc || length <= 0) return;
  text.resize(std::size_t(length));
  decipherEntryText(desc, &text[0], length);
}
