/*
 * Writes both tables of a dict.db as TSV files in a folder, one line per row in id order: the
 * headword in UTF-8, a TAB, then the entry text turned from RTF into escaped plain text. Each
 * table goes first to a ".part" file. replaceFile puts it in place only once every row was stepped
 * through and the file closed without error; otherwise the ".part" file is removed and outPath is
 * not written. Rows whose headword cannot sit on a TSV line are skipped, while rows that lose
 * formatting or bytes are still written; both kinds are counted and reported.
 */
#include "store/dbExport.h"

#include <sqlite3.h>

#include <cstdio>

#include "cp1254.h"
#include "fileSystem.h"
#include "rtf/rtfText.h"
#include "sources/tsvText.h"
#include "store/dbReader.h"

namespace {

bool hasLineBreakOrTab(const std::string& text) {
  // A TAB would split the headword from the text and a line break would end the line, so such
  // headwords cannot be exported.
  return text.find_first_of("\t\r\n") != std::string::npos;
}

bool exportTable(sqlite3* db, const std::string& dbPath, const char* table,
                 const std::string& outPath, long& rows, ExportCounts& counts, Report& report,
                 std::string& error) {
  std::string sql = std::string("SELECT id, name, desc FROM ") + table + " ORDER BY id";
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    error = dbPath + ": " + sqlite3_errmsg(db);
    return false;
  }
  std::string temporary = outPath + ".part";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) {
    sqlite3_finalize(statement);
    error = temporary + ": cannot create";
    return false;
  }
  std::string name, text, plain, line;
  int stepped;
  while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
    std::string where = dbPath + ": " + table + " id " +
                        std::to_string(sqlite3_column_int64(statement, 0)) + ": ";
    name.clear();
    const char* stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    // nameWhole records whether every byte had a character; the name is kept either way, and a
    // false result only marks the row as lossy.
    bool nameWhole = cp1254ToUtf8(stored ? stored : "",
                                  std::size_t(sqlite3_column_bytes(statement, 1)), name);
    if (name.empty() || hasLineBreakOrTab(name)) {
      ++counts.skippedRows;
      reportItem(report, "rows not exported: headword empty or holding a tab or line break",
                 where + "headword not exported");
      continue;
    }
    readDescText(statement, 2, text);
    plain.clear();
    // The row is still written after a lossy conversion; it is only counted and reported.
    if (!rtfToPlain(text.data(), text.size(), plain) || !nameWhole) {
      ++counts.lossyRows;
      reportItem(report, "rows exported without their RTF formatting or undefined bytes",
                 where + "\"" + name + "\" lost formatting or undefined bytes");
    }
    line = name;
    line += '\t';
    escapeTsvText(plain, line);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
    ++rows;
  }
  sqlite3_finalize(statement);
  // fclose's result is checked because buffered write errors can first show up there; the file
  // counts as written only when every row was also stepped through.
  bool written = std::fclose(out) == 0 && stepped == SQLITE_DONE;
  if (stepped != SQLITE_DONE) error = dbPath + ": " + sqlite3_errmsg(db);
  // An SQLite error set above is kept; the generic write message is used only when nothing else
  // explains the failure.
  if (written && !replaceFile(temporary, outPath)) {
    error = outPath + ": cannot write";
    written = false;
  } else if (!written && error.empty()) {
    error = temporary + ": write error";
  }
  // Any failure removes the partial file.
  if (!written) std::remove(temporary.c_str());
  return written;
}

}  // namespace

bool exportDictionary(const std::string& dbPath, const std::string& folder,
                      ExportCounts& counts, Report& report, std::string& error) {
  sqlite3* db = nullptr;
  if (!openDictionaryReadOnly(dbPath, db, error)) return false;
  bool done = makeFolder(folder);
  // A folder failure is recorded here, and the && chain below then skips both exports.
  if (!done) error = folder + ": cannot create the folder";
  // tr2en is exported only when en2tr succeeded; both calls add to the same counts and report.
  done = done &&
         exportTable(db, dbPath, "en2tr", folder + "/en2tr.tsv", counts.en2trRows, counts,
                     report, error) &&
         exportTable(db, dbPath, "tr2en", folder + "/tr2en.tsv", counts.tr2enRows, counts,
                     report, error);
  sqlite3_close(db);
  return done;
}
