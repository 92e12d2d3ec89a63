// Turkish written without its letters' marks: "gurultu" for "gürültü", "ruzgar" for "rüzgâr".
// Code page 1254.
#pragma once

#include <string>
#include <vector>

#include "repair/lexicon.h"

// The one spelling with marks added (c->ç, g->ğ, i->ı, o->ö, s->ş, u->ü, a->â) that Hunspell's
// Turkish dictionary knows, for a word it does not know. False when the word is known, when no
// such spelling is, or when several are ("aci": both "acı" and "açı").
bool markedSpelling(Lexicon& lexicon, const std::string& word, std::string& marked);

// The same for each word of a text of words: true when at least one word changed and every
// changed one had a single known spelling.
bool markedText(Lexicon& lexicon, const std::string& text, std::string& marked);

// The certain correction of a word of a sense, or false: a small letter first (a name or a
// genus is left alone, and so is the word after one: "Tinca tinca"), known to neither
// dictionary, and one spelling with marks that Turkish knows, or an old spelling of the table.
bool certainCorrection(Lexicon& lexicon, const std::string& word, const std::string& previous,
                       std::string& corrected);

// Corrects the words of a sense line where certainCorrection has one; returns how many.
int correctSpellings(std::string& line, Lexicon& lexicon, std::vector<std::string>* repairs = nullptr);
