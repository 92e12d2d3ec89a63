// The Turkish side of an aligned term pair as a dictionary writes it: the aligner finds terms
// inside sentences, where they carry case and possessive endings ("ekseni", "normal dağılımın").
#pragma once

#include <string>

#include "glossary/turkishEndings.h"
#include "wordStems.h"

// The noun a Turkish word is an inflected form of: the longest of Hunspell's stems (its noun root
// first) that the word follows with a noun ending and that the corpus has as a word ("ekseni":
// "eksen", "ivmesi": "ivme"). The word itself when Hunspell has it as a root ("yazıcı", "metin"
// stay) or gives no such stem. UTF-8.
std::string nounOfWord(const std::string& word, WordStemmer& turkish, const WordCounts& corpusWords);

// A Turkish term of one to three words as a dictionary writes it: a word alone as nounOfWord
// gives it; of several words only the last one's case ending goes, a compound's possessive
// staying ("güven aralığının": "güven aralığı", "normal dağılımın": "normal dağılım"). UTF-8.
std::string dictionaryForm(const std::string& turkish, WordStemmer& stemmer, const WordCounts& corpusWords);
