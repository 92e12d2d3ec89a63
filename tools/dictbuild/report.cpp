/*
 * Counts each reported item by reason and keeps the first REPORT_NOTE_LIMIT notes; printing lists
 * those notes, then how many went unnoted, then the count for each reason.
 */
#include "report.h"

void reportItem(Report& report, const std::string& reason, const std::string& note) {
  ++report.counts[reason];
  if (report.notes.size() < REPORT_NOTE_LIMIT) {
    report.notes.push_back(note);
  } else {
    ++report.unnotedItems;
  }
}

void printReport(const Report& report, std::FILE* out) {
  for (const std::string& note : report.notes) std::fprintf(out, "  %s\n", note.c_str());
  if (report.unnotedItems) std::fprintf(out, "  ... and %ld more\n", report.unnotedItems);
  // Reasons print in std::map key order, which sorts them by byte value.
  for (const auto& count : report.counts) {
    std::fprintf(out, "  %8ld  %s\n", count.second, count.first.c_str());
  }
}
