#include "tableHeadwords.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>

const WeightTable& directionWeights(int direction) {
  return direction == DIRECTION_EN2TR ? englishWeights : turkishWeights;
}

bool readTableHeadwords(sqlite3* db, int direction, bool withIds, OnTableHeadword onHeadword,
                        void* context, DbFailure& failure, void (*onRows)()) {
  char statementText[100];
  std::snprintf(statementText, sizeof statementText, "SELECT name%s FROM %s ORDER BY id",
                withIds ? ", id" : "", directionTable(direction));
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, statementText, -1, &statement, nullptr) != SQLITE_OK) {
    formatFailure(failure, "Database hatası! : %s\n", sqlite3_errmsg(db));
    return false;
  }
  const WeightTable& weights = directionWeights(direction);
  std::string last;  // the name of the headword given last
  bool any = false;
  int result;
  long rows = 0;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (!name) name = "";
    // A name is read as a C string, as the rest of the program reads it: to its first zero.
    std::size_t size = strnlen(name, std::size_t(sqlite3_column_bytes(statement, 0)));
    bool again = any && compareHeadwords(weights, int(last.size()), last.data(), int(size),
                                         name) == 0;
    if (!again) {
      last.assign(name, size);
      any = true;
      onHeadword(context, withIds ? sqlite3_column_int(statement, 1) : 0, name, size);
    }
    if (onRows && ++rows % 4096 == 0) onRows();
  }
  if (result != SQLITE_DONE) {
    formatFailure(failure, "Database hatası! : %s\n", sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    return false;
  }
  sqlite3_finalize(statement);
  return true;
}
