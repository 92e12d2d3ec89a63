// The entry shown for a word that is no headword but leads to several: the headwords it stands
// for typed without the marks of its letters ("aci": acı and açı), or the suggestions for a
// misspelling ("recieve": receive). Each headword is a numbered link, best first.
#pragma once

#include <string>
#include <vector>

#include "groupEntry.h"

enum OfferKind {
  OFFER_UNMARKED,     // several headwords equal to the word without their marks
  OFFER_SUGGESTIONS,  // the word is not in the dictionary: headwords near it
};

// Composes the offer for typed (code page 1254) into entry: its headword is typed, its links the
// headwords of direction's table, at most GROUP_LINKS of them.
void composeOfferEntry(const char* typed, OfferKind kind, const std::vector<std::string>& headwords,
                       int direction, GroupEntry& entry);
