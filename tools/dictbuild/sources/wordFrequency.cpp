/*
 * Sums the tag counts of WordNet's cntlist.rev per lemma into an EnglishWordCounts map, parsing
 * each line in place inside the whole file text.
 */
#include "sources/wordFrequency.h"

#include <cstdlib>

#include "cp1254.h"
#include "fileSystem.h"

std::string wordFrequencyPath(const std::string& cache) {
  return cache + "/wordnet-base/cntlist.rev";
}

void parseWordCounts(const std::string& text, EnglishWordCounts& counts) {
  std::size_t line = 0;
  std::string lemma, name;
  while (line < text.size()) {
    std::size_t end = text.find('\n', line);
    if (end == std::string::npos) end = text.size();
    std::size_t percent = text.find('%', line);
    std::size_t lastSpace = text.rfind(' ', end);
    // A line counts only when a '%' lies inside it after at least one lemma byte and the line's
    // last blank comes after that '%' with something following it; any other line is skipped.
    if (percent < end && percent > line && lastSpace != std::string::npos && lastSpace > percent &&
        lastSpace + 1 < end) {
      const char* digits = text.c_str() + lastSpace + 1;
      char* stop = nullptr;
      long count = std::strtol(digits, &stop, 10);
      // The count must be the whole rest of the line, with a '\r' from a CRLF line allowed, and it
      // must not be negative.
      bool wellFormed = stop != digits && (stop == text.c_str() + end || *stop == '\r') &&
                        count >= 0;
      lemma.assign(text, line, percent - line);
      // Underscores become blanks and ASCII capitals become lower case, so the lemma "New_York"
      // becomes "new york".
      for (char& c : lemma) {
        if (c == '_') c = ' ';
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
      }
      name.clear();
      if (wellFormed && utf8ToCp1254(lemma.data(), lemma.size(), name) && !name.empty()) {
        // Counts for one lemma from several lines add up; two senses tagged 5 and 2 give 7.
        counts[name] += count;
      }
    }
    line = end + 1;
  }
}

bool readWordCounts(const std::string& path, EnglishWordCounts& counts, std::string& error) {
  std::string text;
  if (!readWholeFile(path, text, error)) return false;
  parseWordCounts(text, counts);
  return true;
}
