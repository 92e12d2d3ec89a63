// Turkish written without its letters' marks: "gurultu" for "gürültü", "ruzgar" for "rüzgâr".
// Code page 1254.
#pragma once

#include <string>

#include "repair/lexicon.h"

// The one spelling with marks added (c->ç, g->ğ, i->ı, o->ö, s->ş, u->ü, a->â) that Hunspell's
// Turkish dictionary knows, for a word it does not know. False when the word is known, when no
// such spelling is, or when several are ("aci": both "acı" and "açı").
bool markedSpelling(Lexicon& lexicon, const std::string& word, std::string& marked);

// The same for each word of a text of words: true when at least one word changed and every
// changed one had a single known spelling.
bool markedText(Lexicon& lexicon, const std::string& text, std::string& marked);
