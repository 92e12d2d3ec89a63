// dict.db tables from users' own dictionaries in the TSV format (UTF-8).
#pragma once

#include <string>

#include "report.h"
#include "store/dictTable.h"

struct TsvCounts {
  long en2trLines = 0;
  long tr2enLines = 0;
  long splitEntries = 0;
  long unmatchedTranslations = 0;  // tr2en texts that are no en2tr headword: kept, reported
};

// Both tables come back sorted. False with "file:line: message" on bad input: a missing
// file, invalid UTF-8, an empty headword, a line without TAB, a control character.
bool importTsv(const std::string& en2trPath, const std::string& tr2enPath, DictTable& en2tr,
               DictTable& tr2en, TsvCounts& counts, Report& report, std::string& error);
