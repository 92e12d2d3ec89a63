// A plain form of an inflected Turkish word for the aligner's counts: "dosyayı", "dosyanın" and
// "dosyalar" are all counted as "dosya" when "dosya" is a word of the corpus too.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// How often each word stands in a corpus.
using WordCounts = std::unordered_map<std::string, int>;

// What the word is before a case, possessive or plural ending (three letters or more), with a
// last ç, k, p or t as the word has it alone ("direnci": "direnç"); longest first. UTF-8.
std::vector<std::string> stemsBeforeEnding(const std::string& word);

// The longest word of the corpus that the word begins with (three letters or more) and follows
// with a case, possessive or plural ending alone, a last ç, k, p or t softened before a vowel
// ("direnci": "direnç", "kaynağı": "kaynak"), and that the corpus has at least as often as the
// word; the word itself when there is none. UTF-8. A word more common than the shorter one is a
// word of its own ("yazı" and "yaz", "sayı" and "say"), and derived words stay ("yazıcı").
std::string countingForm(const std::string& word, const WordCounts& counts);

// The word without a case ending that follows a possessive one ("aralığının", "birimini",
// "tarayıcısında": "aralığı", "birimi", "tarayıcısı"), the possessive kept: the last word of a
// compound ("güven aralığı") needs it. The word itself when it has no such ending. UTF-8.
std::string withoutCaseAfterPossessive(const std::string& word);
