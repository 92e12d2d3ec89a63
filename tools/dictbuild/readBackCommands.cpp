// check and export: read a finished dict.db.
#include "cli.h"
#include "commands.h"
#include "store/dbCheck.h"
#include "store/dbExport.h"

// A database that cannot be read fails at once with the message on err. Otherwise each problem
// goes to err and each warning to out, followed by the row and problem counts of each table.
int runCheckCommand(const std::string& dbPath, std::FILE* out, std::FILE* err) {
  CheckResult result;
  std::string error;
  if (!checkDictionary(dbPath, result, error)) {
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  for (const std::string& problem : result.problems) {
    std::fprintf(err, "%s: %s\n", dbPath.c_str(), problem.c_str());
  }
  for (const std::string& warning : result.warnings) {
    std::fprintf(out, "%s: warning: %s\n", dbPath.c_str(), warning.c_str());
  }
  std::fprintf(out, "%s: en2tr %ld rows, %ld problems; tr2en %ld rows, %ld problems\n",
               dbPath.c_str(), result.en2tr.rows, result.en2tr.problems, result.tr2en.rows,
               result.tr2en.problems);
  // The en_frequency line appears only when the check found that table.
  if (result.hasFrequency) {
    std::fprintf(out, "%s: en_frequency %ld rows, %ld problems\n", dbPath.c_str(),
                 result.frequency.rows, result.frequency.problems);
  }
  // Printed only when some tr2en texts match no en2tr headword; it is a warning and is not passed
  // to checkPassed here.
  if (result.unmatchedTranslations) {
    std::fprintf(out, "warning: %ld tr2en entry texts are no en2tr headword\n",
                 result.unmatchedTranslations);
  }
  // The exit status follows checkPassed, not whether any lines were printed above.
  bool passed = checkPassed(result);
  std::fprintf(out, "%s\n", passed ? "check passed" : "check FAILED");
  return passed ? EXIT_DONE : EXIT_FAILED;
}

// exportDictionary writes en2tr.tsv and tr2en.tsv into folder. The command then prints their line
// counts and the report, or fails with the error on err.
int runExportCommand(const std::string& dbPath, const std::string& folder, std::FILE* out,
                     std::FILE* err) {
  ExportCounts counts;
  Report report;
  std::string error;
  if (!exportDictionary(dbPath, folder, counts, report, error)) {
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  std::fprintf(out, "%s/en2tr.tsv: %ld lines; %s/tr2en.tsv: %ld lines\n", folder.c_str(),
               counts.en2trRows, folder.c_str(), counts.tr2enRows);
  printReport(report, out);
  return EXIT_DONE;
}
