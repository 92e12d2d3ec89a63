// The one connection to "dict.db", the direction the user works in, and the failure text that
// every database operation hands back to its caller (the program ends with it).
#pragma once

#include <cstddef>

struct sqlite3;
struct sqlite3_stmt;

constexpr int DIRECTION_EN2TR = 1;  // table en2tr
constexpr int DIRECTION_TR2EN = 2;  // table tr2en

constexpr std::size_t DB_MESSAGE_SIZE = 12000;

// How long a statement waits for a lock another reader holds a moment. On Windows a reader takes
// its shared lock through a brief pending lock, so two readers starting at once (the look-ups and
// the thread that builds the indexes, or another program) can find it taken; without a wait the
// look-up would fail and end the program.
constexpr int DB_BUSY_TIMEOUT_MS = 5000;

// What failed, in the words the user is shown; filled by an operation that returns false.
struct DbFailure {
  char text[DB_MESSAGE_SIZE];
};

extern sqlite3* dictionaryDb;
extern int currentDirection;
// Whether the open file has table en_frequency (English word counts that rank a Turkish word's
// translations); older files lack it.
extern bool dictionaryHasFrequency;  // 0 until start-up selects DIRECTION_EN2TR

// "en2tr" for DIRECTION_EN2TR, otherwise "tr2en".
const char* directionTable(int direction);
// The table of the current direction.
const char* currentTable();

// Opens the database at utf8Path (path is the same in code page 1254, for messages), registers
// EN_NoCase and TR_NoCase and probes both tables. On failure nothing stays open.
bool openDictionaryFile(const char* path, const char* utf8Path, DbFailure& failure);

void closeDictionary();

// The statement of statementText prepared once for the open connection and kept until
// closeDictionary; handed out reset, its bindings cleared. nullptr, with failure filled, when it
// cannot be prepared. A caller finishes with it before asking for it again. legacy: prepared by
// sqlite3_prepare, whose step reports a failure as SQLITE_ERROR and the reset gives the reason.
sqlite3_stmt* keptStatement(const char* statementText, DbFailure& failure, bool legacy = false);

// Hands a kept statement back after its last step: resets it, so that no read stays open between
// keystrokes. A step that stopped on a row or at the end is no failure; another one fills failure
// with the connection's reason and gives false.
bool finishKeptStatement(sqlite3_stmt* statement, int lastStep, DbFailure& failure);

// One read transaction around the statements of a look-up (prefix, list, entry): the file is
// locked and checked for changes once instead of at every statement. Calls nest; the outermost
// pair begins and ends the transaction. False, with failure filled, when it cannot.
bool startReading(DbFailure& failure);
bool finishReading(DbFailure& failure);

// Runs a statement of one text column through sqlite3_exec, calling onName(context, text) for
// each row in the order received; a failure gives "Database hatası! : <SQLite's text>".
bool forEachName(const char* statementText, void (*onName)(void* context, const char* name),
                 void* context, DbFailure& failure);

// printf into a failure text.
void formatFailure(DbFailure& failure, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
