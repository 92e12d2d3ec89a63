#include "repair/letterMarks.h"

#include <vector>

namespace {

// Beyond this many letters that could take a mark, the word is left as it is.
constexpr int MOST_MARKABLE = 12;

char markedLetter(char letter) {
  switch (letter) {
    case 'c': return '\xE7';  // ç
    case 'g': return '\xF0';  // ğ
    case 'i': return '\xFD';  // ı
    case 'o': return '\xF6';  // ö
    case 's': return '\xFE';  // ş
    case 'u': return '\xFC';  // ü
    case 'a': return '\xE2';  // â
    case 'C': return '\xC7';
    case 'G': return '\xD0';
    case 'O': return '\xD6';
    case 'S': return '\xDE';
    case 'U': return '\xDC';
    default: return 0;
  }
}

}  // namespace

bool markedSpelling(Lexicon& lexicon, const std::string& word, std::string& marked) {
  if (word.empty() || !lexicon.turkish.hunspell || knowsTurkish(lexicon, word)) return false;
  std::vector<std::size_t> markable;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (!isWordLetter(word[i])) return false;
    if (markedLetter(word[i])) markable.push_back(i);
  }
  if (markable.empty() || markable.size() > MOST_MARKABLE) return false;
  int found = 0;
  std::string candidate;
  for (unsigned long mask = 1; mask < (1ul << markable.size()); ++mask) {
    candidate = word;
    for (std::size_t bit = 0; bit < markable.size(); ++bit) {
      if (mask & (1ul << bit)) candidate[markable[bit]] = markedLetter(word[markable[bit]]);
    }
    if (knowsTurkish(lexicon, candidate)) {
      if (++found > 1) return false;
      marked = candidate;
    }
  }
  return found == 1;
}

bool markedText(Lexicon& lexicon, const std::string& text, std::string& marked) {
  marked.clear();
  // A word of three letters alone is as often a piece of Latin or a name ("tus", "Mac").
  if (text.size() <= 3) return false;
  bool changed = false;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find(' ', begin);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(begin, end - begin), fixed;
    if (!word.empty() && !knowsTurkish(lexicon, word)) {
      if (!markedSpelling(lexicon, word, fixed)) return false;
      word = fixed;
      changed = true;
    }
    marked += word;
    if (end < text.size()) marked += ' ';
    begin = end + 1;
  }
  return changed;
}

namespace {

// Old spellings of the data that the Turkish dictionary writes otherwise.
const char* const OLD_SPELLINGS[][2] = {
    {"kondensat\xF6r", "kondansat\xF6r"},
    {"kondensat\xF6r\xFC", "kondansat\xF6r\xFC"},
};

}  // namespace

void countWords(const std::string& text, WordCounts& counts) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && !isWordLetter(text[i])) ++i;
    std::size_t begin = i;
    while (i < text.size() && isWordLetter(text[i])) ++i;
    if (i > begin) ++counts[text.substr(begin, i - begin)];
  }
}

namespace {

int countOf(const WordCounts& counts, const std::string& word) {
  auto found = counts.find(word);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

bool certainCorrection(Lexicon& lexicon, const WordCounts& counts, const std::string& word,
                       const std::string& previous, std::string& corrected) {
  // Three letters and fewer are mostly parts and abbreviations ("mec", "suz").
  if (word.size() < 4 || !(word[0] >= 'a' && word[0] <= 'z')) return false;
  if (!previous.empty() && !(previous[0] >= 'a' && previous[0] <= 'z') && isWordLetter(previous[0]) &&
      !knowsTurkish(lexicon, previous)) {
    return false;
  }
  for (const auto& old : OLD_SPELLINGS) {
    if (word == old[0]) {
      corrected = old[1];
      return true;
    }
  }
  if (knowsEnglish(lexicon, word) || !markedSpelling(lexicon, word, corrected)) return false;
  // A dotless ı that opens a word is rare; a name written small is not ("iran", "atina").
  return corrected[0] != '\xFD' && countOf(counts, corrected) > countOf(counts, word);
}

int correctSpellings(std::string& line, Lexicon& lexicon, const WordCounts& counts,
                     std::vector<std::string>* repairs) {
  int corrected = 0;
  std::string previous, fixed;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && !isWordLetter(line[i])) ++i;
    std::size_t begin = i;
    while (i < line.size() && isWordLetter(line[i])) ++i;
    if (i == begin) break;
    std::string word = line.substr(begin, i - begin);
    // A word cut at the line's end ("punc- tual") is no word, nor the part of an English word
    // after its stress mark ("retrogres'sive").
    bool cut = (begin > 0 && (line[begin - 1] == '-' || line[begin - 1] == '\'' || line[begin - 1] == '\x92')) ||
               (i < line.size() && line[i] == '-');
    if (!cut && certainCorrection(lexicon, counts, word, previous, fixed)) {
      if (repairs) repairs->push_back(word + " -> " + fixed);
      line.replace(begin, i - begin, fixed);
      i = begin + fixed.size();
      ++corrected;
      word = fixed;
    }
    previous = word;
  }
  return corrected;
}
