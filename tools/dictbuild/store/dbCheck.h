// Whether a dict.db is one the program reads correctly: for both tables ids 1..N without
// gaps, names in collation order, the name column under the right collation and indexed,
// every entry text a valid RTF fragment within the limits; table en_frequency, which older files
// lack, well-formed when present.
#pragma once

#include <string>
#include <vector>

constexpr std::size_t CHECK_NOTE_LIMIT = 10;  // per table and kind

struct TableCheck {
  long rows = 0;
  long problems = 0;
};

struct CheckResult {
  TableCheck en2tr;
  TableCheck tr2en;
  // Table en_frequency (English word counts that rank translations), when the file has it:
  // rows a name (non-empty text) and a count (an integer >= 0), names found through an index.
  bool hasFrequency = false;
  TableCheck frequency;
  // tr2en entry texts that are no en2tr headword: the entry shows without its translation.
  long unmatchedTranslations = 0;
  std::vector<std::string> problems;  // first ones: "en2tr id 3 \"name\": what"
  std::vector<std::string> warnings;
};

// False (error says why) when the file cannot be read as a database at all.
bool checkDictionary(const std::string& path, CheckResult& result, std::string& error);

inline bool checkPassed(const CheckResult& result) {
  return result.en2tr.problems == 0 && result.tr2en.problems == 0 &&
         result.frequency.problems == 0;
}
