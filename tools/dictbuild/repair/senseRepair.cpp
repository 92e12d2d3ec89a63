/*
 * Repairs one sense line in place, running four repairs in a fixed order and logging each change
 * in a RepairLog under its class, with REPAIR_NAMES giving each class its report name. Counts
 * always grow; the item texts are kept only when the log's keep flag is set.
 */
#include "repair/senseRepair.h"

#include "repair/cutWords.h"
#include "repair/fieldLabels.h"
#include "repair/letterMarks.h"
#include "repair/usageLabels.h"

// Indexed by RepairClass, so the entries must stay in the enum's order.
const char* const REPAIR_NAMES[REPAIR_CLASSES] = {
    "words cut by a label rejoined",
    "usage labels made labels (\xDDng.), (ABD)",
    "misspellings corrected (marks, old spellings)",
    "headwords with several spellings split",
    "tr2en rows left out: usage labels, fragments, English words",
    "tr2en headwords given their letters' marks",
    "tr2en rows from translations inside labelled or mixed parts",
    "tr2en rows from the translations of idioms and derived words inside entries",
    "en2tr headwords made of idioms inside entries (text: translations, (bak.) entry)",
    "field labels put in the one set ((t\xFD" "b.) -> (t\xFDp), (geom.) -> (mat.), ...)",
};

void noteRepair(RepairLog& log, RepairClass repair, const std::string& item) {
  ++log.counts[repair];
  if (log.keep) log.items[repair].push_back(item);
}

void repairSenseLine(std::string& line, const std::string& headword,
                     const std::set<std::string>& labels, const WordCounts& counts,
                     Lexicon& lexicon, RepairLog& log) {
  std::vector<std::string> repairs;
  rejoinCutWords(line, labels, lexicon, &repairs);
  for (const std::string& repair : repairs) noteRepair(log, REPAIR_CUT_WORDS, headword + ": " + repair);
  // One item holds the whole line before and after all of markUsageLabels' changes, so a return of
  // 2 logs that same item twice.
  std::string before = line;
  int marked = markUsageLabels(line, &lexicon);
  for (int i = 0; i < marked; ++i) {
    noteRepair(log, REPAIR_USAGE_LABELS, headword + ": " + before + " -> " + line);
  }
  before = line;
  int unified = unifyFieldLabels(line);
  for (int i = 0; i < unified; ++i) {
    noteRepair(log, REPAIR_FIELD_LABELS, headword + ": " + before + " -> " + line);
  }
  // The vector still holds the cut-word repairs; without clearing, they would be logged again as
  // spellings.
  repairs.clear();
  // The count returned is not used; each string put in repairs becomes one noted item.
  correctSpellings(line, lexicon, counts, &repairs);
  for (const std::string& repair : repairs) noteRepair(log, REPAIR_SPELLINGS, headword + ": " + repair);
}
