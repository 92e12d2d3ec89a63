#include "wordStore.h"

#include <sqlite3.h>

#include <cstdio>

namespace {

// Favourites and history apart: they are shown, exported and cleared apart. The index on
// last_time serves the drop-down's few newest rows without sorting the whole history.
const char* const SCHEMA =
    "CREATE TABLE IF NOT EXISTS favourites("
    " headword TEXT NOT NULL, direction INTEGER NOT NULL CHECK(direction IN (0, 1)),"
    " translations TEXT NOT NULL, added INTEGER NOT NULL,"
    " UNIQUE(headword, direction));"
    "CREATE TABLE IF NOT EXISTS history("
    " headword TEXT NOT NULL, direction INTEGER NOT NULL CHECK(direction IN (0, 1)),"
    " translations TEXT NOT NULL, count INTEGER NOT NULL,"
    " first_time INTEGER NOT NULL, last_time INTEGER NOT NULL,"
    " UNIQUE(headword, direction));"
    "CREATE INDEX IF NOT EXISTS history_recent ON history(last_time);"
    "CREATE INDEX IF NOT EXISTS favourites_recent ON favourites(added);";

// What every statement of the store reads; a file without them is another program's.
const char* const TABLE_PROBES[] = {
    "SELECT headword, direction, translations, added FROM favourites LIMIT 0",
    "SELECT headword, direction, translations, count, first_time, last_time FROM history LIMIT 0",
};

bool failed(WordStore& store) {
  store.error = sqlite3_errmsg(store.db);
  store.errorCode = sqlite3_extended_errcode(store.db);
  return false;
}

// A statement finalized when it goes out of scope, so that no early return leaves one open (an
// open statement would keep the file locked).
struct Query {
  sqlite3_stmt* statement = nullptr;
  Query(WordStore& store, const char* sql) {
    if (sqlite3_prepare_v2(store.db, sql, -1, &statement, nullptr) != SQLITE_OK) {
      failed(store);
      sqlite3_finalize(statement);
      statement = nullptr;
    }
  }
  ~Query() { sqlite3_finalize(statement); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  void text(int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                      SQLITE_STATIC);
  }
  void integer(int index, std::int64_t value) { sqlite3_bind_int64(statement, index, value); }
  // ?1 and ?2 of every statement about one word.
  void word(const std::string& headword, int direction) {
    text(1, headword);
    integer(2, direction);
  }
  std::string columnText(int column) {
    const void* bytes = sqlite3_column_blob(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(static_cast<const char*>(bytes), size) : std::string();
  }
};

// Runs a statement that gives no rows.
bool runToEnd(WordStore& store, Query& query) {
  if (!query.statement) return false;
  return sqlite3_step(query.statement) == SQLITE_DONE || failed(store);
}

bool execute(WordStore& store, const char* sql) {
  return sqlite3_exec(store.db, sql, nullptr, nullptr, nullptr) == SQLITE_OK || failed(store);
}

// A write is its own transaction, taken for writing at once (IMMEDIATE waits for the lock under
// the busy timeout, where a deferred one could fail halfway); inside the writer thread's batch it
// is a savepoint, so that one failed request undoes only itself.
bool beginWrite(WordStore& store, bool& outer) {
  outer = sqlite3_get_autocommit(store.db) != 0;
  return execute(store, outer ? "BEGIN IMMEDIATE" : "SAVEPOINT word_write");
}

bool endWrite(WordStore& store, bool outer, bool ok) {
  if (ok && execute(store, outer ? "COMMIT" : "RELEASE word_write")) return true;
  // The first failure is the one to report, not the rollback's.
  std::string reason = store.error;
  int code = store.errorCode;
  sqlite3_exec(store.db, outer ? "ROLLBACK" : "ROLLBACK TO word_write; RELEASE word_write",
               nullptr, nullptr, nullptr);
  store.error = reason;
  store.errorCode = code;
  return false;
}

WordStoreOpen resultKind(int code) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return WORD_STORE_LOCKED;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_FULL:
      return WORD_STORE_UNAVAILABLE;
    default:
      return WORD_STORE_DAMAGED;
  }
}

// What the last failure of the check found (recorded by failed), in reason.
WordStoreOpen checkFailure(WordStore& store, std::string& reason) {
  reason = store.error;
  return resultKind(store.errorCode);
}

// The first text of a one-row statement; false with kind and reason when it fails (no row at
// all is a damaged file).
bool firstText(WordStore& store, const char* sql, std::string& value, WordStoreOpen& kind,
               std::string& reason) {
  Query query(store, sql);
  int step = query.statement ? sqlite3_step(query.statement) : SQLITE_ERROR;
  if (step == SQLITE_ROW) {
    value = query.columnText(0);
    return true;
  }
  if (step == SQLITE_DONE) {
    reason = std::string("no result: ") + sql;
    kind = WORD_STORE_DAMAGED;
  } else {
    if (query.statement) failed(store);
    kind = checkFailure(store, reason);
  }
  return false;
}

