#include "headwordList.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

#include "trimBlanks.h"

int anchorIndexFor(int anchorId) {
  return anchorId - HEADWORDS_ABOVE_ANCHOR < 1 ? anchorId - 1 : HEADWORDS_ABOVE_ANCHOR;
}

namespace {

// The id of the first row of table whose name stands to text as comparison says ("=", ">="),
// under the table's collation; found tells whether there is one.
bool firstIdWhere(const char* table, const char* comparison, const char* text, bool& found,
                  int& id, DbFailure& failure) {
  char statementText[200];
  std::snprintf(statementText, sizeof statementText, "SELECT id FROM %s WHERE name %s ? limit 1",
                table, comparison);
  // Kept prepared: every keystroke asks it.
  sqlite3_stmt* statement = keptStatement(statementText, failure, true);
  if (!statement) return false;
  if (sqlite3_bind_text(statement, 1, text, int(std::strlen(text)), SQLITE_STATIC) != SQLITE_OK) {
    formatFailure(failure, "Database hatası! : SQL statement bind edilemedi %s\n", statementText);
    return false;
  }
  int result = sqlite3_step(statement);
  found = result == SQLITE_ROW;
  if (found) id = sqlite3_column_int(statement, 0);
  // The reset ends the read, and after a failed step hands SQLite's own reason (a damaged or
  // replaced file) to the connection, where the message reads it; the bare step says only
  // "SQL logic error".
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (!found && result != SQLITE_DONE) {
    formatFailure(failure, "Database hatası! : SQL statement step edilemedi %s\n%s\nret=%d",
                  statementText, sqlite3_errmsg(dictionaryDb), result);
    return false;
  }
  return true;
}

}  // namespace

bool findAnchorId(const char* typedText, int& anchorId, DbFailure& failure) {
  char text[SEARCH_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%s", typedText);
  trimBlanks(text);
  if (!text[0]) {
    anchorId = 1;
    return true;
  }
  bool found = false;
  if (!firstIdWhere(currentTable(), ">=", text, found, anchorId, failure)) return false;
  if (!found) anchorId = 1;  // nothing at or after the text: back to the first headword
  return true;
}

bool readHeadwordName(int id, std::string& name, DbFailure& failure) {
  name.clear();
  char statementText[100];
  std::snprintf(statementText, sizeof statementText, "SELECT name FROM %s WHERE id=?",
                currentTable());
  sqlite3_stmt* statement = keptStatement(statementText, failure);
  if (!statement) return false;
  sqlite3_bind_int(statement, 1, id);
  int step = sqlite3_step(statement);
  if (step == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    if (text) name = reinterpret_cast<const char*>(text);
  }
  return finishKeptStatement(statement, step, failure);
}

bool hasHeadword(const char* table, const char* text, bool& found, DbFailure& failure) {
  int id = 0;
  return firstIdWhere(table, "=", text, found, id, failure);
}

bool loadHeadwordPage(int firstId, void (*addHeadword)(void* context, const char* name),
                      void* context, DbFailure& failure) {
  char statementText[200];
  std::snprintf(statementText, sizeof statementText,
                "SELECT name FROM %s WHERE id >= %d ORDER BY id LIMIT %d", currentTable(), firstId,
                HEADWORD_PAGE_SIZE);
  return forEachName(statementText, addHeadword, context, failure);
}
