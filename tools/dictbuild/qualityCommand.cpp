// quality: a dict.db and the glossary against the reference list of technical terms.
#include <sqlite3.h>

#include "cli.h"
#include "collation.h"
#include "commands.h"
#include "cp1254.h"
#include "glossary/glossaryQuality.h"
#include "rtf/rtfText.h"
#include "store/dbReader.h"

namespace {

// The plain texts of every en2tr row whose headword equals english under the collation.
bool entryTexts(sqlite3* db, const std::string& english, std::string& plain, std::string& error) {
  plain.clear();
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT desc FROM en2tr WHERE name = ?", -1, &statement, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  std::string cp1254;
  utf8ToCp1254(english.data(), english.size(), cp1254);
  sqlite3_bind_text(statement, 1, cp1254.data(), int(cp1254.size()), SQLITE_TRANSIENT);
  std::string text, part;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    readDescText(statement, 0, text);
    if (rtfToPlain(text.data(), text.size(), part)) plain += part + "\n";
  }
  sqlite3_finalize(statement);
  return true;
}

}  // namespace

int runQualityCommand(const std::string& referencePath, const std::string& dbPath,
                      const std::string& glossaryCache, std::FILE* out, std::FILE* err) {
  std::vector<ReferenceTerm> terms;
  std::string error;
  Glossary glossary;
  std::string note;
  sqlite3* db = nullptr;
  if (!readReference(referencePath, terms, error) ||
      (!glossaryCache.empty() && !readGlossaryWithVerbs(glossaryCache, glossary, note, error)) ||
      !openDictionaryReadOnly(dbPath, db, error)) {
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  long covered = 0, pairs = 0, accepted = 0;
  std::string plain;
  for (const ReferenceTerm& term : terms) {
    if (!entryTexts(db, term.english, plain, error)) {
      std::fprintf(err, "dictbuild: %s: %s\n", dbPath.c_str(), error.c_str());
      sqlite3_close(db);
      return EXIT_FAILED;
    }
    bool has = entryHasAccepted(plain, term);
    covered += has;
    int termPairs = 0, termAccepted = 0;
    if (!glossaryCache.empty()) glossaryAgreement(glossary, term, termPairs, termAccepted);
    pairs += termPairs;
    accepted += termAccepted;
    if (!has) std::fprintf(out, "not covered: %s (%s)\n", term.english.c_str(), term.field.c_str());
    if (termPairs > termAccepted) {
      std::fprintf(out, "not accepted: %s: %d of %d glossary translations\n", term.english.c_str(),
                   termPairs - termAccepted, termPairs);
    }
  }
  sqlite3_close(db);
  std::fprintf(out, "%s: coverage %ld of %zu reference terms (%.1f %%)\n", dbPath.c_str(), covered,
               terms.size(), terms.empty() ? 0.0 : 100.0 * double(covered) / double(terms.size()));
  if (!glossaryCache.empty()) {
    std::fprintf(out, "glossary: precision %ld of %ld pairs of reference terms accepted (%.1f %%)\n",
                 accepted, pairs, pairs ? 100.0 * double(accepted) / double(pairs) : 0.0);
  }
  return EXIT_DONE;
}
