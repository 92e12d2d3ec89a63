#include "wordStems.h"

#include <hunspell.hxx>

#include <algorithm>
#include <cstring>

#include "cp1254.h"
#include "langnum.hxx"
#include "turkishEndings.h"

bool loadWordStemmer(const char* affPath, const char* dicPath, WordStemmer& stemmer,
                     std::string& failure) {
  freeWordStemmer(stemmer);
  Hunspell* hunspell = new Hunspell(affPath, dicPath);
  // Hunspell reports a file it cannot read only on the console; a dictionary that gave no
  // encoding and stems nothing was not read.
  if (hunspell->get_dict_encoding() != "UTF-8") {
    failure = "sozluk UTF-8 degil ya da okunamadi (" + hunspell->get_dict_encoding() + ")";
    delete hunspell;
    return false;
  }
  stemmer.hunspell = hunspell;
  return true;
}

namespace {

// Longer texts are no word of either language (Hunspell itself stops at 100 bytes of UTF-8).
constexpr std::size_t LONGEST_STEMMED_WORD = 64;

// Hunspell's stems of a code page 1254 text, in code page 1254 and Hunspell's order.
std::vector<std::string> hunspellStems(Hunspell& hunspell, const std::string& word) {
  std::vector<std::string> stems;
  std::string utf8;
  if (!cp1254ToUtf8(word.data(), word.size(), utf8)) return stems;
  for (const std::string& found : hunspell.stem(utf8)) {
    std::string stem;
    if (utf8ToCp1254(found.data(), found.size(), stem) && !stem.empty()) stems.push_back(stem);
  }
  return stems;
}

bool isKnownRoot(Hunspell& hunspell, const std::string& text) {
  std::vector<std::string> stems = hunspellStems(hunspell, text);
  return std::find(stems.begin(), stems.end(), text) != stems.end();
}

}  // namespace

bool isKnownWord(WordStemmer& stemmer, const char* word) {
  std::string utf8;
  return stemmer.hunspell && cp1254ToUtf8(word, std::strlen(word), utf8) && stemmer.hunspell->spell(utf8);
}

void freeWordStemmer(WordStemmer& stemmer) {
  delete stemmer.hunspell;
  stemmer.hunspell = nullptr;
}

namespace {

// Whether Hunspell is to be asked about text: one word of code page 1254, not too long.
bool isWordToAsk(const WordStemmer& stemmer, const char* text) {
  return stemmer.hunspell && text[0] && std::strlen(text) <= LONGEST_STEMMED_WORD &&
         !std::strpbrk(text, "? \t\r\n");
}

}  // namespace

std::vector<std::string> wordSuggestions(WordStemmer& stemmer, const char* word) {
  std::vector<std::string> suggestions;
  std::string utf8;
  if (!isWordToAsk(stemmer, word) || !cp1254ToUtf8(word, std::strlen(word), utf8)) {
    return suggestions;
  }
  for (const std::string& found : stemmer.hunspell->suggest(utf8)) {
    std::string suggestion;
    if (utf8ToCp1254(found.data(), found.size(), suggestion) && !suggestion.empty() &&
        std::find(suggestions.begin(), suggestions.end(), suggestion) == suggestions.end()) {
      suggestions.push_back(suggestion);
    }
  }
  return suggestions;
}

WordStems wordStems(WordStemmer& stemmer, const char* word) {
  WordStems result;
  if (!isWordToAsk(stemmer, word)) return result;
  std::vector<std::string>& stems = result.stems;
  for (const std::string& stem : hunspellStems(*stemmer.hunspell, word)) {
    result.root = result.root || stem == word;
    if (stem != word && std::find(stems.begin(), stems.end(), stem) == stems.end()) {
      stems.push_back(stem);
    }
  }
  // Longest first; among stems of one length Hunspell's order.
  std::stable_sort(stems.begin(), stems.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  if (stemmer.hunspell->get_langnum() == LANG_tr) {
    for (const std::string& root : rootsBeforeNounEnding(word)) {
      if (!stems.empty() && root.size() <= stems[0].size()) break;
      if (isKnownRoot(*stemmer.hunspell, root)) {
        result.nounRoot = root;
        break;
      }
    }
  }
  return result;
}
