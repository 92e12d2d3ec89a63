// Debian's Hunspell dictionaries (hunspell-tr, hunspell-en-us) for the tests of inflected words,
// as the platform's Hunspell opens them.
#pragma once

#include <string>

#include "wordStems.h"

// The path of /usr/share/hunspell/<fileName>: on Windows (under Wine) through drive Z: and the
// "\\?\" prefix, as the program opens its dictionaries.
std::string hunspellFile(const char* fileName);

// Whether Debian's dictionary of language ("tr_TR", "en_US") is installed.
bool hasHunspellDictionary(const char* language);

// Loads language's dictionary; a test fails when it cannot.
bool loadTestStemmer(const char* language, WordStemmer& stemmer);
