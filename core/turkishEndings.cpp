#include "turkishEndings.h"

#include <algorithm>
#include <cstring>

namespace {

// Endings as written in grammars: A is a or e, I is ı, i, u or ü, D is d or t (after a voiceless
// consonant). Longer endings stand beside their parts: which one fits is Hunspell's to say.
const char* const NOUN_ENDINGS[] = {
    "I",     "yI",     "sI",     "nI",    "In",     "nIn",    "A",      "yA",     "nA",
    "DA",    "nDA",    "DAn",    "nDAn",  "lA",     "ylA",    "lAr",    "lArI",   "lArIn",
    "lArA",  "lArDA",  "lArDAn", "lArlA", "InIn",   "sInIn",  "InI",    "sInI",   "InA",
    "sInA",  "InDA",   "sInDA",  "InDAn", "sInDAn", "IylA",   "sIylA",  "Im",     "m",
    "ImIz",  "mIz",    "ImIn",   "mIn",   "ImA",    "mA",     "ImDA",   "mDA",    "ImDAn",
    "mDAn",  "ImI",    "mI",     "ImIzIn", "mIzIn", "ImIzA",  "mIzA",   "ImIzDA", "mIzDA",
    "lArInI", "lArInIn", "lArInA", "lArInDA", "lArInDAn",
};

// What follows only a verb root: the present continuous, the infinitive, the necessity.
const char* const VERB_ENDINGS[] = {"Iyor", "yor", "mAk", "mAlI"};

// Code page 1254 bytes, so that the letters mean the same in every build (the fuzz build keeps
// literals in UTF-8).
const char A_LETTERS[] = "ae";
const char I_LETTERS[] = "\xFDiu\xFC";  // ı i u ü
const char D_LETTERS[] = "dt";

bool letterFits(char pattern, char letter) {
  const char* choices = pattern == 'A' ? A_LETTERS : pattern == 'I' ? I_LETTERS
                        : pattern == 'D' ? D_LETTERS : nullptr;
  if (choices) return std::strchr(choices, letter) != nullptr;
  return pattern == letter;
}

// Whether text starts with the ending pattern.
bool startsWithEnding(const char* text, const char* ending) {
  for (; *ending; ++ending, ++text) {
    if (!*text || !letterFits(*ending, *text)) return false;
  }
  return true;
}

// Whether text ends with the ending pattern.
bool endsWithEnding(const char* text, std::size_t length, const char* ending) {
  std::size_t endingLength = std::strlen(ending);
  if (endingLength >= length) return false;  // a root of at least one letter stays
  const char* tail = text + length - endingLength;
  for (std::size_t i = 0; i < endingLength; ++i) {
    if (!letterFits(ending[i], tail[i])) return false;
  }
  return true;
}

constexpr char SOFT_G = '\xF0';  // ğ
constexpr char C_CEDILLA = '\xE7';  // ç

char hardenedConsonant(char letter) {
  switch (letter) {
    case SOFT_G: case 'g': return 'k';
    case 'b': return 'p';
    case 'c': return C_CEDILLA;
    case 'd': return 't';
    default: return 0;
  }
}

void addOnce(std::vector<std::string>& roots, const std::string& root) {
  if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
}

}  // namespace

std::vector<std::string> rootsBeforeNounEnding(const char* word) {
  std::vector<std::string> roots;
  std::size_t length = std::strlen(word);
  for (const char* ending : NOUN_ENDINGS) {
    if (!endsWithEnding(word, length, ending)) continue;
    std::string root(word, length - std::strlen(ending));
    if (ending[0] == 'I' || ending[0] == 'A') {
      if (char hard = hardenedConsonant(root.back())) {
        addOnce(roots, root.substr(0, root.size() - 1) + hard);
      }
    }
    addOnce(roots, root);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return roots;
}

bool followedByVerbEnding(const char* word, const std::string& stem) {
  if (std::strncmp(word, stem.c_str(), stem.size()) != 0) return false;
  for (const char* ending : VERB_ENDINGS) {
    if (startsWithEnding(word + stem.size(), ending)) return true;
  }
  return false;
}
