// dict.db back to TSV files (DIR/en2tr.tsv, DIR/tr2en.tsv) in id order; importing them
// gives the same desc bytes for every text the builder wrote.
#pragma once

#include <string>

#include "report.h"

struct ExportCounts {
  long en2trRows = 0;
  long tr2enRows = 0;
  long lossyRows = 0;    // written without what has no plain form (RTF formatting)
  long skippedRows = 0;  // headwords a TSV line cannot hold
};

bool exportDictionary(const std::string& dbPath, const std::string& folder,
                      ExportCounts& counts, Report& report, std::string& error);
