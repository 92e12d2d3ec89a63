// The user's own words ("Kelimelerim"): favourites and a lasting look-up history in words.db,
// apart from dict.db, so that a new dictionary never takes them away. Texts are code page 1254
// bytes, as in dict.db; times are seconds since 1970, given by the caller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

// Directions as the look-up side numbers them.
constexpr int WORD_EN2TR = 0;
constexpr int WORD_TR2EN = 1;

// The two lists a word can stand in.
constexpr int WORD_FAVOURITE = 0;
constexpr int WORD_HISTORY = 1;

// Raised when the tables change; an older file is brought up to it, a newer one is refused.
constexpr int WORD_STORE_VERSION = 1;

// What opening found. Damaged and locked files can be set aside (setAsideWordStore) so that a new
// one starts; unavailable means no file could be made at all (a folder that cannot be written).
enum WordStoreOpen {
  WORD_STORE_OPENED,
  WORD_STORE_DAMAGED,   // not a database, a failed check, or tables of another program or version
  WORD_STORE_LOCKED,    // another program held it past the busy timeout
  WORD_STORE_UNAVAILABLE,
};

struct WordStore {
  sqlite3* db = nullptr;
  std::string error;  // SQLite's reason for the last failed operation, for the log
  int errorCode = 0;  // and its extended result code (SQLITE_BUSY: another program writes)
};

// One row of either list. A favourite has count 0 and lastTime equal to firstTime (when it was
// added).
struct WordRow {
  int kind = WORD_HISTORY;
  std::string headword;      // code page 1254
  int direction = WORD_EN2TR;
  std::string translations;  // code page 1254, as the entry showed them
  std::int64_t count = 0;
  std::int64_t firstTime = 0;
  std::int64_t lastTime = 0;
};

struct WordImportCounts {
  int taken = 0;
  int skipped = 0;  // already in the store, or twice in the rows
};

// Creates or opens path (UTF-8, as SQLite takes it) and checks it: the schema version
// (user_version), the tables and a quick_check. busyTimeoutMs bounds the wait for another
// program's lock (DB_BUSY_TIMEOUT_MS in the program). Only WORD_STORE_OPENED leaves store open;
// otherwise reason says what was found.
WordStoreOpen openWordStore(const std::string& path, int busyTimeoutMs, WordStore& store,
                            std::string& reason);
void closeWordStore(WordStore& store);

// The file calls setting a store aside makes, on UTF-8 paths. The C library's take the ANSI code
// page's paths on Windows; the program gives Windows' wide calls, which hold any folder's letters.
struct WordFiles {
  bool (*exists)(const std::string& path);
  bool (*rename)(const std::string& from, const std::string& to);
  bool (*remove)(const std::string& path);
};
extern const WordFiles C_LIBRARY_FILES;

// Renames a damaged or locked words.db (and its -wal and -shm) to "words-<dateText>.db", or
// "words-<dateText>-2.db" and on when taken, so that the user's words stay for a rescue and a
// new file can start. False when the file could not be renamed (Windows renames no file another
// program holds open); asideName is the new name of the database file.
bool setAsideWordStore(const std::string& path, const std::string& dateText,
                       std::string& asideName, const WordFiles& files = C_LIBRARY_FILES);

// Every write below is one transaction, or a savepoint inside the caller's transaction (the
// writer thread commits a batch at once). False on failure, with store.error filled.

// Adds the word to the favourites or takes it out; favourite is the state it has now.
bool toggleFavourite(WordStore& store, const std::string& headword, int direction,
                     const std::string& translations, std::int64_t now, bool& favourite);
bool isFavourite(WordStore& store, const std::string& headword, int direction, bool& favourite);

// One more look-up of the word: count + 1, the last time and the translations renewed, the
// first time kept.
bool recordLookup(WordStore& store, const std::string& headword, int direction,
                  const std::string& translations, std::int64_t now);

// The history's most recent rows, the most recent first (the search box's drop-down).
bool recentLookups(WordStore& store, int limit, std::vector<WordRow>& rows);

// Every row of a list, the most recent first (the window of the list, and export).
bool listWords(WordStore& store, int kind, std::vector<WordRow>& rows);

// Takes one row out of a list; no row is no failure.
bool removeWord(WordStore& store, int kind, const std::string& headword, int direction);

// Adds imported rows in one transaction; a row whose word the list already holds is skipped,
// so importing the same file twice changes nothing.
bool addImportedWords(WordStore& store, const std::vector<WordRow>& rows,
                      WordImportCounts& counts);
