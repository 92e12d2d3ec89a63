#include "glossary/termPairFilters.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "cp1254.h"

namespace {

std::vector<std::string> wordsOf(const std::string& utf8) {
  std::vector<std::string> words;
  std::istringstream text(utf8);
  std::string word;
  while (text >> word) words.push_back(word);
  return words;
}

unsigned char capitalOf(unsigned char letter, bool turkish) {
  if (turkish && letter == 'i') return 0xDD;  // İ
  if (turkish && letter == 0xFD) return 'I';  // ı
  if (letter >= 'a' && letter <= 'z') return static_cast<unsigned char>(letter - 'a' + 'A');
  if (letter >= 0xE0 && letter != 0xF7 && letter != 0xFF) return static_cast<unsigned char>(letter - 0x20);
  return letter;
}

bool endsWith(const std::string& text, const std::string& ending) {
  return text.size() > ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The verb stem whose infinitive Hunspell knows (code page 1254), "et" for "ed" ("eder"); empty
// when there is none.
std::string verbStemOf(WordStemmer& turkish, std::string stem) {
  for (int turn = 0; turn < 2 && !stem.empty(); ++turn) {
    if (isKnownWord(turkish, (stem + "mak").c_str()) || isKnownWord(turkish, (stem + "mek").c_str())) return stem;
    if (stem.back() != 'd') break;
    stem.back() = 't';
  }
  return "";
}

// Whether the verb makes verbs of nouns ("kabul et", "izin ver", "kaydet"): its finite forms are
// also roots Hunspell lists ("eder", "gelir"), but after a noun they are only the verb.
bool isNounsVerb(const std::string& stem, bool afterWord) {
  if (endsWith(stem, "et")) return true;
  return afterWord && (stem == "et" || stem == "ol" || stem == "gel" || stem == "ver");
}

// Whether the word is a known word with a plural or a vowel after it: "izler" is the plural of
// "iz" before the aorist of "izlemek", "kartı" a form of "kart" before the past of "karmak".
bool isNounForm(WordStemmer& turkish, const std::string& word) {
  for (const char* ending : {"lar", "ler", "\xFD", "i", "u", "\xFC"}) {
    std::size_t size = std::string(ending).size();
    if (endsWith(word, ending) && isKnownWord(turkish, word.substr(0, word.size() - size).c_str())) return true;
  }
  return false;
}

}  // namespace

bool hasOnlyKnownWords(const std::string& utf8, WordStemmer& stemmer, bool turkish) {
  std::vector<std::string> words = wordsOf(utf8);
  if (words.empty()) return false;
  for (const std::string& word : words) {
    std::string cp1254;
    if (!utf8ToCp1254(word.data(), word.size(), cp1254)) return false;
    if (isKnownWord(stemmer, cp1254.c_str())) continue;
    cp1254[0] = static_cast<char>(capitalOf(static_cast<unsigned char>(cp1254[0]), turkish));
    if (!isKnownWord(stemmer, cp1254.c_str())) return false;
  }
  return true;
}

bool endsInFiniteTurkishVerb(const std::string& utf8, WordStemmer& turkish) {
  std::string last = utf8.substr(utf8.rfind(' ') + 1), word;
  if (!utf8ToCp1254(last.data(), last.size(), word) || isNounForm(turkish, word)) return false;
  bool root = wordStems(turkish, word.c_str()).root, afterWord = last.size() < utf8.size();
  for (const char* present : {"iyor", "\xFDyor", "uyor", "\xFCyor"}) {
    std::size_t at = word.find(present);
    if (at != std::string::npos && !root && !verbStemOf(turkish, word.substr(0, at)).empty()) return true;
  }
  for (const char* ending : {"r", "ar", "er", "\xFDr", "ir", "ur", "\xFCr", "d\xFD", "di", "du", "d\xFC",
                             "t\xFD", "ti", "tu", "t\xFC"}) {
    if (!endsWith(word, ending)) continue;
    std::string stem = verbStemOf(turkish, word.substr(0, word.size() - std::string(ending).size()));
    if (!stem.empty() && (!root || isNounsVerb(stem, afterWord))) return true;
  }
  return false;
}

bool endsInYourEnding(const std::string& utf8, WordStemmer& turkish) {
  std::string last = utf8.substr(utf8.rfind(' ') + 1), word;
  if (!utf8ToCp1254(last.data(), last.size(), word)) return false;
  for (const char* ending : {"\xFDn\xFDz", "iniz", "unuz", "\xFCn\xFCz", "n\xFDz", "niz", "nuz", "n\xFCz"}) {
    std::size_t size = std::string(ending).size();
    // A noun of three letters or more: "deniz" is no "de" with "your".
    std::string noun = word.substr(0, word.size() - std::min(size, word.size()));
    if (endsWith(word, ending) && noun.size() >= 3 && isKnownWord(turkish, noun.c_str())) return true;
  }
  return false;
}

bool isDictionaryTermPair(const TermPair& pair, WordStemmer& english, WordStemmer& turkish) {
  return hasOnlyKnownWords(pair.english, english, false) && hasOnlyKnownWords(pair.turkish, turkish, true) &&
         !endsInFiniteTurkishVerb(pair.turkish, turkish) && !endsInYourEnding(pair.turkish, turkish);
}
