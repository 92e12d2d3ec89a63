/*
 * Opens a dict.db read-only and checks en2tr and tr2en row by row, then the optional en_frequency
 * table, collecting counts, capped notes and warnings in a CheckResult. A TableRun ties one
 * table's rules (name, expected collation, weights) to its counters and the shared result. Through
 * it, problem counts every problem but keeps only the first CHECK_NOTE_LIMIT notes per table.
 * checkTable streams rows in id order and checks ids, names, collation order and entry texts; for
 * tr2en it also looks each text up in en2tr. Index use is judged from SQLite's query plans. Only
 * failing to open the file or to step through a table's rows returns false; everything else
 * becomes a problem.
 */
#include "store/dbCheck.h"

#include <sqlite3.h>

#include <cstring>
#include <strings.h>

#include "collation.h"
#include "cp1254.h"
#include "rtf/rtfCheck.h"
#include "store/dbReader.h"
#include "store/schemaText.h"

namespace {

struct TableRules {
  const char* name;
  const char* collation;
  const WeightTable& weights;
};

struct TableRun {
  // Held by reference, so the rules and the counters must outlive the run.
  const TableRules& rules;
  TableCheck& counts;
  CheckResult& result;
  // Counts the notes kept so far for this table, while counts.problems counts every problem.
  std::size_t notes = 0;
};

std::string quoted(const char* text, std::size_t length) {
  std::string utf8;
  // Names are stored in code page 1254 and shown in UTF-8.
  cp1254ToUtf8(text, length, utf8);
  return "\"" + utf8 + "\"";
}

void problem(TableRun& run, const std::string& text) {
  ++run.counts.problems;
  // The parentheses build a std::string first, because a char pointer cannot be added to " ".
  if (run.notes++ < CHECK_NOTE_LIMIT) run.result.problems.push_back(run.rules.name + (" " + text));
}

void rowProblem(TableRun& run, long long id, const std::string& name, const std::string& text) {
  problem(run, "id " + std::to_string(id) + " " + quoted(name.data(), name.size()) + ": " + text);
}

// Both statements the program runs must find rows through an index on name, compared under
// the table's collation.
void checkIndex(sqlite3* db, TableRun& run) {
  std::string collation = declaredCollation(db, run.rules.name, "name");
  // The declared collation is compared without regard to case.
  if (strcasecmp(collation.c_str(), run.rules.collation) != 0) {
    problem(run, std::string("column name is not declared COLLATE ") + run.rules.collation);
  }
  for (const char* query : {"SELECT id FROM %s WHERE name >= ? limit 1",
                            "SELECT desc FROM %s WHERE name=?"}) {
    char sql[200];
    // The prefix is written first, then the query is appended after it with the table name put in
    // for %s.
    std::snprintf(sql, sizeof sql, "EXPLAIN QUERY PLAN ");
    std::snprintf(sql + std::strlen(sql), sizeof sql - std::strlen(sql), query, run.rules.name);
    sqlite3_stmt* statement = nullptr;
    bool indexed = false;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        // Column 3 of EXPLAIN QUERY PLAN output is the detail text; if any step mentions INDEX,
        // the query counts as served by an index.
        const unsigned char* detail = sqlite3_column_text(statement, 3);
        if (detail && std::strstr(reinterpret_cast<const char*>(detail), "INDEX")) indexed = true;
      }
    }
    sqlite3_finalize(statement);
    // sql + 19 skips the 19 characters of "EXPLAIN QUERY PLAN ", so the note shows the program's
    // own query.
    if (!indexed) problem(run, std::string("no index serves \"") + (sql + 19) + "\"");
  }
}

void checkDesc(sqlite3_stmt* rows, TableRun& run, long long id, const std::string& name,
               std::string& text) {
  // readDescText is reached only for a blob of at least one byte; otherwise text is emptied so
  // that the later tr2en lookup still runs on a defined value.
  if (sqlite3_column_type(rows, 2) != SQLITE_BLOB || sqlite3_column_bytes(rows, 2) < 1) {
    rowProblem(run, id, name, "desc is not a blob with its trailing byte");
    text.clear();
    return;
  }
  readDescText(rows, 2, text);
  std::size_t offset;
  if (const char* fault = findEntryTextFault(text.data(), text.size(), offset)) {
    rowProblem(run, id, name,
               std::string("entry text: ") + fault + " at byte " + std::to_string(offset));
  }
}

