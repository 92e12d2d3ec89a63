// Where the program's headword list takes a typed text that is not spelt as a headword: Enter
// (the headword itself, the headwords of its folded key, a stem's headword, or suggestions) and
// the same text typed letter by letter. Every function works on index's table.
#pragma once

#include <string>
#include <vector>

#include "dictionary.h"
#include "foldedIndex.h"
#include "wordStems.h"

enum class EnterLanding {
  TYPED_HEADWORD,  // the text is a headword
  STEM,            // Hunspell's stem of it is one (inflectedWord.h)
  ONE_FOLDED,      // one headword has its folded key: the list lands on it
  SEVERAL_FOLDED,  // several have it: all are offered, the list lands on the first
  SUGGESTIONS      // none has it: "did you mean"
};

struct EnterResult {
  EnterLanding landing = EnterLanding::SUGGESTIONS;
  int landedId = 0;              // the row the list lands on; 0 for suggestions
  std::vector<int> offered;      // SEVERAL_FOLDED: the folded key's headwords; SUGGESTIONS: theirs
  std::vector<int> foldedIds;    // the headwords with the text's folded key, whatever Enter did
};

// The first row of the headword equal to name under the table's collation; 0 when there is none.
bool headwordFirstRow(int direction, const char* name, int& id, DbFailure& failure);

// What Enter does with typed. stemmer: nullptr when no Hunspell dictionary is loaded.
bool landOnEnter(const FoldedIndex& index, const char* typed, WordStemmer* stemmer,
                 EnterResult& result, DbFailure& failure);

// Where the list stands after typed was typed letter by letter: on the first headword that
// begins with it under the collation, or, when none does, on firstWithFoldedPrefix; 0 when
// neither gives one. exactPrefix tells which.
bool landLetterByLetter(const FoldedIndex& index, const char* typed, int& id, bool& exactPrefix,
                        DbFailure& failure);
