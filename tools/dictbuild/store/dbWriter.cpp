/*
 * Builds a dictionary database under path plus ".part". The tables are created with the collations
 * registered, each table's rows go in inside one transaction with ids counted from 1, the name
 * indexes follow, and the optional en_frequency table comes last. writeTables and writeFrequency
 * chain their steps with &&, so the first failing step stops the rest and leaves its message in
 * error. writeDictionaryFile then closes the handle and renames the finished file over path; on
 * any failure it deletes the temporary file and its journal instead.
 */
#include "store/dbWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <vector>

#include "collation.h"
#include "entryDocument.h"
#include "fileSystem.h"

namespace {

// Durability is the rename's job: the temporary file needs no journal and no syncs.
const char SETUP[] =
    "PRAGMA journal_mode=OFF;"
    "PRAGMA synchronous=OFF;"
    "PRAGMA locking_mode=EXCLUSIVE;"
    "PRAGMA cache_size=-65536;";

// Always false, so a caller can return it directly; a null handle has no message of its own, which
// is why the fixed text stands in.
bool fail(sqlite3* db, const std::string& path, const char* doing, std::string& error) {
  error = path + ": " + doing + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
  return false;
}

bool execute(sqlite3* db, const std::string& path, const std::string& sql, std::string& error) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    return fail(db, path, sql.c_str(), error);
  }
  return true;
}

bool insertRows(sqlite3* db, const std::string& path, const char* table,
                const TableSource& source, std::string& error) {
  std::string sql = std::string("INSERT INTO ") + table + " (id, name, desc) VALUES (?, ?, ?)";
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    return fail(db, path, sql.c_str(), error);
  }
  const DictTable& rows = *source.table;
  std::string made;
  std::vector<unsigned char> desc;
  // Ids follow the order of rows, not their serial: the first row gets 1 and the third gets 3.
  sqlite3_int64 id = 0;
  for (const DictRow& row : rows.rows) {
    const char* text = rowText(rows, row);
    std::size_t length = row.textLength;
    // With a maker the text is built into made instead of taken from the store; made is reused
    // across rows, so its buffer only grows to the longest text.
    if (source.maker) {
      made.clear();
      source.maker(row, made, source.context);
      text = made.data();
      length = made.size();
    }
    // One byte more than the text, matching readDescText, which treats the last byte of a desc as
    // not text.
    desc.resize(length + 1);
    writeEntryText(text, int(length), desc.data());
    sqlite3_bind_int64(statement, 1, ++id);
    // SQLITE_STATIC binds without copying: the name in the table's store and the desc buffer stay
    // unchanged until the step below has run, and the reset lets the next row rebind them.
    sqlite3_bind_text(statement, 2, rowName(rows, row), int(row.nameLength), SQLITE_STATIC);
    sqlite3_bind_blob(statement, 3, desc.data(), int(desc.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_DONE) {
      fail(db, path, sql.c_str(), error);
      sqlite3_finalize(statement);
      return false;
    }
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  return true;
}

bool insertCounts(sqlite3* db, const std::string& path, const EnglishWordCounts& counts,
                  std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT INTO en_frequency (name, count) VALUES (?, ?)", -1,
                         &statement, nullptr) != SQLITE_OK) {
    return fail(db, path, "preparing the en_frequency rows", error);
  }
  // A word already present fails the step under the name PRIMARY KEY and ends the whole insert
  // with an error.
  for (const auto& word : counts) {
    sqlite3_bind_text(statement, 1, word.first.data(), int(word.first.size()), SQLITE_STATIC);
    sqlite3_bind_int64(statement, 2, word.second);
    if (sqlite3_step(statement) != SQLITE_DONE) {
      sqlite3_finalize(statement);
      return fail(db, path, "writing the en_frequency rows", error);
    }
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  return true;
}

// The English word counts that rank a Turkish word's translations (older files lack them).
bool writeFrequency(sqlite3* db, const std::string& path, const EnglishWordCounts& counts,
                    std::string& error) {
  return execute(db, path, "CREATE TABLE en_frequency (name TEXT PRIMARY KEY, count INTEGER)",
                 error) &&
         execute(db, path, "BEGIN", error) && insertCounts(db, path, counts, error) &&
         execute(db, path, "COMMIT", error);
}

bool writeTables(sqlite3* db, const std::string& path, const TableSource& en2tr,
                 const TableSource& tr2en, std::string& error) {
  // Registered before the CREATE statements because the tables and indexes name these collations,
  // and SQLite must find them on this connection.
  if (sqlite3_create_collation(db, "EN_NoCase", SQLITE_UTF8, nullptr, enNoCaseCollation) !=
          SQLITE_OK ||
      sqlite3_create_collation(db, "TR_NoCase", SQLITE_UTF8, nullptr, trNoCaseCollation) !=
          SQLITE_OK) {
    return fail(db, path, "registering the collations", error);
  }
  return execute(db, path, SETUP, error) &&
         execute(db, path,
                 "CREATE TABLE en2tr (id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE "
                 "EN_NoCase, desc BLOB NOT NULL);"
                 "CREATE TABLE tr2en (id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE "
                 "TR_NoCase, desc BLOB NOT NULL);",
                 error) &&
         execute(db, path, "BEGIN", error) && insertRows(db, path, "en2tr", en2tr, error) &&
         insertRows(db, path, "tr2en", tr2en, error) && execute(db, path, "COMMIT", error) &&
         // Built after the rows: one sort instead of a tree grown row by row.
         execute(db, path,
                 "CREATE INDEX en2tr_name ON en2tr(name);"
                 "CREATE INDEX tr2en_name ON tr2en(name);",
                 error);
}

}  // namespace

// For example, "dict.db" becomes "dict.db.part".
std::string temporaryPathFor(const std::string& path) { return path + ".part"; }

bool writeDictionaryFile(const std::string& path, const TableSource& en2tr,
                         const TableSource& tr2en, std::string& error,
                         const EnglishWordCounts* frequency) {
  std::string temporary = temporaryPathFor(path);
  std::remove(temporary.c_str());  // left by a run that was killed
  sqlite3* db = nullptr;
  // When open fails, db may still hold a handle whose message fail reports; otherwise fail falls
  // back to "out of memory".
  bool written =
      sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) == SQLITE_OK
          ? writeTables(db, temporary, en2tr, tr2en, error) &&
                (!frequency || writeFrequency(db, temporary, *frequency, error))
          : fail(db, temporary, "creating the database", error);
  // Closing runs even after a failure; a close error replaces error only when nothing failed
  // before, so the first cause is the one kept.
  if (sqlite3_close(db) != SQLITE_OK && written) {
    written = fail(db, temporary, "closing the database", error);
  }
  if (written && !replaceFile(temporary, path)) {
    error = temporary + ": cannot rename to " + path;
    written = false;
  }
  // Both the temporary file and any journal beside it are deleted, so a failed run leaves neither
  // behind and path keeps its old content.
  if (!written) {
    std::remove(temporary.c_str());
    std::remove((temporary + "-journal").c_str());
  }
  return written;
}
