#include "dictionary.h"

#include <sqlite3.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "collation.h"

sqlite3* dictionaryDb = nullptr;
int currentDirection = 0;
bool dictionaryHasFrequency = false;

const char* directionTable(int direction) {
  return direction == DIRECTION_EN2TR ? "en2tr" : "tr2en";
}

const char* currentTable() { return directionTable(currentDirection); }

void formatFailure(DbFailure& failure, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(failure.text, sizeof failure.text, format, args);
  va_end(args);
}

bool openDictionaryFile(const char* path, const char* utf8Path, DbFailure& failure) {
  // Asked of SQLite's own file layer, with the name it is given: on Windows that is UTF-16 from
  // UTF-8, so a folder with letters of any language is found.
  sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  int exists = 0;
  if (!files || files->xAccess(files, utf8Path, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK ||
      !exists) {
    formatFailure(failure, "Database dosyası %s bulunamadı!\n", path);
    return false;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open(utf8Path, &db) != SQLITE_OK) {
    formatFailure(failure, "Database dosyası açılamadı!: %s\n", sqlite3_errmsg(db));
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, DB_BUSY_TIMEOUT_MS);
  if (sqlite3_create_collation(db, "EN_NoCase", SQLITE_UTF8, nullptr, enNoCaseCollation) !=
      SQLITE_OK) {
    sqlite3_close(db);
    formatFailure(failure, "Could attach EN_NoCase collation");
    return false;
  }
  if (sqlite3_create_collation(db, "TR_NoCase", SQLITE_UTF8, nullptr, trNoCaseCollation) !=
      SQLITE_OK) {
    sqlite3_close(db);
    formatFailure(failure, "Could attach TR_NoCase collation");
    return false;
  }
  // An entry shows the English entries of all its translations, read from all over the file:
  // a cache that holds the whole file (14 MB with FreeDict's data) spares reading its pages
  // again at every keystroke. It grows only with the pages read.
  sqlite3_exec(db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
  for (const char* table : {"en2tr", "tr2en"}) {
    char probe[100];
    std::snprintf(probe, sizeof probe, "SELECT ID FROM %s LIMIT 1", table);
    char* error = nullptr;
    if (sqlite3_exec(db, probe, nullptr, nullptr, &error) != SQLITE_OK) {
      formatFailure(failure, "Database dosyası yalnış! : %s\n", error ? error : "");
      sqlite3_free(error);
      sqlite3_close(db);
      return false;
    }
  }
  sqlite3_stmt* frequency = nullptr;
  dictionaryHasFrequency =
      sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='en_frequency'",
                         -1, &frequency, nullptr) == SQLITE_OK &&
      sqlite3_step(frequency) == SQLITE_ROW;
  sqlite3_finalize(frequency);
  dictionaryDb = db;
  return true;
}

namespace {

// The few statements a keystroke runs; preparing them again each time costs as much as running.
constexpr int KEPT_STATEMENTS = 16;
constexpr int KEPT_TEXT_SIZE = 200;

struct KeptStatement {
  char text[KEPT_TEXT_SIZE];
  bool legacy;
  sqlite3_stmt* statement;
};

KeptStatement keptStatements[KEPT_STATEMENTS];
int keptCount = 0;

void finalizeKeptStatements() {
  for (int i = 0; i < keptCount; ++i) sqlite3_finalize(keptStatements[i].statement);
  keptCount = 0;
}

}  // namespace

sqlite3_stmt* keptStatement(const char* statementText, DbFailure& failure, bool legacy) {
  for (int i = 0; i < keptCount; ++i) {
    if (keptStatements[i].legacy == legacy &&
        std::strcmp(keptStatements[i].text, statementText) == 0) {
      sqlite3_reset(keptStatements[i].statement);
      sqlite3_clear_bindings(keptStatements[i].statement);
      return keptStatements[i].statement;
    }
  }
  if (std::strlen(statementText) >= KEPT_TEXT_SIZE) {
    formatFailure(failure, "Database hatası! : SQL statement hazirlanamadi %s\n", statementText);
    return nullptr;
  }
  sqlite3_stmt* statement = nullptr;
  int prepared = legacy ? sqlite3_prepare(dictionaryDb, statementText, -1, &statement, nullptr)
                        : sqlite3_prepare_v2(dictionaryDb, statementText, -1, &statement, nullptr);
  if (prepared != SQLITE_OK) {
    formatFailure(failure, "Database hatası! : SQL statement hazirlanamadi %s\n%s", statementText,
                  sqlite3_errmsg(dictionaryDb));
    sqlite3_finalize(statement);
    return nullptr;
  }
  // No room left: the oldest is let go (a keystroke uses far fewer).
  if (keptCount == KEPT_STATEMENTS) {
    sqlite3_finalize(keptStatements[0].statement);
    std::memmove(keptStatements, keptStatements + 1,
                 sizeof keptStatements[0] * (KEPT_STATEMENTS - 1));
    --keptCount;
  }
  std::snprintf(keptStatements[keptCount].text, KEPT_TEXT_SIZE, "%s", statementText);
  keptStatements[keptCount].legacy = legacy;
  keptStatements[keptCount].statement = statement;
  ++keptCount;
  return statement;
}

bool finishKeptStatement(sqlite3_stmt* statement, int lastStep, DbFailure& failure) {
  bool stepFailed = lastStep != SQLITE_ROW && lastStep != SQLITE_DONE;
  if (stepFailed) {
    formatFailure(failure, "Database hatası! : SQL statement step edilemedi\n%s\nret=%d",
                  sqlite3_errmsg(dictionaryDb), lastStep);
  }
  sqlite3_reset(statement);
  return !stepFailed;
}

namespace {

int readingDepth = 0;

// Runs BEGIN or COMMIT as a kept statement.
bool runKept(const char* statementText, DbFailure& failure) {
  sqlite3_stmt* statement = keptStatement(statementText, failure);
  if (!statement) return false;
  int step = sqlite3_step(statement);
  return finishKeptStatement(statement, step, failure);
}

}  // namespace

bool startReading(DbFailure& failure) {
  if (readingDepth++ > 0) return true;
  if (runKept("BEGIN", failure)) return true;
  readingDepth = 0;
  return false;
}

bool finishReading(DbFailure& failure) {
  if (readingDepth == 0 || --readingDepth > 0) return true;
  return runKept("COMMIT", failure);
}

void closeDictionary() {
  readingDepth = 0;
  finalizeKeptStatements();
  sqlite3_close(dictionaryDb);
  dictionaryDb = nullptr;
  dictionaryHasFrequency = false;
}

namespace {

struct NameReader {
  void (*onName)(void* context, const char* name);
  void* context;
};

int readNameRow(void* reader, int columns, char** values, char**) {
  NameReader* names = static_cast<NameReader*>(reader);
  for (int i = 0; i < columns; ++i) names->onName(names->context, values[i] ? values[i] : "");
  return 0;  // always to the last row
}

}  // namespace

bool forEachName(const char* statementText, void (*onName)(void* context, const char* name),
                 void* context, DbFailure& failure) {
  NameReader reader = {onName, context};
  char* error = nullptr;
  if (sqlite3_exec(dictionaryDb, statementText, readNameRow, &reader, &error) != SQLITE_OK) {
    formatFailure(failure, "Database hatası! : %s\n", error ? error : "");
    sqlite3_free(error);
    return false;
  }
  return true;
}
