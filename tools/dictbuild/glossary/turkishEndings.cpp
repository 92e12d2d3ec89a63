#include "glossary/turkishEndings.h"

#include <cstring>

namespace {

// Endings of nouns: plural, possessive and case, and their joins, in both vowel harmonies.
const char* const ENDINGS[] = {
    u8"ı", u8"i", u8"u", u8"ü", u8"yı", u8"yi", u8"yu", u8"yü", u8"nı", u8"ni", u8"nu", u8"nü",
    u8"sı", u8"si", u8"su", u8"sü", u8"a", u8"e", u8"ya", u8"ye", u8"na", u8"ne", u8"da", u8"de",
    u8"ta", u8"te", u8"nda", u8"nde", u8"dan", u8"den", u8"tan", u8"ten", u8"ndan", u8"nden",
    u8"ın", u8"in", u8"un", u8"ün", u8"nın", u8"nin", u8"nun", u8"nün", u8"yla", u8"yle",
    u8"la", u8"le", u8"lar", u8"ler", u8"ları", u8"leri", u8"ların", u8"lerin", u8"lara",
    u8"lere", u8"larda", u8"lerde", u8"lardan", u8"lerden", u8"larını", u8"lerini", u8"sını",
    u8"sini", u8"sunu", u8"sünü", u8"ını", u8"ini", u8"unu", u8"ünü", u8"ına", u8"ine", u8"una",
    u8"üne", u8"sına", u8"sine", u8"ında", u8"inde", u8"sında", u8"sinde", u8"ından", u8"inden",
    u8"sından", u8"sinden", u8"ının", u8"inin", u8"sının", u8"sinin", u8"larla", u8"lerle",
};

bool isEnding(const char* ending) {
  for (const char* listed : ENDINGS) {
    if (std::strcmp(listed, ending) == 0) return true;
  }
  return false;
}

// A last consonant as it is before an ending (ç c, k ğ, p b, t d) and as the word has it alone.
const char* const SOFTENED[][2] = {{"c", u8"ç"}, {u8"ğ", "k"}, {"b", "p"}, {"d", "t"}};

bool endsWith(const std::string& text, const char* ending) {
  std::size_t length = std::strlen(ending);
  return text.size() >= length && text.compare(text.size() - length, length, ending) == 0;
}

}  // namespace

std::vector<std::string> stemsBeforeEnding(const std::string& word) {
  std::vector<std::string> stems;
  // Longest first; a stem has three letters at least, which is three bytes at least.
  for (std::size_t length = word.size() - 1; length >= 3 && length < word.size(); --length) {
    if (!isEnding(word.c_str() + length)) continue;
    std::string stem = word.substr(0, length);
    stems.push_back(stem);
    for (const auto& softened : SOFTENED) {
      if (!endsWith(stem, softened[0])) continue;
      stems.push_back(stem.substr(0, stem.size() - std::strlen(softened[0])) + softened[1]);
    }
  }
  return stems;
}

std::string countingForm(const std::string& word, const WordCounts& counts) {
  auto own = counts.find(word);
  int often = own == counts.end() ? 0 : own->second;
  for (const std::string& stem : stemsBeforeEnding(word)) {
    auto found = counts.find(stem);
    if (found != counts.end() && found->second >= often) return stem;
  }
  return word;
}

namespace {

// Case endings after a possessive, which puts an "n" (or the "y" of "ile") between them; longest
// first.
const char* const CASE_AFTER_POSSESSIVE[] = {
    "ndan", "nden", u8"nın", "nin", "nun", u8"nün", "nda", "nde", "yla", "yle",
    u8"nı", "ni", "nu", u8"nü", "na", "ne",
};

// The possessive's vowel ("ı" in "aralığı", "i" in "birimi").
const char* const POSSESSIVE_VOWELS[] = {u8"ı", "i", "u", u8"ü"};

}  // namespace

std::string withoutCaseAfterPossessive(const std::string& word) {
  for (const char* ending : CASE_AFTER_POSSESSIVE) {
    if (!endsWith(word, ending)) continue;
    std::string possessive = word.substr(0, word.size() - std::strlen(ending));
    for (const char* vowel : POSSESSIVE_VOWELS) {
      // A root of two letters or more before the vowel.
      if (endsWith(possessive, vowel) && possessive.size() >= std::strlen(vowel) + 2) return possessive;
    }
    return word;
  }
  return word;
}
