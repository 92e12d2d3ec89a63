/*
 * Audits finished en2tr and tr2en tables and fills an AuditResult with one class per fault kind,
 * items[0] for en2tr and items[1] for tr2en. auditTables resets the result, names the classes,
 * then runs each audit, and each audit only appends. The repair helpers run on copies of lines, so
 * the entries are never changed. auditSenseWords also builds word counts over all en2tr texts
 * before trying certain corrections.
 */
#include "repair/textAudit.h"

#include <map>
#include <set>

#include "glossary/letterCase.h"
#include "repair/cutWords.h"
#include "repair/letterMarks.h"
#include "repair/translationParts.h"
#include "repair/usageLabels.h"

namespace {

// The loop runs while begin <= size, so the last piece is kept: "a\nb\n" gives "a", "b" and "",
// and an empty text gives one empty line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

// The sense lines: the pronunciation ("/.../") is none.
bool isSenseLine(const std::string& line) { return !line.empty() && line[0] != '/'; }

// A lowered copy, so headword comparisons ignore case.
std::string lowered(std::string word) {
  lowerTurkish(word);
  return word;
}

void auditCutWords(const std::vector<AuditEntry>& en2tr, const std::vector<AuditEntry>& tr2en,
                   Lexicon& lexicon, AuditResult& result) {
  // Labels come only from the en2tr texts but are used for both tables.
  std::set<std::string> labels;
  for (const AuditEntry& entry : en2tr) collectLabels(entry.text, labels);
  std::vector<CutWord> found;
  const std::vector<AuditEntry>* tables[2] = {&en2tr, &tr2en};
  for (int table = 0; table < 2; ++table) {
    for (const AuditEntry& entry : *tables[table]) {
      // En2tr entries are scanned line by line, tr2en entries only by their headword.
      for (const std::string& line : table == 0 ? linesOf(entry.text) : std::vector<std::string>{entry.headword}) {
        findCutWords(line, labels, lexicon, found);
        for (const CutWord& cut : found) {
          // A glued label whose joined form is no word is only counted, not listed.
          if (!cut.known) {
            ++result.labelsGluedUnknown;
            continue;
          }
          result.classes[AUDIT_CUT_WORDS].items[table].push_back(
              entry.headword + ": " + line.substr(cut.begin, cut.end - cut.begin) + " -> " + cut.joined);
        }
      }
    }
  }
}

void auditUsageLabels(const std::vector<AuditEntry>& en2tr, const std::vector<AuditEntry>& tr2en,
                      Lexicon& lexicon, AuditResult& result) {
  for (const AuditEntry& entry : en2tr) {
    for (const std::string& line : linesOf(entry.text)) {
      std::string marked = line;
      // Labels are marked on a copy; pronunciation lines are skipped and the line is reported as
      // it stood.
      if (isSenseLine(line) && markUsageLabels(marked, &lexicon)) {
        result.classes[AUDIT_USAGE_LABELS].items[0].push_back(entry.headword + ": " + line);
      }
    }
  }
  for (const AuditEntry& entry : tr2en) {
    // A non-null fault string from turkishHeadwordFault makes the row an item, with the fault in
    // parentheses.
    if (const char* fault = turkishHeadwordFault(lexicon, entry.headword, entry.text)) {
      result.classes[AUDIT_USAGE_LABELS].items[1].push_back(entry.headword + " (" + fault + ") -> " + entry.text);
    }
  }
}

void auditCommas(const std::vector<AuditEntry>& en2tr, const std::vector<AuditEntry>& tr2en,
                 AuditResult& result) {
  const std::vector<AuditEntry>* tables[2] = {&en2tr, &tr2en};
  for (int table = 0; table < 2; ++table) {
    for (const AuditEntry& entry : *tables[table]) {
      if (entry.headword.find(',') != std::string::npos) {
        result.classes[AUDIT_STRAY_COMMAS].items[table].push_back(entry.headword);
      }
    }
  }
}

void auditLetterless(const std::vector<AuditEntry>& tr2en, Lexicon& lexicon, AuditResult& result) {
  std::set<std::string> headwords;
  // All headwords are collected first, so a match may lie anywhere in the table.
  for (const AuditEntry& entry : tr2en) headwords.insert(lowered(entry.headword));
  std::string previous, marked;
  for (const AuditEntry& entry : tr2en) {
    // Only adjacent repeats of a headword are skipped; a repeat further on is checked again.
    if (entry.headword == previous) continue;
    previous = entry.headword;
    // Reported only when the marked spelling is itself a headword: "gurultu beside gürültü".
    if (markedText(lexicon, entry.headword, marked) && headwords.count(lowered(marked))) {
      result.classes[AUDIT_LETTERLESS].items[1].push_back(entry.headword + " beside " + marked);
    }
  }
}

// The words of a line: runs of letters.
void wordsOfLine(const std::string& line, std::vector<std::string>& words) {
  // Letters follow isWordLetter: "(fiz.) frekans" gives "fiz" and "frekans".
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && !isWordLetter(line[i])) ++i;
    std::size_t begin = i;
    while (i < line.size() && isWordLetter(line[i])) ++i;
    if (i > begin) words.push_back(line.substr(begin, i - begin));
  }
}

