/*
 * Loads the reference terms, optionally only one half, and formats the cells the measuring
 * commands share. percent feeds printShare, and printLabel pads by UTF-8 letters rather than bytes
 * so that labels with Turkish letters keep the columns aligned.
 */
#include "referenceTable.h"

#include <algorithm>

bool readReferenceHalf(const std::string& path, const std::string& half,
                       std::vector<ReferenceTerm>& terms, std::FILE* out, std::FILE* err) {
  std::string error;
  if (!readReference(path, terms, error)) {
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    return false;
  }
  // An empty half keeps every term and prints no count.
  if (half.empty()) return true;
  std::size_t all = terms.size();
  terms.erase(std::remove_if(terms.begin(), terms.end(),
                             [&](const ReferenceTerm& term) { return term.half != half; }),
              terms.end());
  if (terms.empty()) {
    std::fprintf(err, "dictbuild: %s: no term of half %s\n", path.c_str(), half.c_str());
    return false;
  }
  std::fprintf(out, "half %s: %zu of %zu reference terms\n", half.c_str(), terms.size(), all);
  return true;
}

// A whole of zero gives 0.0 rather than a division by zero.
double percent(long part, long whole) { return whole ? 100.0 * double(part) / double(whole) : 0.0; }

void printShare(std::FILE* out, long part, long whole, int width) {
  char cell[64];
  std::snprintf(cell, sizeof cell, "%ld (%.1f %%)", part, percent(part, whole));
  std::fprintf(out, "  %*s", width, cell);
}

void printLabel(std::FILE* out, const std::string& label, int width) {
  int letters = 0;
  // Counts only bytes that are not UTF-8 continuation bytes (10xxxxxx): "inş." is 5 bytes but 4
  // letters, so at width 8 it gets 4 blanks.
  for (unsigned char c : label) letters += (c & 0xC0) != 0x80;
  std::fprintf(out, "%s%*s", label.c_str(), letters < width ? width - letters : 0, "");
}
