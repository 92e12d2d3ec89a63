// The noun endings of Turkish (case, plural, possessive): what a word may be a noun root of.
// Hunspell's Turkish dictionary lacks the endings of some roots ("gerilimin" is read only as
// "gerili" + "m" + "in"), and lists words whose final consonant softens before a vowel as roots
// of their own ("çocuğun"); the program asks it about the roots found here.
#pragma once

#include <string>
#include <vector>

// Each text the word is once a noun ending is taken off, the final consonant of a root before
// a vowel ending restored as well (ğ, g -> k; b -> p; c -> ç; d -> t); longest first, each once.
std::vector<std::string> rootsBeforeNounEnding(const char* word);

// Whether the word is stem followed by an ending only verbs take ("çalışıyor": "çalış" + "ıyor"),
// so that the stem is read as a verb root.
bool followedByVerbEnding(const char* word, const std::string& stem);
