// quality: a dict.db and the glossary against the reference list of technical terms.
#include <sqlite3.h>

#include <algorithm>

#include "cli.h"
#include "collation.h"
#include "commands.h"
#include "cp1254.h"
#include "glossary/glossaryQuality.h"
#include "referenceTable.h"
#include "rtf/rtfText.h"
#include "store/dbReader.h"

namespace {

// The plain texts, one a line, of every row of table whose headword (code page 1254) equals name
// under the table's collation: EN_NoCase for en2tr, TR_NoCase for tr2en.
bool entryTexts(sqlite3* db, const char* table, const std::string& name, std::string& plain,
                std::string& error) {
  // The caller reuses plain and rows for many lookups, so they are cleared here; a name with no
  // row leaves the text empty and still returns true. Only the headword is bound as a parameter,
  // because a placeholder cannot name a table, so the table name is spliced into the SQL text.
  plain.clear();
  sqlite3_stmt* statement = nullptr;
  std::string sql = std::string("SELECT desc FROM ") + table + " WHERE name = ?";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so name may change once the call returns.
  sqlite3_bind_text(statement, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
  std::string text, part;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    readDescText(statement, 0, text);
    // Each row on its own: rtfToPlain appends. A row with formatting that has no plain form
    // still has its words.
    part.clear();
    rtfToPlain(text.data(), text.size(), part);
    plain += part + "\n";
  }
  sqlite3_finalize(statement);
  return true;
}

// One term's score or a field's sum: each term adds terms = 1, covered and led as 0 or 1, and its
// glossary pair counts, and add folds these into the field and then into the total.
struct QualityCounts {
  long terms = 0;
  long covered = 0;  // the English entry holds an accepted translation
  long led = 0;      // an accepted translation's Turkish entry leads to the term
  long pairs = 0;    // the glossary's pairs of the terms
  long accepted = 0;

  void add(const QualityCounts& other) {
    terms += other.terms;
    covered += other.covered;
    led += other.led;
    pairs += other.pairs;
    accepted += other.accepted;
  }
};

void printRow(std::FILE* out, const std::string& label, const QualityCounts& counts, bool glossary) {
  printLabel(out, label, 8);
  std::fprintf(out, "%6ld", counts.terms);
  printShare(out, counts.covered, counts.terms, 14);
  printShare(out, counts.led, counts.terms, 14);
  if (glossary) {
    char cell[64];
    std::snprintf(cell, sizeof cell, "%ld of %ld (%.1f %%)", counts.accepted, counts.pairs,
                  percent(counts.accepted, counts.pairs));
    std::fprintf(out, "  %20s", cell);
  }
  std::fprintf(out, "\n");
}

}  // namespace

// Reads the reference terms, the glossary only when a cache path is given, and the database
// read-only. Each term is looked up in en2tr under its English headword, and each accepted
// translation in tr2en. The term is scored, added to its field, and its misses are printed. Then
// comes the table by field and the totals; any read failure ends the command with EXIT_FAILED.
int runQualityCommand(const std::string& referencePath, const std::string& dbPath,
                      const std::string& glossaryCache, const std::string& half, std::FILE* out,
                      std::FILE* err) {
  std::vector<ReferenceTerm> terms;
  std::string error;
  Glossary glossary;
  std::string note;
  sqlite3* db = nullptr;
  // readReferenceHalf prints its own message, so nothing more is printed here.
  if (!readReferenceHalf(referencePath, half, terms, out, err)) return EXIT_FAILED;
  if (!glossaryCache.empty() && !readGlossaryWithVerbs(glossaryCache, glossary, note, error)) {
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  if (!openDictionaryReadOnly(dbPath, db, error)) {
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  // Fields in the order the reference first names them.
  std::vector<std::pair<std::string, QualityCounts>> fields;
  std::string name, plain, turkish, rows;
  for (const ReferenceTerm& term : terms) {
    // Reference terms are UTF-8, but headwords in the database are code page 1254.
    utf8ToCp1254(term.english.data(), term.english.size(), name);
    bool read = entryTexts(db, "en2tr", name, plain, error);
    // The tr2en rows of every accepted translation (each a code page 1254 key already).
    turkish.clear();
    // Stops at the first failed lookup; otherwise turkish collects the rows of every accepted
    // translation in turn.
    for (std::size_t i = 0; read && i < term.accepted.size(); ++i) {
      read = entryTexts(db, "tr2en", term.accepted[i], rows, error);
      turkish += rows;
    }
    if (!read) {
      std::fprintf(err, "dictbuild: %s: %s\n", dbPath.c_str(), error.c_str());
      // Only this path has an open handle to close; the earlier failures happen before the
      // database is opened.
      sqlite3_close(db);
      return EXIT_FAILED;
    }
    QualityCounts counts;
    counts.terms = 1;
    counts.covered = entryHasAccepted(plain, term);
    counts.led = entryLeadsTo(turkish, term);
    int termPairs = 0, termAccepted = 0;
    // Without a glossary, termPairs and termAccepted stay 0, so the "not accepted" line cannot
    // print.
    if (!glossaryCache.empty()) glossaryAgreement(glossary, term, termPairs, termAccepted);
    counts.pairs = termPairs;
    counts.accepted = termAccepted;
    // A linear search keeps the fields in the order the reference first names them.
    auto field = std::find_if(fields.begin(), fields.end(),
                              [&](const auto& each) { return each.first == term.field; });
    if (field == fields.end()) field = fields.insert(fields.end(), {term.field, QualityCounts()});
    field->second.add(counts);
    if (!counts.covered) std::fprintf(out, "not covered: %s (%s)\n", term.english.c_str(), term.field.c_str());
    if (!counts.led) {
      std::fprintf(out, "not led to from Turkish: %s (%s)\n", term.english.c_str(), term.field.c_str());
    }
    // E.g. 5 glossary pairs with 3 accepted print "not accepted: term: 2 of 5 glossary
    // translations".
    if (termPairs > termAccepted) {
      std::fprintf(out, "not accepted: %s: %d of %d glossary translations\n", term.english.c_str(),
                   termPairs - termAccepted, termPairs);
    }
  }
  sqlite3_close(db);
  QualityCounts total;
  // The total is the sum of the fields, which is also the sum over all terms.
  for (const auto& field : fields) total.add(field.second);
  bool withGlossary = !glossaryCache.empty();
  std::fprintf(out, "%-8s%6s  %14s  %14s%s\n", "field", "terms", "covered", "from Turkish",
               withGlossary ? "  glossary precision" : "");
  for (const auto& field : fields) printRow(out, field.first, field.second, withGlossary);
  printRow(out, "total", total, withGlossary);
  // percent gives 0.0 when the whole is 0, so an empty reference prints 0.0 % instead of dividing
  // by zero.
  std::fprintf(out, "%s: coverage %ld of %ld reference terms (%.1f %%)\n", dbPath.c_str(), total.covered,
               total.terms, percent(total.covered, total.terms));
  std::fprintf(out, "%s: from Turkish %ld of %ld reference terms (%.1f %%)\n", dbPath.c_str(), total.led,
               total.terms, percent(total.led, total.terms));
  if (withGlossary) {
    std::fprintf(out, "glossary: precision %ld of %ld pairs of reference terms accepted (%.1f %%)\n",
                 total.accepted, total.pairs, percent(total.accepted, total.pairs));
  }
  return EXIT_DONE;
}
