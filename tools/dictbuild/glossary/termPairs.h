// Term pairs from aligned sentence pairs: the phrase pairs of one to three words a side that
// their links allow, counted over the corpus.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "glossary/wordAligner.h"
#include "wordStems.h"

struct TermPair {
  std::string english;  // words joined by a blank, UTF-8
  std::string turkish;
  int count = 0;                     // sentence pairs that give it
  std::vector<int> bySource;         // the same by glossary source (GLOSSARY_SOURCES)
  double turkishGivenEnglish = 0;    // count / the English phrase's count over all its pairs
  double englishGivenTurkish = 0;    // count / the Turkish phrase's count over all its pairs
};

// Every phrase pair of one to three words each side whose box no link leaves: each link of its
// English words falls on its Turkish words and the other way round. The first and last word of
// each side have a link, so a word that no link holds ("the", "a") never widens a pair.
// Positions are appended as [englishFirst, englishLast, turkishFirst, turkishLast].
void consistentPhrases(const std::vector<WordLink>& links, int englishWords, int turkishWords,
                       std::vector<std::vector<int>>& boxes);

// The phrase pairs of the whole corpus with their counts and both probabilities, best first by
// count times both probabilities: a pair that is each side's usual translation comes first. With
// Hunspell's Turkish dictionary the Turkish side is given as a dictionary writes it
// (dictionaryForm); without it a Turkish word alone is given without its case, possessive or
// plural ending (countingForm).
std::vector<TermPair> countTermPairs(const std::vector<SentencePair>& corpus,
                                     const std::vector<std::vector<WordLink>>& alignments,
                                     WordStemmer* turkish = nullptr);

// The pairs that may be terms: given by minCount sentence pairs or more, translated (the two
// sides differ), and neither side beginning or ending with a function word ("the file",
// "bir dosya"). The order stays.
std::vector<TermPair> termCandidates(const std::vector<TermPair>& pairs, int minCount);

// Whether the glossary takes a candidate: given by ADMITTED_LEAST_COUNT sentence pairs or more,
// and each side the other's translation in ADMITTED_LEAST_SHARE of its pairs or more. Chosen on
// the tune half of data/engineering-reference.tsv (tools/dictbuild/README.md).
constexpr int ADMITTED_LEAST_COUNT = 3;
constexpr double ADMITTED_LEAST_SHARE = 0.4;
bool isAdmittedTermPair(const TermPair& pair);

// Whether readGlossary adds the aligner's pairs at all. Off: even with termPairFilters, a random
// sample of the pairs it would add holds over a quarter that are no dictionary pair (the dialogs'
// phrases, pieces of names, a word's wrong sense), too many for a dictionary.
constexpr bool ALIGNED_TERMS_ADMITTED = false;

// The candidates in the shape addCatalogue fills (term -> translation -> entries by source),
// for the glossary to rank with selectSenses as it ranks the catalogues' own terms.
void addTermCandidates(const std::vector<TermPair>& candidates, std::size_t sources,
                       std::map<std::string, std::map<std::string, std::vector<int>>>& pairs);