void auditSenseWords(const std::vector<AuditEntry>& en2tr, const std::vector<AuditEntry>& tr2en,
                     Lexicon& lexicon, AuditResult& result) {
  std::set<std::string> headwords;
  for (const AuditEntry& entry : tr2en) headwords.insert(lowered(entry.headword));
  // Each word once, at its first line.
  std::map<std::string, std::pair<const AuditEntry*, std::string>> firstSeen;
  std::vector<std::string> words;
  for (const AuditEntry& entry : en2tr) {
    for (const std::string& line : linesOf(entry.text)) {
      if (!isSenseLine(line)) continue;
      wordsOfLine(line, words);
      for (const std::string& word : words) {
        // One-letter words are skipped; emplace keeps a word's first line and never overwrites it.
        if (word.size() < 2) continue;
        firstSeen.emplace(word, std::make_pair(&entry, line));
      }
    }
  }
  std::map<std::string, long> reasons;
  std::string marked;
  for (const auto& seen : firstSeen) {
    const std::string& word = seen.first;
    // A known Turkish word is a missed headword only as a root, not a form, unknown to English and
    // absent from tr2en.
    bool turkish = knowsTurkish(lexicon, word);
    if (turkish) {
      // A word of both languages ("filet", "militarist") may be the English of the sense.
      if (isTurkishRoot(lexicon, word) && !isTurkishForm(lexicon, word) && !knowsEnglish(lexicon, word) &&
          !headwords.count(lowered(word))) {
        const char* why = whyNotInverted(seen.second.second, seen.second.first->headword, word, lexicon);
        // A word for which whyNotInverted gives no reason is counted under "?".
        ++reasons[why ? why : "?"];
        result.classes[AUDIT_MISSED_TURKISH].items[0].push_back(
            word + " (" + (why ? why : "?") + ") in " + seen.second.first->headword + ": " + seen.second.second);
      }
      continue;
    }
    // Words unknown to both dictionaries are misspellings only from three letters up; shorter ones
    // are skipped.
    if (knowsEnglish(lexicon, word) || word.size() < 3) continue;
    std::string item = word + " in " + seen.second.first->headword;
    result.classes[AUDIT_MISSPELLINGS].items[0].push_back(item);
  }
  std::vector<std::string> corrections;
  WordCounts counts;
  // Counts cover every en2tr text before any correction, so each correction sees the text's full
  // frequencies.
  for (const AuditEntry& entry : en2tr) countWords(entry.text, counts);
  for (const AuditEntry& entry : en2tr) {
    // The line is a copy, so correctSpellings changes it and not the entry.
    for (std::string line : linesOf(entry.text)) {
      if (!isSenseLine(line)) continue;
      corrections.clear();
      result.certainCorrections += correctSpellings(line, lexicon, counts, &corrections);
      for (const std::string& correction : corrections) {
        result.certainItems.push_back(entry.headword + ": " + correction);
      }
    }
  }
  // Map order lists the reasons sorted by name.
  for (const auto& reason : reasons) result.missedReasons.push_back(reason);
}

}  // namespace

void auditTables(const std::vector<AuditEntry>& en2tr, const std::vector<AuditEntry>& tr2en,
                 Lexicon& lexicon, AuditResult& result) {
  // Reset first, so a second call does not add to an earlier result.
  result = AuditResult();
  // The flags tell which of en2tr and tr2en a class covers.
  result.classes[AUDIT_CUT_WORDS] = {"words cut by a label", {true, true}, {}};
  result.classes[AUDIT_USAGE_LABELS] = {"usage labels, fragments and English words as translations", {true, true}, {}};
  result.classes[AUDIT_STRAY_COMMAS] = {"commas in headwords", {true, true}, {}};
  result.classes[AUDIT_LETTERLESS] = {"Turkish without its letters beside its right spelling", {false, true}, {}};
  result.classes[AUDIT_MISSED_TURKISH] = {"Turkish words of the senses that are no tr2en headword", {true, false}, {}};
  result.classes[AUDIT_MISSPELLINGS] = {"words of the senses neither dictionary knows", {true, false}, {}};
  auditCutWords(en2tr, tr2en, lexicon, result);
  auditUsageLabels(en2tr, tr2en, lexicon, result);
  auditCommas(en2tr, tr2en, result);
  auditLetterless(tr2en, lexicon, result);
  auditSenseWords(en2tr, tr2en, lexicon, result);
}
