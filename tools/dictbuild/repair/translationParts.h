// Turkish translations that a sense part holds beside other text: "(fiz.) frekans",
// "hamamböceği black beetle", "kapı veya pencere". The plain short parts are inverted as
// they are (senseParts); these give the translation inside. Code page 1254.
#pragma once

#include <string>
#include <vector>

#include "repair/lexicon.h"

// The translations inside a part: for one that is no short translation, the part without its
// labels (parenthesised groups before and after) or without the English words that close it;
// for any, the single words of "X veya Y" (or "ya da", "yahut"). Each is a short translation.
void translationsInside(const std::string& part, Lexicon& lexicon, std::vector<std::string>& found);

// The name in a translation of a name and what it names: "hamsi balığı" (the fish hamsi),
// "Esperanto dili", "tombala oyunu", "gidici kimse"; empty for any other text.
std::string namedInPhrase(const std::string& translation, Lexicon& lexicon);

struct IdiomTranslation {
  std::string english;  // the idiom: "hard luck"
  std::string turkish;  // one translation of it: "talihsizlik"
};

// The idioms after a sense line's first sentence, each with the list of its translations:
// "... hard luck talihsizlik, şanssızlık. hard maple ..." gives "hard luck" twice. An idiom is
// the English words that open a sentence (English knows them, or one is derived from the
// headword); its translations are the short parts of Turkish words that follow.
void idiomTranslations(const std::string& line, const std::string& headword, Lexicon& lexicon,
                       std::vector<IdiomTranslation>& found);

// Whether an idiom with this translation may become a headword of its own: where English and
// Turkish meet is doubtful when its last word is Turkish too ("full pay tam" of "full pay tam
// ücret"), unless Turkish reads it only as a form ("still life"); or when it is "at" or "on"
// before a compound's head or a number ("horses at uzmanı", "dozen on üç tane"), or the
// headword again after a word of the idiom ("liberal party liberal parti").
bool mayBeHeadwordOfItsOwn(const std::string& idiom, const std::string& headword, const std::string& turkish,
                           Lexicon& lexicon);

// Whether an English word of an entry is derived from its headword and stands in its entry
// ("eruptively" under "eruptive", "orderliness" under "orderly"): one word, sharing all but
// the last two letters of the headword, at least four.
bool isDerivedWord(const std::string& word, const std::string& headword);

// Whether an English word of an entry is one of its own words, derived from the headword
// with another ending ("dyer" under "dye", "inflammatory" under "inflammation",
// "accounting" under "accountant"), or as isDerivedWord.
bool isEntryWord(const std::string& word, const std::string& headword);

// Why the inversion of a sense line gives no row for a word of it ("labelled sense", "after
// the first sentence", ...), or nullptr when the line does not hold the word.
const char* whyNotInverted(const std::string& line, const std::string& headword,
                           const std::string& word, Lexicon& lexicon);
