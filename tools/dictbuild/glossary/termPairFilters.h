// Which of the aligner's term pairs a dictionary may list: the links also give pieces of words a
// placeholder cut ("imilarity" ik), a message's verb ("accepts" kabul eder) and the wording of a
// single dialog, none of which is a term.
#pragma once

#include <string>

#include "glossary/termPairs.h"
#include "wordStems.h"

// Whether Hunspell takes every word of the phrase (UTF-8), as it is or with a capital first
// letter ("english", "ingilizce"); Turkish capitals by its own rules when turkish is set.
bool hasOnlyKnownWords(const std::string& utf8, WordStemmer& stemmer, bool turkish);

// Whether the last word of a Turkish phrase (UTF-8) is a finite verb: a verb stem Hunspell knows
// with the aorist ("kullanır", "kabul eder"), the past in -di ("bildirdi") or the present in
// -yor ("düşünüyorsanız"). A word Hunspell has as a root of its own stays ("değer", "gelir"),
// but for the verbs that make verbs of nouns ("kaydeder"; "kabul eder", "karşılık gelir").
bool endsInFiniteTurkishVerb(const std::string& utf8, WordStemmer& turkish);

// Whether the last word of a Turkish phrase (UTF-8) is a known word with the ending of "your"
// ("işleviniz"): the programs' way of addressing their user, no dictionary's form.
bool endsInYourEnding(const std::string& utf8, WordStemmer& turkish);

// Known words on both sides, no finite verb and no "your": the pair may enter the glossary.
bool isDictionaryTermPair(const TermPair& pair, WordStemmer& english, WordStemmer& turkish);
