// "Did you mean": the headwords of the current table near a text that is no headword
// ("recieve": receive; "transistr": transistor; "kondansator": kondansatör). Costs are whole
// numbers, EDIT_COST an edit; a dropped mark and a neighbouring key cost less, as they are the
// slips people make most.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dictionary.h"
#include "foldedIndex.h"

constexpr int EDIT_COST = 10;          // a letter added, dropped or changed, or two neighbours swapped
constexpr int MARK_COST = 3;           // a letter for its twin with or without its mark: o/ö, i/ı, s/ş
constexpr int NEIGHBOUR_KEY_COST = 7;  // a letter for one next to it on a Turkish Q or English keyboard
constexpr int MAX_SUGGESTION_COST = 2 * EDIT_COST;  // up to two edits
constexpr int MAX_SUGGESTIONS = 5;
constexpr std::size_t SHORT_TEXT_LENGTH = 4;  // a text this short is one edit from its headwords

// The cost of turning typed into headword (code page 1254, compared without case): a weighted
// edit distance in which a swap of two neighbouring letters is one edit. Case costs nothing: I is
// the capital of both i and ı, İ that of i. Above limit the result is limit + 1, found without
// finishing the whole table.
int spellingCost(const char* typed, const char* headword, int limit);

// The highest cost a headword of the index may have to be suggested for typed: EDIT_COST for a
// text of up to SHORT_TEXT_LENGTH bytes, else MAX_SUGGESTION_COST.
int suggestionLimit(const char* typed);

struct Suggestion {
  int id;            // the headword's first row in the current table
  std::string name;  // as that row stores it
  int cost;          // spellingCost from the typed text
  long frequency;    // how common: English, the count in en_frequency; Turkish, the group's rows
};

// Up to MAX_SUGGESTIONS headwords of the current table for typed, best first: by cost, then by
// frequency, then by id. Candidates are index's headwords within MAX_SUGGESTION_COST (one edit
// for a text of up to four letters), and extraIds (Hunspell's suggestions that are headwords,
// any cost). index is of the current direction. The keys choose the candidates (a key never
// costs more than its headword's name); the names of the cheapest keys are read, at most 48, until
// no later one can come among the best. The typed text's own headword (cost 0) is left out. A
// failing statement fills failure.
bool suggestHeadwords(const FoldedIndex& index, const char* typed, const std::vector<int>& extraIds,
                      std::vector<Suggestion>& suggestions, DbFailure& failure);
