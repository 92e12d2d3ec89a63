// The builder's TSV input, users' own dictionaries: any bytes. Input: the en2tr file, a form
// feed, the tr2en file. Bad input is refused with "file:line: message"; a build keeps every
// promise, and its export imports back to the same rows.
#include <string>

#include "builtTablesCheck.h"
#include "fuzzSupport.h"
#include "sources/tsvImport.h"
#include "store/dbExport.h"

namespace {

bool sameRows(const DictTable& a, const DictTable& b) {
  if (a.rows.size() != b.rows.size()) return false;
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    const DictRow& x = a.rows[i];
    const DictRow& y = b.rows[i];
    if (std::string(rowName(a, x), x.nameLength) != std::string(rowName(b, y), y.nameLength) ||
        std::string(rowText(a, x), x.textLength) != std::string(rowText(b, y), y.textLength)) {
      return false;
    }
  }
  return true;
}

void checkExportImportsBack(const std::string& dbPath, const DictTable& en2tr,
                            const DictTable& tr2en) {
  std::string folder = scratchPath("export");
  ExportCounts exported;
  Report report;
  std::string error;
  fuzzCheck(exportDictionary(dbPath, folder, exported, report, error), "a build exports");
  fuzzCheck(exported.lossyRows == 0 && exported.skippedRows == 0,
            "a TSV build exports without loss");
  DictTable en2trAgain, tr2enAgain;
  TsvCounts counts;
  fuzzCheck(importTsv(folder + "/en2tr.tsv", folder + "/tr2en.tsv", en2trAgain, tr2enAgain,
                      counts, report, error),
            "an export imports");
  fuzzCheck(sameRows(en2tr, en2trAgain) && sameRows(tr2en, tr2enAgain),
            "an export imports back to the same rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input = {data, size};
  std::string en2trPath = scratchPath("en2tr.tsv");
  std::string tr2enPath = scratchPath("tr2en.tsv");
  writeScratchFile(en2trPath, takeUntil(input, '\f'));
  writeScratchFile(tr2enPath, takeBytes(input, input.size));

  DictTable en2tr, tr2en;
  TsvCounts counts;
  Report report;
  std::string error;
  if (!importTsv(en2trPath, tr2enPath, en2tr, tr2en, counts, report, error)) {
    fuzzCheck(error.compare(0, en2trPath.size(), en2trPath) == 0 ||
                  error.compare(0, tr2enPath.size(), tr2enPath) == 0,
              "refused input names its file");
    return 0;
  }
  std::string dbPath = checkBuiltTables(en2tr, tr2en);
  checkExportImportsBack(dbPath, en2tr, tr2en);
  return 0;
}
