// How well the order of a Turkish entry's translations meets a reference of common words and
// the translations a reader gives first:
//   ranking_report REFERENCE.tsv DICT.db [--list]
// prints the share of words whose first shown translation is accepted, and whose first three
// hold one; --list prints each word's first three as well.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "collation.h"
#include "cp1254.h"
#include "dictionary.h"
#include "groupEntry.h"
#include "headwordGroups.h"
#include "headwordList.h"

namespace {

// Equal under the English collation weights of compareHeadwords, which need not mean equal bytes.
bool sameEnglish(const std::string& a, const char* b) {
  return compareHeadwords(englishWeights, int(a.size()), a.data(), int(std::strlen(b)), b) == 0;
}

// Strips only spaces, not tabs; an empty or all-space field gives "", so "  run " gives "run".
std::string trimmed(const std::string& text) {
  std::size_t from = text.find_first_not_of(' ');
  std::size_t to = text.find_last_not_of(' ');
  return from == std::string::npos ? "" : text.substr(from, to - from + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ranking_report REFERENCE.tsv DICT.db [--list]\n");
    return 2;
  }
  // --list counts only as the third argument.
  bool list = argc > 3 && std::strcmp(argv[3], "--list") == 0;
  std::FILE* reference = std::fopen(argv[1], "rb");
  DbFailure failure;
  // Both files must open; the message names both because it cannot say which one failed.
  if (!reference || !openDictionaryFile(argv[2], argv[2], failure)) {
    std::fprintf(stderr, "ranking_report: cannot read %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  // Set before any look-up, so the look-ups below run with the Turkish-to-English direction
  // current.
  currentDirection = DIRECTION_TR2EN;
  static GroupEntry entry;
  int words = 0, first = 0, firstThree = 0, missing = 0;
  char line[4096];
  // A line longer than 4095 bytes is read in pieces by fgets, and each piece is taken as a line.
  while (std::fgets(line, sizeof line, reference)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    std::size_t tab = text.find('\t');
    if (tab == std::string::npos) continue;
    std::string word;
    // Only the Turkish word is converted to code page 1254; the accepted translations stay as
    // read.
    utf8ToCp1254(text.data(), tab, word);
    std::vector<std::string> accepted;
    std::string rest = text.substr(tab + 1);
    std::size_t from = 0;
    // The loop uses <= so the last field is read even without a trailing comma: "a, b," yields
    // "a", "b" and an empty piece that is dropped.
    while (from <= rest.size()) {
      std::size_t comma = rest.find(',', from);
      if (comma == std::string::npos) comma = rest.size();
      std::string one = trimmed(rest.substr(from, comma - from));
      if (!one.empty()) accepted.push_back(one);
      from = comma + 1;
    }
    // Words without a headword still count, so both shares are taken over every reference line.
    ++words;
    int anchorId = 1, firstId = 0, rows = 0;
    bool found = false;
    // Any failed call ends the report with status 1; the group is fetched only when the headword
    // exists.
    if (!findAnchorId(word.c_str(), anchorId, failure) ||
        !hasHeadword("tr2en", word.c_str(), found, failure) ||
        (found && (!findGroupOf(anchorId, firstId, rows, failure) ||
                   !composeGroupEntry(firstId, rows, entry, failure)))) {
      std::fprintf(stderr, "ranking_report: %s\n", failure.text);
      return 1;
    }
    if (!found) {
      ++missing;
      if (list) std::printf("%-14s (no headword)\n", text.substr(0, tab).c_str());
      continue;
    }
    int place = 0;
    // Stops at the first of the first three links that matches any accepted word; place is
    // 1-based, and 0 means none matched.
    for (int i = 0; i < entry.linkCount && i < 3 && !place; ++i) {
      for (const std::string& one : accepted) {
        if (sameEnglish(one, entry.links[i].target)) place = i + 1;
      }
    }
    if (place == 1) ++first;
    if (place >= 1) ++firstThree;
    if (list) {
      std::printf("%s %-14s", place == 1 ? "  " : (place ? "3 " : "--"), text.substr(0, tab).c_str());
      for (int i = 0; i < entry.linkCount && i < 3; ++i) {
        std::printf(" %s", entry.links[i].target);
      }
      std::printf("   (%d)\n", entry.linkCount);
    }
  }
  std::fclose(reference);
  closeDictionary();
  std::printf("words %d (no headword: %d)\nfirst shown accepted: %d (%.1f %%)\n"
              "accepted among the first three: %d (%.1f %%)\n",
              words, missing, first, 100.0 * first / words, firstThree, 100.0 * firstThree / words);
  return 0;
}
