// What a build skipped or warned about: counts by reason and the first few notes, which the
// command prints after its own counts.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

constexpr std::size_t REPORT_NOTE_LIMIT = 20;

struct Report {
  std::map<std::string, long> counts;  // reason -> items
  std::vector<std::string> notes;      // "file:line: ..." for the first items
  long unnotedItems = 0;
};

// Counts one item under reason; keeps its note while there is room.
void reportItem(Report& report, const std::string& reason, const std::string& note);

void printReport(const Report& report, std::FILE* out);
