// The ceiling of what the catalogues can give the glossary: whether a reference term's English
// stands in any message at all, and whether an accepted Turkish translation stands in the same
// message's translation. No derivation from the same messages can cover a term that neither
// holds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "glossary/glossaryQuality.h"
#include "sources/moCatalogue.h"

// A text's words as englishWords and turkishWords read them, but a character code page 1254
// lacks ("→", a Greek letter) only ends a word instead of losing the whole text: help pages
// hold such characters in otherwise plain paragraphs.
void ceilingWords(const std::string& utf8, bool turkish, std::vector<std::string>& words);

// Whether words, from position at, hold the term's words in a row; the last also as a plural
// ("resistors", "boxes", "batteries"), since the glossary takes plurals by their singulars.
bool englishTermAt(const std::vector<std::string>& words, std::size_t at,
                   const std::vector<std::string>& term);

// Whether words hold an accepted translation's words in a row, the last with a case, possessive
// or plural ending too ("direnci", "kaynağı", "güven aralığının"), as a message inflects it.
bool holdsTurkish(const std::vector<std::string>& words, const std::vector<std::string>& accepted);

struct CeilingTerm {
  std::vector<std::string> english;                // the term's words
  std::vector<std::vector<std::string>> accepted;  // each accepted translation's words
};

// The reference terms' words, and the terms by their first word, for a scan of many messages.
struct CeilingTerms {
  std::vector<CeilingTerm> terms;  // by reference term
  std::map<std::string, std::vector<std::size_t>> byFirstWord;
};
void prepareCeilingTerms(const std::vector<ReferenceTerm>& reference, CeilingTerms& prepared);

// What the messages hold, by reference term: english, the term's English stands in a message id;
// paired, an accepted translation stands in that message's translation too.
struct CeilingSightings {
  std::vector<char> english;
  std::vector<char> paired;
};

// Marks the terms that the entries' message ids (singular and plural) and translations hold.
void findCeilingTerms(const CeilingTerms& prepared, const std::vector<CatalogueEntry>& entries,
                      CeilingSightings& sightings);
