// A word handed over whole (any bytes: a paste, a selection, a second start's text, a copy),
// stemmed with Debian's Hunspell dictionaries when they are installed: the stems, the Turkish
// noun roots and the candidates tried keep their promises, and nothing reads out of bounds.
#include <cstring>
#include <string>
#include <vector>

#include "dictionary.h"
#include "fuzzSupport.h"
#include "inflectedWord.h"
#include "turkishEndings.h"
#include "wordStems.h"

namespace {

WordStemmer* loadedStemmer(const char* language) {
  static WordStemmer turkish, english;
  static bool tried = false;
  if (!tried) {
    tried = true;
    std::string failure;
    loadWordStemmer("/usr/share/hunspell/tr_TR.aff", "/usr/share/hunspell/tr_TR.dic", turkish, failure);
    loadWordStemmer("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic", english, failure);
  }
  WordStemmer* stemmer = std::strcmp(language, "tr_TR") == 0 ? &turkish : &english;
  return stemmer->hunspell ? stemmer : nullptr;
}

// A root is the word with an ending taken off, its last letter perhaps hardened.
void checkRoots(const std::string& word) {
  std::vector<std::string> roots = rootsBeforeNounEnding(word.c_str());
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const std::string& root = roots[i];
    fuzzCheck(!root.empty() && root.size() < word.size(), "a root is shorter than the word");
    fuzzCheck(word.compare(0, root.size() - 1, root, 0, root.size() - 1) == 0,
              "a root begins the word but for its last letter");
    fuzzCheck(i == 0 || roots[i - 1].size() >= root.size(), "roots come longest first");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input = {data, size};
  bool turkish = (takeByte(input) & 1) != 0;
  std::string bytes = takeBytes(input, 200);
  std::string word = bytes.substr(0, bytes.find('\0'));  // the text as a C string reaches us
  checkRoots(word);

  WordStemmer* stemmer = loadedStemmer(turkish ? "tr_TR" : "en_US");
  if (!stemmer) return 0;
  WordStems stems = wordStems(*stemmer, word.c_str());
  for (std::size_t i = 0; i < stems.stems.size(); ++i) {
    const std::string& stem = stems.stems[i];
    fuzzCheck(!stem.empty() && stem != word, "a stem is a text other than the word");
    fuzzCheck(i == 0 || stems.stems[i - 1].size() >= stem.size(), "stems come longest first");
  }
  fuzzCheck(stems.nounRoot.empty() || turkish, "only Turkish has noun roots");
  fuzzCheck(stems.nounRoot.empty() || stems.stems.empty() ||
                stems.nounRoot.size() > stems.stems[0].size(),
            "a noun root is longer than every stem");
  int direction = turkish ? DIRECTION_TR2EN : DIRECTION_EN2TR;
  for (const std::string& candidate : headwordCandidates(direction, word.c_str(), stems)) {
    fuzzCheck(!candidate.empty() && candidate.size() < 400, "a candidate is a short text");
  }
  return 0;
}
