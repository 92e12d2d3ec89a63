// Turkish translations that a sense part holds beside other text: "(fiz.) frekans",
// "hamamböceği black beetle", "kapı veya pencere". The plain short parts are inverted as
// they are (senseParts); these give the translation inside. Code page 1254.
#pragma once

#include <string>
#include <vector>

#include "repair/lexicon.h"

// The translations inside a part that is no short translation: the part without its labels
// (parenthesised groups before and after), without the English words that close it, and the
// single words of "X veya Y" (or "ya da", "yahut"). Each is a short translation.
void translationsInside(const std::string& part, Lexicon& lexicon, std::vector<std::string>& found);

// Why the inversion of a sense line gives no row for a word of it ("labelled sense", "after
// the first sentence", ...), or nullptr when the line does not hold the word.
const char* whyNotInverted(const std::string& line, const std::string& word, Lexicon& lexicon);