void checkName(TableRun& run, long long id, const std::string& name) {
  if (name.empty()) {
    rowProblem(run, id, name, "empty name");
    return;
  }
  for (unsigned char byte : name) {
    // Control bytes, the RTF special characters and bytes that code page 1254 leaves undefined are
    // refused.
    if (byte < 0x20 || byte == '\\' || byte == '{' || byte == '}' ||
        cp1254ToUnicode(byte) == NO_CHARACTER) {
      rowProblem(run, id, name, "name holds a byte a headword cannot");
      return;
    }
  }
}

bool checkTable(sqlite3* db, TableRun& run, std::string& error) {
  std::string sql = std::string("SELECT id, name, desc FROM ") + run.rules.name + " ORDER BY id";
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) != SQLITE_OK) {
    problem(run, std::string("cannot be read: ") + sqlite3_errmsg(db));
    // A table that cannot be prepared is a problem, not an error, so the rest of the check goes
    // on.
    return true;
  }
  sqlite3_stmt* lookup = nullptr;
  // Only tr2en texts are looked up in en2tr.
  bool turkish = std::strcmp(run.rules.name, "tr2en") == 0;
  if (turkish &&
      sqlite3_prepare_v2(db, "SELECT 1 FROM en2tr WHERE name=?", -1, &lookup, nullptr) !=
          SQLITE_OK) {
    lookup = nullptr;  // en2tr is broken: reported on its own
  }
  long long expected = 1;
  std::string previous, name, text;
  int stepped;
  while ((stepped = sqlite3_step(rows)) == SQLITE_ROW) {
    ++run.counts.rows;
    long long id = sqlite3_column_int64(rows, 0);
    const unsigned char* nameText = sqlite3_column_text(rows, 1);
    // A NULL name becomes an empty string here and is reported below as NULL, not as empty.
    name.assign(nameText ? reinterpret_cast<const char*>(nameText) : "",
                std::size_t(sqlite3_column_bytes(rows, 1)));
    if (id != expected) {
      rowProblem(run, id, name, "expected id " + std::to_string(expected) + " (ids 1..N without gaps)");
    }
    // expected follows the id actually read, so one gap gives one problem rather than one for
    // every later row: ids 1, 2, 4, 5 report id 4 only.
    expected = id + 1;
    if (!nameText) {
      rowProblem(run, id, name, "name is NULL");
    } else {
      checkName(run, id, name);
    }
    // Uses the same weights the table is sorted with; equal neighbours pass, and only a
    // predecessor that sorts strictly after the name is reported.
    if (run.counts.rows > 1 &&
        compareHeadwords(run.rules.weights, int(previous.size()), previous.data(),
                         int(name.size()), name.data()) > 0) {
      rowProblem(run, id, name,
                 "out of " + std::string(run.rules.collation) + " order after " +
                     quoted(previous.data(), previous.size()));
    }
    // The swap leaves this row's name in previous, both for the next comparison and for the notes
    // made below; name is reassigned on the next row anyway.
    previous.swap(name);
    checkDesc(rows, run, id, previous, text);
    if (lookup) {
      // With SQLITE_STATIC, SQLite does not copy the bytes, and text stays unchanged until the
      // reset below.
      sqlite3_bind_text(lookup, 1, text.data(), int(text.size()), SQLITE_STATIC);
      // Every unmatched text is counted, because the post-increment runs whenever the lookup finds
      // no row; only the first CHECK_NOTE_LIMIT become warnings.
      if (sqlite3_step(lookup) != SQLITE_ROW &&
          run.result.unmatchedTranslations++ < long(CHECK_NOTE_LIMIT)) {
        run.result.warnings.push_back("tr2en id " + std::to_string(id) + " " +
                                      quoted(previous.data(), previous.size()) +
                                      ": entry text " + quoted(text.data(), text.size()) +
                                      " is no en2tr headword");
      }
      sqlite3_reset(lookup);
    }
  }
  // A stepping failure is the one fault that ends the whole check; both statements are still
  // finalized first.
  if (stepped != SQLITE_DONE) {
    error = std::string(run.rules.name) + ": " + sqlite3_errmsg(db);
  }
  sqlite3_finalize(lookup);
  sqlite3_finalize(rows);
  if (!error.empty()) return false;
  // Indexes are checked only after the rows were read through.
  checkIndex(db, run);
  return true;
}

