// audit: the faults of FreeDict's text that the repairs handle, counted in a finished dict.db.
#include <sqlite3.h>

#include "cli.h"
#include "commands.h"
#include "cp1254.h"
#include "repair/textAudit.h"
#include "rtf/rtfText.h"
#include "store/dbReader.h"

namespace {

constexpr std::size_t EXAMPLES = 5;

std::string asUtf8(const std::string& cp1254) {
  std::string out;
  cp1254ToUtf8(cp1254.data(), cp1254.size(), out);
  return out;
}

bool readTable(sqlite3* db, const std::string& dbPath, const char* table,
               std::vector<AuditEntry>& entries, std::string& error) {
  std::string sql = std::string("SELECT name, desc FROM ") + table + " ORDER BY id";
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    error = dbPath + ": " + sqlite3_errmsg(db);
    return false;
  }
  std::string text, plain;
  int stepped;
  while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
    AuditEntry entry;
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    entry.headword.assign(name ? name : "", std::size_t(sqlite3_column_bytes(statement, 0)));
    readDescText(statement, 1, text);
    plain.clear();
    rtfToPlain(text.data(), text.size(), plain);
    entry.text = roughCp1254(plain);
    entries.push_back(entry);
  }
  sqlite3_finalize(statement);
  if (stepped != SQLITE_DONE) {
    error = dbPath + ": " + sqlite3_errmsg(db);
    return false;
  }
  return true;
}

const char* const TABLES[2] = {"en2tr", "tr2en"};

}  // namespace

int runAuditCommand(const std::string& dbPath, int listClass, std::FILE* out, std::FILE* err) {
  sqlite3* db = nullptr;
  std::string error;
  std::vector<AuditEntry> en2tr, tr2en;
  if (!openDictionaryReadOnly(dbPath, db, error) || !readTable(db, dbPath, "en2tr", en2tr, error) ||
      !readTable(db, dbPath, "tr2en", tr2en, error)) {
    sqlite3_close(db);
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  sqlite3_close(db);
  Lexicon lexicon;
  std::string note;
  if (!loadLexicon(lexicon, note)) {
    freeLexicon(lexicon);
    std::fprintf(err, "dictbuild: %s: the audit needs both dictionaries\n", note.c_str());
    return EXIT_FAILED;
  }
  AuditResult result;
  auditTables(en2tr, tr2en, lexicon, result);
  freeLexicon(lexicon);
  if (listClass > 0) {
    const AuditClass& chosen = result.classes[listClass - 1];
    for (int table = 0; table < 2; ++table) {
      for (const std::string& item : chosen.items[table]) {
        std::fprintf(out, "%s\t%s\n", TABLES[table], asUtf8(item).c_str());
      }
    }
    return EXIT_DONE;
  }
  std::fprintf(out, "%s: en2tr %zu rows, tr2en %zu rows\n", dbPath.c_str(), en2tr.size(), tr2en.size());
  for (int id = 0; id < AUDIT_CLASSES; ++id) {
    const AuditClass& auditClass = result.classes[id];
    std::fprintf(out, "%d. %s\n", id + 1, auditClass.name);
    for (int table = 0; table < 2; ++table) {
      if (!auditClass.applies[table]) {
        std::fprintf(out, "   %s: -\n", TABLES[table]);
        continue;
      }
      const std::vector<std::string>& items = auditClass.items[table];
      std::fprintf(out, "   %s: %zu\n", TABLES[table], items.size());
      // Examples spread over the list, not only its start.
      for (std::size_t i = 0; i < items.size() && i < EXAMPLES; ++i) {
        std::fprintf(out, "      %s\n", asUtf8(items[i * items.size() / std::min(items.size(), EXAMPLES)]).c_str());
      }
    }
    if (id == AUDIT_CUT_WORDS) {
      std::fprintf(out, "   labels glued to a word that stays a non-word when joined (left): %ld\n",
                   result.labelsGluedUnknown);
    }
    if (id == AUDIT_MISSED_TURKISH) {
      for (const auto& reason : result.missedReasons) {
        std::fprintf(out, "   %8ld  %s\n", reason.second, reason.first.c_str());
      }
    }
    if (id == AUDIT_MISSPELLINGS) {
      std::fprintf(out, "   with a certain correction (only marks differ, or an old spelling): %ld\n",
                   result.certainCorrections);
      for (std::size_t i = 0; i < result.certainItems.size() && i < EXAMPLES; ++i) {
        std::fprintf(out, "      %s\n", asUtf8(result.certainItems[i]).c_str());
      }
    }
  }
  return EXIT_DONE;
}
