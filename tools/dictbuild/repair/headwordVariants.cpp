#include "repair/headwordVariants.h"

#include <algorithm>

namespace {

void trim(std::string& text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) {
    text.clear();
    return;
  }
  text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Drops leading labels: "ing. ", "ing ", "ABD ", "(dişil.) ", "(çoğ.)".
void dropLabels(std::string& part) {
  for (bool dropped = true; dropped;) {
    dropped = false;
    trim(part);
    static const char* const WORDS[] = {"ing. ", "ing.", "ing ", "ABD ", "(\xDDng.) "};
    for (const char* word : WORDS) {
      if (startsWith(part, word) && part.size() > std::char_traits<char>::length(word)) {
        part.erase(0, std::char_traits<char>::length(word));
        dropped = true;
      }
    }
    if (part.size() > 2 && part[0] == '(') {
      std::size_t close = part.find(')');
      if (close != std::string::npos && close > 1 && part[close - 1] == '.' && close + 1 < part.size()) {
        part.erase(0, close + 1);
        dropped = true;
      }
    }
  }
  while (!part.empty() && (part.back() == ';' || part.back() == '.' || part.back() == ' ')) part.pop_back();
  // "sea  of": one blank between words.
  for (std::size_t blank = part.find("  "); blank != std::string::npos; blank = part.find("  ")) {
    part.erase(blank, 1);
  }
}

// "phlegmatic" and "ical": the ending overlaps the word's last letters ("phlegmatical").
std::string withEnding(const std::string& word, const std::string& ending) {
  for (std::size_t overlap = std::min(word.size(), ending.size()); overlap > 0; --overlap) {
    std::size_t at = word.rfind(ending.substr(0, overlap));
    if (at != std::string::npos && at + overlap >= word.size() - 2 && at > 0) {
      return word.substr(0, at) + ending;
    }
  }
  return word + ending;
}

}  // namespace

void headwordVariants(const std::string& headword, Lexicon& lexicon,
                      std::vector<std::string>& variants) {
  variants.clear();
  if (headword.find(',') == std::string::npos) {
    variants.push_back(headword);
    return;
  }
  std::vector<std::string> parts;
  std::vector<bool> glued;  // no blank between the comma and the part
  std::size_t begin = 0;
  while (begin <= headword.size()) {
    std::size_t comma = headword.find(',', begin);
    if (comma == std::string::npos) comma = headword.size();
    parts.push_back(headword.substr(begin, comma - begin));
    glued.push_back(begin > 0 && begin < headword.size() && headword[begin] != ' ');
    begin = comma + 1;
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string part = parts[i];
    dropLabels(part);
    if (part.empty()) continue;
    if (!variants.empty() && part[0] == '-') {
      std::string ending = part.substr(1);
      trim(ending);
      if (!ending.empty()) variants.push_back(withEnding(variants[0], ending));
      continue;
    }
    if (!variants.empty() && glued[i] && !knowsEnglish(lexicon, variants.back()) &&
        knowsEnglish(lexicon, variants.back() + part)) {
      variants.back() += part;
      continue;
    }
    if (!variants.empty() && part.size() > 3 && part.compare(part.size() - 3, 3, " of") == 0) {
      variants[0] = part + " " + variants[0];
      continue;
    }
    if (std::find(variants.begin(), variants.end(), part) == variants.end()) variants.push_back(part);
  }
  if (variants.empty()) variants.push_back(headword);
}
