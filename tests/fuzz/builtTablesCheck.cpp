/*
 * Checks the tables of a successful build: each row's entry text must turn into plain text and
 * back into the identical RTF bytes, then both tables are written to a scratch dictionary file
 * that must pass the dictionary check. The scratch FreeDict folder is made at its first use and
 * shared by the dictd targets; checkFreedictBuild imports from it and either runs these checks on
 * the built tables or requires a message for a refused import.
 */
#include "builtTablesCheck.h"

#include <sys/stat.h>

#include "fuzzSupport.h"
#include "rtf/rtfText.h"
#include "sources/freedictImport.h"
#include "store/dbCheck.h"
#include "store/dbWriter.h"

namespace {

void checkTexts(const DictTable& table) {
  std::string plain, rtf;
  for (const DictRow& row : table.rows) {
    // The two strings are reused across rows, so each row starts from empty ones.
    plain.clear();
    rtf.clear();
    fuzzCheck(rtfToPlain(rowText(table, row), row.textLength, plain),
              "a built entry text has a plain form");
    TextFault fault;
    fuzzCheck(plainToRtf(plain.data(), plain.size(), rtf, fault) &&
                  rtf == std::string(rowText(table, row), row.textLength),
              "a built entry text is the RTF of its plain form");
  }
}

}  // namespace

std::string checkBuiltTables(const DictTable& en2tr, const DictTable& tr2en) {
  checkTexts(en2tr);
  checkTexts(tr2en);
  std::string path = scratchPath("built.db");
  TableSource en2trSource, tr2enSource;
  en2trSource.table = &en2tr;
  tr2enSource.table = &tr2en;
  std::string error;
  fuzzCheck(writeDictionaryFile(path, en2trSource, tr2enSource, error),
            "built tables can be written");
  CheckResult result;
  fuzzCheck(checkDictionary(path, result, error), "a written dictionary can be checked");
  fuzzCheck(checkPassed(result), "a built dictionary passes the check");
  return path;
}

std::string scratchFreedictFolder() {
  static std::string folder;
  // Later calls return the stored folder; calling mkdir again on an existing folder would fail and
  // stop the run.
  if (folder.empty()) {
    folder = scratchPath("freedict");
    fuzzCheck(mkdir(folder.c_str(), 0777) == 0, "the scratch FreeDict folder can be made");
  }
  return folder;
}

void checkFreedictBuild(const std::string& folder) {
  DictTable en2tr, tr2en;
  FreedictCounts counts;
  Report report;
  std::string error;
  if (importFreedict(folder, en2tr, tr2en, counts, report, error)) {
    checkBuiltTables(en2tr, tr2en);
  } else {
    fuzzCheck(!error.empty(), "a refused build says why");
  }
}
