// dict.db tables from the FreeDict English-Turkish and Turkish-English dictd files.
#pragma once

#include <string>
#include <vector>

#include "glossary/glossary.h"
#include "repair/lexicon.h"
#include "repair/senseRepair.h"
#include "report.h"
#include "store/dictTable.h"

struct FreedictCounts {
  long englishEntries = 0;     // eng-tur entries read
  long splitEntries = 0;       // entries over the length limit, stored as several rows
  long turEngPairs = 0;        // tr2en rows whose translation came from tur-eng
  long invertedPairs = 0;      // tr2en rows from inverting eng-tur
  long duplicatePairs = 0;     // pairs already present
  long unmatchedTranslations = 0;  // tur-eng translations that are no en2tr headword
  long repairedHeadwords = 0;  // eng-tur headwords whose Turkish letters were put back
  long repairedSenses = 0;     // eng-tur sense lines whose Turkish letters were put back
  long glossaryMerged = 0;     // English headwords that gained the glossary's senses
  long glossaryNew = 0;        // English headwords that only the glossary has
  long glossarySenses = 0;     // senses the glossary added
  long glossaryPairs = 0;      // tr2en rows from the glossary
  // The same by the source whose label a sense carries (GLOSSARY_SOURCES): headwords that gained
  // one, new headwords with one, senses, tr2en rows.
  struct BySource {
    long merged = 0, added = 0, senses = 0, pairs = 0;
  };
  std::vector<BySource> glossaryBySource;
};

// Reads folder/freedict-eng-tur.{index,dict.dz} and folder/freedict-tur-eng.{index,dict.dz};
// both tables come back sorted. False with "file:line: message" on bad input.
// With a glossary, an English headword that has a glossary term gets its translations as further
// numbered senses, each with its field label; a term FreeDict lacks becomes a headword of its
// own; each translation gets a tr2en row pointing at the English headword.
// With a lexicon, FreeDict's text is repaired (repair/) and each repair noted in log: words cut
// by a label rejoined, usage labels made labels, certain misspellings corrected, headwords of
// several spellings split, no tr2en row for a usage label, a fragment or English words,
// letterless Turkish headwords joined into their right spelling, and the translations inside
// labelled or mixed parts inverted too.
bool importFreedict(const std::string& folder, DictTable& en2tr, DictTable& tr2en,
                    FreedictCounts& counts, Report& report, std::string& error,
                    const Glossary* glossary = nullptr, Lexicon* lexicon = nullptr,
                    RepairLog* log = nullptr);
