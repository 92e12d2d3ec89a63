// A forgiving look-up: Turkish typed without the marks of its letters ("sogutucu" for
// soğutucu), and "did you mean" for a word that is not in the dictionary ("recieve"). Each
// fallback is logged as the look-ups are.
#pragma once

#include <string>
#include <vector>

#include "offerEntry.h"

// Where a keystroke's text lands when no headword of the current table begins with it (anchorId
// is where it landed): the first headword whose letters without their marks begin with the
// text's ("sogut": soğutucu). 0 when a headword begins with the text, or none does even so.
int unmarkedLanding(const char* typed, int anchorId);

// The headwords a whole word handed over leads to, when it is no headword of the current table:
// those equal to it without their marks, or else the suggestions for it, best first.
struct WordOffer {
  OfferKind kind;
  std::vector<int> ids;            // each headword's first row
  std::vector<std::string> names;  // as those rows store them
};

// Fills offer and gives true when word (trimmed) is no headword and leads to at least one.
bool findWordOffer(const char* word, WordOffer& offer);
