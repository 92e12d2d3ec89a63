// A plain form of an inflected Turkish word for the aligner's counts: "dosyayı", "dosyanın" and
// "dosyalar" are all counted as "dosya" when "dosya" is a word of the corpus too.
#pragma once

#include <string>
#include <unordered_map>

// How often each word stands in a corpus.
using WordCounts = std::unordered_map<std::string, int>;

// The longest word of the corpus that the word begins with (three letters or more) and follows
// with a case, possessive or plural ending alone, a last ç, k, p or t softened before a vowel
// ("direnci": "direnç", "kaynağı": "kaynak"), and that the corpus has at least as often as the
// word; the word itself when there is none. UTF-8. A word more common than the shorter one is a
// word of its own ("yazı" and "yaz", "sayı" and "say"), and derived words stay ("yazıcı").
std::string countingForm(const std::string& word, const WordCounts& counts);
