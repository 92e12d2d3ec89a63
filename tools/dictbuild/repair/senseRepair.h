// The repairs of one FreeDict sense line, in the order they must run: cut words first (a
// label glued to a word is no usage label), then usage labels, field labels, then spellings.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "repair/letterMarks.h"
#include "repair/lexicon.h"

enum RepairClass {
  REPAIR_CUT_WORDS,
  REPAIR_USAGE_LABELS,
  REPAIR_SPELLINGS,
  REPAIR_HEADWORD_VARIANTS,
  REPAIR_LABEL_ROWS,       // tr2en rows left out: usage labels, fragments, English words
  REPAIR_LETTERLESS,       // tr2en headwords given their marks
  REPAIR_INNER_TRANSLATIONS,  // tr2en rows from translations inside longer parts
  REPAIR_IDIOM_TRANSLATIONS,  // tr2en rows from the translations of idioms and derived words
  REPAIR_IDIOM_HEADWORDS,     // en2tr headwords made of the idioms inside entries
  REPAIR_FIELD_LABELS,        // field labels put in the one set
  REPAIR_CLASSES
};

// The report's name of each class.
extern const char* const REPAIR_NAMES[REPAIR_CLASSES];

struct RepairLog {
  long counts[REPAIR_CLASSES] = {};
  // Each repair as "headword: before -> after", kept when keep is set (for checking by hand).
  bool keep = false;
  std::vector<std::string> items[REPAIR_CLASSES];
};

void noteRepair(RepairLog& log, RepairClass repair, const std::string& item);

// A code page 1254 sense line of headword repaired in place.
// labels and counts: FreeDict's labels and word counts, from its whole text.
void repairSenseLine(std::string& line, const std::string& headword,
                     const std::set<std::string>& labels, const WordCounts& counts,
                     Lexicon& lexicon, RepairLog& log);
