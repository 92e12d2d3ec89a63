#include "repair/translationParts.h"

#include "sources/senseParts.h"

namespace {

void trim(std::string& text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) {
    text.clear();
    return;
  }
  text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find(' ', begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) words.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return words;
}

std::string joined(const std::vector<std::string>& words, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += (i ? " " : "") + words[i];
  return text;
}

// The part without parenthesised groups at its start and end: "(fiz.) frekans (den.)".
std::string withoutLabels(std::string part) {
  for (bool dropped = true; dropped;) {
    dropped = false;
    trim(part);
    if (!part.empty() && part[0] == '(') {
      std::size_t close = part.find(')');
      if (close == std::string::npos) break;
      part.erase(0, close + 1);
      dropped = true;
    } else if (!part.empty() && part.back() == ')') {
      std::size_t open = part.rfind('(');
      if (open == std::string::npos || open == 0) break;
      part.erase(open);
      dropped = true;
    }
  }
  return part;
}

bool isEnglishOnly(Lexicon& lexicon, const std::string& word) {
  return knowsEnglish(lexicon, word) && !knowsTurkish(lexicon, word);
}

// The Turkish words before English ones that close the part ("hamamböceği black beetle").
std::string withoutTrailingEnglish(Lexicon& lexicon, const std::string& part) {
  std::vector<std::string> words = wordsOf(part);
  std::size_t keep = words.size();
  while (keep > 0 && isEnglishOnly(lexicon, words[keep - 1])) --keep;
  if (keep == words.size() || keep == 0) return std::string();
  for (std::size_t i = 0; i < keep; ++i) {
    if (!knowsTurkish(lexicon, words[i])) return std::string();
  }
  return joined(words, keep);
}

const char* const ALTERNATIVES[] = {" veya ", " ya da ", " yahut "};

}  // namespace

void translationsInside(const std::string& part, Lexicon& lexicon, std::vector<std::string>& found) {
  found.clear();
  if (isShortTranslation(part)) return;
  std::string bare = withoutLabels(part);
  if (bare != part && isShortTranslation(bare)) {
    found.push_back(bare);
  } else {
    std::string turkish = withoutTrailingEnglish(lexicon, bare);
    if (!turkish.empty() && isShortTranslation(turkish)) found.push_back(turkish);
  }
  for (const char* alternative : ALTERNATIVES) {
    std::size_t at = bare.find(alternative);
    if (at == std::string::npos) continue;
    std::string first = bare.substr(0, at);
    std::string second = bare.substr(at + std::char_traits<char>::length(alternative));
    // Single words on both sides: "kapı veya pencere", not "bir şey veya kimse".
    if (wordsOf(first).size() == 1 && wordsOf(second).size() == 1 && isShortTranslation(first) &&
        isShortTranslation(second) && knowsTurkish(lexicon, first) && knowsTurkish(lexicon, second)) {
      found.push_back(first);
      found.push_back(second);
    }
    break;
  }
}

namespace {

bool holdsWord(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    bool startOk = at == 0 || !isWordLetter(text[at - 1]);
    bool endOk = at + word.size() == text.size() || !isWordLetter(text[at + word.size()]);
    if (startOk && endOk) return true;
  }
  return false;
}

}  // namespace

const char* whyNotInverted(const std::string& line, const std::string& word, Lexicon& lexicon) {
  if (!holdsWord(line, word)) return nullptr;
  std::vector<std::string> parts, inside;
  splitSenseLine(line, true, parts);
  for (const std::string& part : parts) {
    if (!holdsWord(part, word)) continue;
    if (isShortTranslation(part)) return wordsOf(part).size() > 1 ? "word of a phrase" : "taken";
    translationsInside(part, lexicon, inside);
    for (const std::string& translation : inside) {
      if (holdsWord(translation, word)) {
        if (translation == word || wordsOf(translation).size() == 1) return "inside a labelled or mixed part";
        return "word of a phrase";
      }
    }
    if (part.find('(') != std::string::npos) return "labelled part, more than a translation";
    std::size_t words = wordsOf(part).size();
    if (words > 3) return "phrase of more than three words";
    return "digits or marks in the part";
  }
  return "after the first sentence (examples, idioms)";
}
