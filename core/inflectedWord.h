// A whole word handed over (paste, selection, a second start, a browser page, a double copy,
// Enter) that is not a headword: the headwords it may be an inflected form of.
#pragma once

#include <string>
#include <vector>

#include "dictionary.h"
#include "wordStems.h"

// "mek" after a front vowel (e i ö ü, î), "mak" after a back one (a ı o u, â û), judged by the
// stem's last vowel; nullptr for a stem without a vowel.
const char* infinitiveSuffix(const char* stem);

// What to try for word, in order: the stems (longest first); then, for the Turkish table, each
// stem with its infinitive suffix, as Turkish headwords of verbs are infinitives. A stem that
// the word follows with an ending only verbs take has its infinitive tried before itself
// ("çalışıyor": "çalışmak" before the noun "çalış"). A noun root comes first, and the stems it
// begins with are then not tried as they are: they were Hunspell's reading of the root's letters
// ("gerili" in "gerilimin"), though as verb roots they still may be.
std::vector<std::string> headwordCandidates(int direction, const char* word, const WordStems& stems);

// The headword an inflected word stands for in direction's table: the first candidate that is a
// headword. Empty when the word is itself a headword or no candidate is one: the list then
// lands as for typed text. False only when the database failed.
bool findInflectedHeadword(int direction, const char* word, WordStemmer& stemmer,
                           std::string& headword, DbFailure& failure);
