// Turkish written without its letters' marks: "gurultu" for "gürültü", "ruzgar" for "rüzgâr".
// Code page 1254.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "repair/lexicon.h"

// The one spelling with marks added (c->ç, g->ğ, i->ı, o->ö, s->ş, u->ü, a->â) that Hunspell's
// Turkish dictionary knows, for a word it does not know. False when the word is known, when no
// such spelling is, or when several are ("aci": both "acı" and "açı").
bool markedSpelling(Lexicon& lexicon, const std::string& word, std::string& marked);

// The same for each word of a text of words: true when at least one word changed and every
// changed one had a single known spelling. A text of three letters or fewer stays ("tus").
bool markedText(Lexicon& lexicon, const std::string& text, std::string& marked);

// How often each word occurs in a text (the whole of FreeDict's): a spelling the text itself
// uses more than another is the text's own.
typedef std::unordered_map<std::string, int> WordCounts;
void countWords(const std::string& text, WordCounts& counts);

// The certain correction of a word of a sense, or false: four letters or more, a small letter
// first (a name or a genus is left alone, and so is the word after one: "Tinca tinca"), known
// to neither dictionary, and one spelling with marks that Turkish knows and that the text
// itself writes more often ("saklı", which Hunspell lacks, is no "şaklı"); or an old spelling
// of the table.
bool certainCorrection(Lexicon& lexicon, const WordCounts& counts, const std::string& word,
                       const std::string& previous, std::string& corrected);

// Corrects the words of a sense line where certainCorrection has one; returns how many.
int correctSpellings(std::string& line, Lexicon& lexicon, const WordCounts& counts,
                     std::vector<std::string>* repairs = nullptr);
