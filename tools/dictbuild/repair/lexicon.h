// The word lists the repairs of FreeDict's text go by: Debian's Hunspell dictionaries of
// Turkish (hunspell-tr) and English (hunspell-en-us). Words are code page 1254.
#pragma once

#include <string>

#include "wordStems.h"

struct Lexicon {
  WordStemmer turkish;
  WordStemmer english;
};

// Loads both from /usr/share/hunspell; false with note saying which is missing (the repairs
// that need one then change nothing).
bool loadLexicon(Lexicon& lexicon, std::string& note);
void freeLexicon(Lexicon& lexicon);

// Whether the dictionary takes the word as it is (a form of a root counts).
bool knowsTurkish(Lexicon& lexicon, const std::string& word);
bool knowsEnglish(Lexicon& lexicon, const std::string& word);

// Whether Hunspell's Turkish dictionary has the word as a root of its own and as nothing else
// ("frekans"; not "frekansı", nor "patlayarak", which it also reads as a form of "patla"): a
// word a dictionary lists.
bool isTurkishRoot(Lexicon& lexicon, const std::string& word);

// Whether a word is a form of another that Turkish knows: a noun root and its ending
// ("bağırsağı", "elektriği"), a verb and a converb or participle ending ("patlayarak",
// "eriyip", "aksettirilen"). Such a word is no headword of a dictionary.
bool isTurkishForm(Lexicon& lexicon, const std::string& word);

// Code page 1254 letters: ASCII ones and the code page's own (Ç Ğ İ Ö Ş Ü and the others).
bool isWordLetter(unsigned char byte);
