// Words that FreeDict's conversion cut with a label: "(çoğ.)almak" is "çoğalmak",
// "kabilin(den.)" is "kabilinden", "(sig.)ht" is "sight". A real label stands apart from the
// word it labels: "(huk.) dava". Texts are code page 1254.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "repair/lexicon.h"

// The labels a text uses as labels: "(huk.)" where a blank, a comma or the line's end follows.
void collectLabels(const std::string& text, std::set<std::string>& labels);

struct CutWord {
  std::size_t begin = 0, end = 0;  // the cut word in the line, labels and all
  std::string joined;              // the word with the label's letters put back
  bool known = false;              // Hunspell (tr or en) knows the joined word
};

// Every label of labels glued to a letter on either side.
void findCutWords(const std::string& line, const std::set<std::string>& labels, Lexicon& lexicon,
                  std::vector<CutWord>& found);

// Rejoins the cut words whose joined form is a word; the others stay. Returns how many.
int rejoinCutWords(std::string& line, const std::set<std::string>& labels, Lexicon& lexicon,
                   std::vector<std::string>* repairs = nullptr);