// A new file: the tables, then the version. IF NOT EXISTS: a second instance may be making it
// at the same moment.
bool makeTables(WordStore& store) {
  bool outer = false;
  bool made = beginWrite(store, outer) && execute(store, SCHEMA);
  if (made) {
    char setVersion[40];
    std::snprintf(setVersion, sizeof setVersion, "PRAGMA user_version=%d", WORD_STORE_VERSION);
    made = execute(store, setVersion);
  }
  return endWrite(store, outer, made);
}

WordStoreOpen checkStore(WordStore& store, std::string& reason) {
  WordStoreOpen kind = WORD_STORE_DAMAGED;
  std::string version, tables, check, mode;
  if (!firstText(store, "PRAGMA user_version", version, kind, reason)) return kind;
  if (version == "0") {
    if (!firstText(store, "SELECT count(*) FROM sqlite_master", tables, kind, reason)) return kind;
    if (tables != "0") {
      reason = "tables of another program";
      return WORD_STORE_DAMAGED;
    }
    if (!makeTables(store)) return checkFailure(store, reason);
  } else if (version != std::to_string(WORD_STORE_VERSION)) {
    reason = "schema version " + version;
    return WORD_STORE_DAMAGED;
  }
  if (!firstText(store, "PRAGMA quick_check(1)", check, kind, reason)) return kind;
  if (check != "ok") {
    reason = "quick_check: " + check;
    return WORD_STORE_DAMAGED;
  }
  for (const char* probe : TABLE_PROBES) {
    Query query(store, probe);
    if (!query.statement) {
      reason = store.error;
      return WORD_STORE_DAMAGED;
    }
  }
  // WAL: the look-ups read on their own connection while the writer thread writes.
  if (!firstText(store, "PRAGMA journal_mode=WAL", mode, kind, reason)) return kind;
  if (mode != "wal") {
    reason = "journal mode " + mode;
    return WORD_STORE_LOCKED;
  }
  // A star is shown set only once its row is on disk, also after a power cut.
  if (!execute(store, "PRAGMA synchronous=FULL")) return checkFailure(store, reason);
  return WORD_STORE_OPENED;
}

bool fileExists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

bool renameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

// A row of either list, as listWords and recentLookups select them: headword, direction and
// translations first, then the added time of a favourite or the count and times of a look-up.
WordRow rowOf(Query& query, int kind) {
  WordRow row;
  row.kind = kind;
  row.headword = query.columnText(0);
  row.direction = sqlite3_column_int(query.statement, 1);
  row.translations = query.columnText(2);
  if (kind == WORD_FAVOURITE) {
    row.firstTime = row.lastTime = sqlite3_column_int64(query.statement, 3);
  } else {
    row.count = sqlite3_column_int64(query.statement, 3);
    row.firstTime = sqlite3_column_int64(query.statement, 4);
    row.lastTime = sqlite3_column_int64(query.statement, 5);
  }
  return row;
}

bool readRows(WordStore& store, Query& query, int kind, std::vector<WordRow>& rows) {
  if (!query.statement) return false;
  int step;
  while ((step = sqlite3_step(query.statement)) == SQLITE_ROW) {
    rows.push_back(rowOf(query, kind));
  }
  return step == SQLITE_DONE || failed(store);
}

// Inserts one imported row unless its word is there; taken tells which.
bool insertImported(WordStore& store, const WordRow& row, bool& taken) {
  Query query(store, row.kind == WORD_FAVOURITE
                         ? "INSERT INTO favourites(headword, direction, translations, added)"
                           " VALUES(?1, ?2, ?3, ?4) ON CONFLICT DO NOTHING"
                         : "INSERT INTO history(headword, direction, translations, count,"
                           " first_time, last_time) VALUES(?1, ?2, ?3, ?5, ?4, ?6)"
                           " ON CONFLICT DO NOTHING");
  if (!query.statement) return false;
  query.word(row.headword, row.direction);
  query.text(3, row.translations);
  query.integer(4, row.firstTime);
  if (row.kind != WORD_FAVOURITE) {
    query.integer(5, row.count);
    query.integer(6, row.lastTime);
  }
  if (!runToEnd(store, query)) return false;
  taken = sqlite3_changes(store.db) > 0;
  return true;
}

}  // namespace

const WordFiles C_LIBRARY_FILES = {fileExists, renameFile, removeFile};

WordStoreOpen openWordStore(const std::string& path, int busyTimeoutMs, WordStore& store,
                            std::string& reason) {
  closeWordStore(store);
  int opened = sqlite3_open_v2(path.c_str(), &store.db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    reason = store.db ? sqlite3_errmsg(store.db) : "out of memory";
    closeWordStore(store);
    return WORD_STORE_UNAVAILABLE;
  }
  sqlite3_busy_timeout(store.db, busyTimeoutMs);
  WordStoreOpen found = checkStore(store, reason);
  if (found != WORD_STORE_OPENED) closeWordStore(store);
  return found;
}

void closeWordStore(WordStore& store) {
  sqlite3_close(store.db);
  store.db = nullptr;
}

