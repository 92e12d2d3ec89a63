// Hunspell's stems of a word, for one language: how an inflected word handed over finds its
// headword. Texts are code page 1254 on our side; the dictionary's own encoding on Hunspell's.
#pragma once

#include <string>
#include <vector>

class Hunspell;

struct WordStemmer {
  Hunspell* hunspell = nullptr;
};

// Loads a Hunspell dictionary (.aff and .dic, paths as Hunspell opens them: on Windows UTF-8
// after "\\?\"). Only UTF-8 dictionaries are taken; failure says why in code page 1254.
bool loadWordStemmer(const char* affPath, const char* dicPath, WordStemmer& stemmer,
                     std::string& failure);
void freeWordStemmer(WordStemmer& stemmer);

struct WordStems {
  // Hunspell's stems, longest first, each once, without the word itself.
  std::vector<std::string> stems;
  // Whether Hunspell has the word itself as a root ("yazıcı", "metin"), besides any stems.
  bool root = false;
  // Turkish: a root Hunspell knows, longer than every stem, that the word is followed by a noun
  // ending ("gerilimin": "gerilim", where Hunspell's only reading is "gerili"); else empty.
  std::string nounRoot;
};

// Whether the dictionary takes the word (code page 1254) as it is: a root or a form of one.
bool isKnownWord(WordStemmer& stemmer, const char* word);

// Hunspell's suggestions for a misspelt word (code page 1254), in Hunspell's order, each once;
// one the code page cannot hold is left out. Nothing for a text that is not one word, or has a
// letter outside code page 1254. Hunspell takes long over a Turkish word (docs/performance.md).
std::vector<std::string> wordSuggestions(WordStemmer& stemmer, const char* word);

// What the word may be an inflected form of. Nothing for a text that is not one word, or has a
// letter outside code page 1254 ('?' stands for one).
WordStems wordStems(WordStemmer& stemmer, const char* word);
