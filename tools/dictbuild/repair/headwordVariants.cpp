#include "repair/headwordVariants.h"

#include <algorithm>

#include "trimBlanks.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Drops leading labels: "ing. ", "ing ", "ABD ", "(dişil.) ", "(ing) ", "(çoğ.)".
void dropLabels(std::string& part) {
  for (bool dropped = true; dropped;) {
    dropped = false;
    trimBlanks(part);
    static const char* const WORDS[] = {"ing. ", "ing.", "ing ", "ABD ", "(\xDDng.) "};
    for (const char* word : WORDS) {
      if (startsWith(part, word) && part.size() > std::char_traits<char>::length(word)) {
        part.erase(0, std::char_traits<char>::length(word));
        dropped = true;
      }
    }
    if (part.size() > 2 && part[0] == '(') {
      std::size_t close = part.find(')');
      if (close != std::string::npos && close > 1 && close + 1 < part.size()) {
        part.erase(0, close + 1);
        dropped = true;
      }
    }
  }
  while (!part.empty() && (part.back() == ';' || part.back() == ' ')) part.pop_back();
  // "sea  of": one blank between words.
  for (std::size_t blank = part.find("  "); blank != std::string::npos; blank = part.find("  ")) {
    part.erase(blank, 1);
  }
}

// "phlegmatic" and "ical": the ending takes the place of the word's last letters from where
// they match ("phlegmatical", "scimitar" and "iter": "scimiter"), or the same length of the
// word's end replaced when the last three letters agree ("scimetar"): matched; else empty.
std::string withEnding(const std::string& word, const std::string& ending, bool& matched) {
  matched = true;
  for (std::size_t overlap = std::min(word.size(), ending.size()); overlap > 0; --overlap) {
    std::size_t at = word.rfind(ending.substr(0, overlap));
    if (at != std::string::npos && at > 0 && at + overlap + 2 >= word.size()) return word.substr(0, at) + ending;
  }
  // "civilization" and "sation": the same length of the word's end replaced.
  if (ending.size() < word.size() && ending.size() >= 4 &&
      word.compare(word.size() - 3, 3, ending, ending.size() - 3, 3) == 0) {
    return word.substr(0, word.size() - ending.size()) + ending;
  }
  matched = false;
  return std::string();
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
    if (variants.empty()) {
      variants.push_back(part);
      continue;
    }
    const std::string& first = variants[0];
    if (glued[i] && !knowsEnglish(lexicon, variants.back()) && knowsEnglish(lexicon, variants.back() + part)) {
      variants.back() += part;  // "actuar,y"
      continue;
    }
    // "ingbelabour": the label glued to the spelling.
    if (startsWith(part, "ing") && part.compare(3, 3, first, 0, 3) == 0) part.erase(0, 3);
    // An ending: "-ical", "- ing", or a few letters English does not know that do not start as
    // the first spelling does ("ical", "cian"), or the end of the first spelling written anew
    // ("selfcentered, centred").
    bool hyphen = part[0] == '-';
    std::size_t within = !hyphen && part.size() >= 4 ? first.find(part.substr(0, 4)) : std::string::npos;
    bool rewritten = within != std::string::npos && within > 0;
    bool letters = part.size() <= 5 && part[0] != first[0] && !knowsEnglish(lexicon, part);
    if (hyphen || rewritten || letters) {
      std::string ending = hyphen ? part.substr(1) : part;
      trimBlanks(ending);
      bool matched = false;
      std::string variant = rewritten ? first.substr(0, within) + ending : withEnding(first, ending, matched);
      if (variant.empty()) variant = first + ending;  // "cartographic, -al", if English knows it
      // An ending after a hyphen that matches the word, or the first spelling's end written
      // anew, stands without English knowing the whole ("spirituelle", "selfcentred").
      if (!variant.empty() && ((hyphen && matched) || rewritten || knowsEnglish(lexicon, variant)) &&
          std::find(variants.begin(), variants.end(), variant) == variants.end()) {
        variants.push_back(variant);
      }
      continue;
    }
    if (part.size() > 3 && part.compare(part.size() - 3, 3, " of") == 0) {
      variants[0] = part + " " + variants[0];
      continue;
    }
    if (std::find(variants.begin(), variants.end(), part) == variants.end()) variants.push_back(part);
  }
  if (variants.empty()) variants.push_back(headword);
}