bool setAsideWordStore(const std::string& path, const std::string& dateText,
                       std::string& asideName, const WordFiles& files) {
  std::size_t dot = path.rfind('.');
  std::size_t slash = path.find_last_of("/\\");
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  std::string stem = hasExtension ? path.substr(0, dot) : path;
  std::string extension = hasExtension ? path.substr(dot) : ".db";
  for (int counter = 1; counter < 1000; ++counter) {
    std::string name = stem + "-" + dateText;
    if (counter > 1) name += "-" + std::to_string(counter);
    name += extension;
    if (files.exists(name) || files.exists(name + "-wal") || files.exists(name + "-shm")) continue;
    // The log first: a new words.db must never find the old file's log and replay it.
    bool hadLog = files.exists(path + "-wal");
    if (hadLog && !files.rename(path + "-wal", name + "-wal")) return false;
    if (!files.rename(path, name)) {
      if (hadLog) files.rename(name + "-wal", path + "-wal");
      return false;
    }
    // The shared-memory index is rebuilt from the log; one that cannot move is only removed.
    if (files.exists(path + "-shm") && !files.rename(path + "-shm", name + "-shm")) {
      files.remove(path + "-shm");
    }
    asideName = name;
    return true;
  }
  return false;
}

bool toggleFavourite(WordStore& store, const std::string& headword, int direction,
                     const std::string& translations, std::int64_t now, bool& favourite) {
  bool outer = false;
  if (!beginWrite(store, outer)) return false;
  Query removal(store, "DELETE FROM favourites WHERE headword = ?1 AND direction = ?2");
  removal.word(headword, direction);
  bool ok = runToEnd(store, removal);
  favourite = ok && sqlite3_changes(store.db) == 0;
  if (favourite) {
    Query insertion(store,
                    "INSERT INTO favourites(headword, direction, translations, added)"
                    " VALUES(?1, ?2, ?3, ?4)");
    insertion.word(headword, direction);
    insertion.text(3, translations);
    insertion.integer(4, now);
    ok = runToEnd(store, insertion);
  }
  return endWrite(store, outer, ok);
}

bool isFavourite(WordStore& store, const std::string& headword, int direction, bool& favourite) {
  Query query(store, "SELECT 1 FROM favourites WHERE headword = ?1 AND direction = ?2");
  if (!query.statement) return false;
  query.word(headword, direction);
  int step = sqlite3_step(query.statement);
  favourite = step == SQLITE_ROW;
  return step == SQLITE_ROW || step == SQLITE_DONE || failed(store);
}

bool recordLookup(WordStore& store, const std::string& headword, int direction,
                  const std::string& translations, std::int64_t now) {
  bool outer = false;
  if (!beginWrite(store, outer)) return false;
  Query query(store,
              "INSERT INTO history(headword, direction, translations, count, first_time,"
              " last_time) VALUES(?1, ?2, ?3, 1, ?4, ?4)"
              " ON CONFLICT(headword, direction) DO UPDATE SET count = count + 1,"
              " last_time = excluded.last_time, translations = excluded.translations");
  query.word(headword, direction);
  query.text(3, translations);
  query.integer(4, now);
  return endWrite(store, outer, runToEnd(store, query));
}

bool recentLookups(WordStore& store, int limit, std::vector<WordRow>& rows) {
  rows.clear();
  Query query(store,
              "SELECT headword, direction, translations, count, first_time, last_time"
              " FROM history ORDER BY last_time DESC, rowid DESC LIMIT ?1");
  if (query.statement) query.integer(1, limit);
  return readRows(store, query, WORD_HISTORY, rows);
}

bool listWords(WordStore& store, int kind, std::vector<WordRow>& rows) {
  rows.clear();
  Query query(store, kind == WORD_FAVOURITE
                         ? "SELECT headword, direction, translations, added FROM favourites"
                           " ORDER BY added DESC, rowid DESC"
                         : "SELECT headword, direction, translations, count, first_time,"
                           " last_time FROM history ORDER BY last_time DESC, rowid DESC");
  return readRows(store, query, kind, rows);
}

bool removeWord(WordStore& store, int kind, const std::string& headword, int direction) {
  bool outer = false;
  if (!beginWrite(store, outer)) return false;
  Query query(store, kind == WORD_FAVOURITE
                         ? "DELETE FROM favourites WHERE headword = ?1 AND direction = ?2"
                         : "DELETE FROM history WHERE headword = ?1 AND direction = ?2");
  query.word(headword, direction);
  return endWrite(store, outer, runToEnd(store, query));
}

bool addImportedWords(WordStore& store, const std::vector<WordRow>& rows,
                      WordImportCounts& counts) {
  counts = WordImportCounts();
  bool outer = false;
  if (!beginWrite(store, outer)) return false;
  bool ok = true;
  for (const WordRow& row : rows) {
    bool taken = false;
    ok = insertImported(store, row, taken);
    if (!ok) break;
    ++(taken ? counts.taken : counts.skipped);
  }
  if (!endWrite(store, outer, ok)) {
    counts = WordImportCounts();
    return false;
  }
  return true;
}
