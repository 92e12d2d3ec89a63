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

// The headwords a whole word handed over leads to when it is no headword of the current table,
// best first. The words below come trimmed of blanks.
struct WordOffer {
  OfferKind kind;
  std::vector<int> ids;            // each headword's first row
  std::vector<std::string> names;  // as those rows store them
};

// Whether word is a headword of the current table.
bool isHeadwordOfDirection(const std::string& word);
// The headwords equal to word without their marks ("aci": acı and açı); false when there are
// none. Asked first for a word that is no headword, before its stems: a text that differs from
// a headword only by marks is that headword, whatever Hunspell reads in it ("isi": ısı, not is).
bool findUnmarkedHeadwords(const std::string& word, WordOffer& offer);
// The suggestions for a word that is no headword, no inflected form and no headword without its
// marks: up to five, best first; false when there are none.
bool findSuggestions(const std::string& word, WordOffer& offer);
