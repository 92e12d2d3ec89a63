// A plain form of an inflected Turkish word for the aligner's counts: "dosyayı", "dosyanın" and
// "dosyalar" are all counted as "dosya" when "dosya" is a word of the corpus too.
#pragma once

#include <string>
#include <unordered_set>

// The longest word of known that the word begins with (three letters or more) and follows with
// a case, possessive or plural ending alone, a last ç, k, p or t softened before a vowel
// ("direnci": "direnç", "kaynağı": "kaynak"); the word itself when there is none. UTF-8.
// Derived words stay ("yazıcı" is no ending on "yazı").
std::string countingForm(const std::string& word, const std::unordered_set<std::string>& known);