bool tableExists(sqlite3* db, const char* table) {
  sqlite3_stmt* statement = nullptr;
  bool found = false;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", -1,
                         &statement, nullptr) == SQLITE_OK) {
    // Asking sqlite_master, instead of querying the table itself, means a missing en_frequency is
    // not an error.
    sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
    found = sqlite3_step(statement) == SQLITE_ROW;
  }
  sqlite3_finalize(statement);
  return found;
}

void checkFrequency(sqlite3* db, CheckResult& result) {
  result.hasFrequency = tableExists(db, "en_frequency");
  if (!result.hasFrequency) return;
  // The empty collation only fills the rules; en_frequency's collation and row order are never
  // checked.
  static const TableRules rules{"en_frequency", "", englishWeights};
  TableRun run{rules, result.frequency, result};
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT rowid, name, count FROM en_frequency", -1, &rows, nullptr) !=
      SQLITE_OK) {
    problem(run, std::string("cannot be read: ") + sqlite3_errmsg(db));
    sqlite3_finalize(rows);
    return;
  }
  while (sqlite3_step(rows) == SQLITE_ROW) {
    ++run.counts.rows;
    long long id = sqlite3_column_int64(rows, 0);
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    std::string shown = name ? std::string(name, std::size_t(sqlite3_column_bytes(rows, 1))) : "";
    // A name stored as another type, or as empty text, is one problem; a NULL name shows as an
    // empty string.
    if (sqlite3_column_type(rows, 1) != SQLITE_TEXT || shown.empty()) {
      rowProblem(run, id, shown, "name is not a non-empty text");
    }
    if (sqlite3_column_type(rows, 2) != SQLITE_INTEGER || sqlite3_column_int64(rows, 2) < 0) {
      rowProblem(run, id, shown, "count is not an integer >= 0");
    }
  }
  sqlite3_finalize(rows);
  // The program looks a word up by name at every keystroke.
  sqlite3_stmt* plan = nullptr;
  bool indexed = false;
  if (sqlite3_prepare_v2(db, "EXPLAIN QUERY PLAN SELECT count FROM en_frequency WHERE name=?", -1,
                         &plan, nullptr) == SQLITE_OK) {
    while (sqlite3_step(plan) == SQLITE_ROW) {
      const unsigned char* detail = sqlite3_column_text(plan, 3);
      if (detail && std::strstr(reinterpret_cast<const char*>(detail), "INDEX")) indexed = true;
    }
  }
  sqlite3_finalize(plan);
  if (!indexed) problem(run, "is not indexed on name");
}

}  // namespace

bool checkDictionary(const std::string& path, CheckResult& result, std::string& error) {
  // Resetting result first means a reused CheckResult starts from zero.
  result = CheckResult();
  sqlite3* db = nullptr;
  if (!openDictionaryReadOnly(path, db, error)) return false;
  const TableRules en2tr{"en2tr", "EN_NoCase", englishWeights};
  const TableRules tr2en{"tr2en", "TR_NoCase", turkishWeights};
  TableRun en2trRun{en2tr, result.en2tr, result};
  TableRun tr2enRun{tr2en, result.tr2en, result};
  // tr2en is checked only when en2tr could be stepped through, and en_frequency only when both
  // could.
  bool read = checkTable(db, en2trRun, error) && checkTable(db, tr2enRun, error);
  if (read) checkFrequency(db, result);
  sqlite3_close(db);
  // Puts the file path in front of any table error message.
  if (!read) error = path + ": " + error;
  return read;
}
