#include "glossary/dictionaryForm.h"

#include <algorithm>

#include "cp1254.h"

namespace {

bool inCorpus(const std::string& utf8, const WordCounts& corpusWords) {
  return corpusWords.find(utf8) != corpusWords.end();
}

// Whether the word ends in a vowel that may be a compound's possessive ("güç kaynağı").
bool endsInPossessiveVowel(const std::string& utf8) {
  for (const char* vowel : {u8"ı", "i", "u", u8"ü"}) {
    std::string ending(vowel);
    if (utf8.size() > ending.size() && utf8.compare(utf8.size() - ending.size(), ending.size(), ending) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string nounOfWord(const std::string& word, WordStemmer& turkish, const WordCounts& corpusWords) {
  std::string cp1254;
  if (!utf8ToCp1254(word.data(), word.size(), cp1254)) return word;
  WordStems found = wordStems(turkish, cp1254.c_str());
  if (found.root) return word;
  std::vector<std::string> stems = found.stems;
  if (!found.nounRoot.empty()) stems.insert(stems.begin(), found.nounRoot);
  // Only a stem the word follows with a noun ending: "yazıcı" is no form of "yaz".
  std::vector<std::string> roots = stemsBeforeEnding(word);
  for (const std::string& stem : stems) {
    std::string utf8;
    if (!cp1254ToUtf8(stem.data(), stem.size(), utf8)) continue;
    if (std::find(roots.begin(), roots.end(), utf8) != roots.end() && inCorpus(utf8, corpusWords)) return utf8;
  }
  // A word Hunspell lacks ("optimizasyonu"): the corpus's own counts say.
  if (!isKnownWord(turkish, cp1254.c_str())) return countingForm(word, corpusWords);
  return word;
}

std::string dictionaryForm(const std::string& turkish, WordStemmer& stemmer, const WordCounts& corpusWords) {
  std::size_t blank = turkish.rfind(' ');
  if (blank == std::string::npos) return nounOfWord(turkish, stemmer, corpusWords);
  std::string before = turkish.substr(0, blank + 1), last = turkish.substr(blank + 1);
  std::string possessive = withoutCaseAfterPossessive(last);
  if (possessive != last && inCorpus(possessive, corpusWords)) return before + possessive;
  // A last word ending in the possessive's vowel is the compound's own form ("güç kaynağı").
  if (endsInPossessiveVowel(last)) return turkish;
  return before + nounOfWord(last, stemmer, corpusWords);
}
