#include "repair/usageLabels.h"

#include <cstring>

#include "collation.h"

namespace {

const char BRITISH[] = "(\xDDng.)";  // (İng.)

// Whether the word at i stands alone: no letter, apostrophe or hyphen touching it before.
bool startsWord(const std::string& text, std::size_t i) {
  if (i == 0) return true;
  char before = text[i - 1];
  return !isWordLetter(before) && before != '\'' && before != '-' && before != '\x92' && before != '(';
}

// Drops ", " or "," right after a label ending at end.
void dropComma(std::string& line, std::size_t end) {
  if (end < line.size() && line[end] == ',') line.erase(end, 1);
}

}  // namespace

namespace {

// The word before position i, blanks skipped.
std::string wordBefore(const std::string& line, std::size_t i) {
  std::size_t end = i;
  while (end > 0 && line[end - 1] == ' ') --end;
  std::size_t begin = end;
  while (begin > 0 && isWordLetter(line[begin - 1])) --begin;
  return line.substr(begin, end - begin);
}

// Whether "ing" at i is the English ending, not the label: in the forms of a verb "(ed, ing
// veya led, ling)", or the end of a word cut apart ("dwell ing.)", "laugh ing gull").
bool isEnding(const std::string& line, std::size_t i, std::size_t end, Lexicon* lexicon) {
  std::string before = wordBefore(line, i);
  if (before.size() <= 3 && before.size() >= 2 && before.compare(before.size() - 2, 2, "ed") == 0) return true;
  std::size_t next = end;
  while (next < line.size() && (line[next] == ' ' || line[next] == ',')) ++next;
  if (line.compare(next, 4, "veya") == 0 || line.compare(next, 4, "ling") == 0 || line.compare(next, 1, ")") == 0) {
    return true;
  }
  return lexicon && !before.empty() && knowsEnglish(*lexicon, before + "ing");
}

}  // namespace

int markUsageLabels(std::string& line, Lexicon* lexicon) {
  int marked = 0;
  static const char* const BRITISH_FORMS[] = {"(ing.)", "(ing)", "(Ing.)", "(Ing)", "(\xFDng.)"};
  for (std::size_t i = 0; i < line.size(); ++i) {
    bool done = false;
    for (const char* form : BRITISH_FORMS) {
      std::size_t length = std::strlen(form);
      if (line.compare(i, length, form) == 0) {
        line.replace(i, length, BRITISH);
        dropComma(line, i + sizeof BRITISH - 1);
        ++marked;
        done = true;
        break;
      }
    }
    if (done) continue;
    if (line.compare(i, 6, "( ABD)") == 0) {
      line.replace(i, 6, "(ABD)");
      dropComma(line, i + 5);
      ++marked;
      continue;
    }
    if (!startsWord(line, i)) continue;
    bool british = line.compare(i, 3, "ing") == 0;
    std::size_t end = british ? i + 3 : i;
    if (british && end < line.size() && line[end] == '.') ++end;
    // The label stands alone: a blank, a comma or the line's end follows ("ing'" is none).
    bool alone = end == line.size() || line[end] == ' ' || line[end] == ',' || line[end] == ';';
    if (british && alone && !isEnding(line, i, end, lexicon)) {
      line.replace(i, end - i, BRITISH);
      dropComma(line, i + sizeof BRITISH - 1);
      ++marked;
    } else if (line.compare(i, 4, "ABD,") == 0) {
      line.replace(i, 4, "(ABD)");
      ++marked;
    }
  }
  return marked;
}

const char* turkishHeadwordFault(Lexicon& lexicon, const std::string& text, const std::string& english) {
  if (text == "ing" || text == "Ing" || text == "ABD" || text == "abd") return "usage label";
  std::size_t letters = 0;
  bool oneWord = true;
  for (unsigned char byte : text) {
    if (isWordLetter(byte)) ++letters;
    if (byte == ' ') oneWord = false;
  }
  if (oneWord && letters <= 2 && !knowsTurkish(lexicon, text)) return "fragment";
  if (text.size() == english.size()) {
    bool same = true;
    for (std::size_t i = 0; i < text.size() && same; ++i) {
      same = englishWeights[static_cast<unsigned char>(text[i])] == englishWeights[static_cast<unsigned char>(english[i])];
    }
    if (same) return nullptr;
  }
  // English: every word English and none Turkish ("by", "the world"). A name ("Amsterdam")
  // is written the same in both.
  std::size_t begin = 0;
  bool allEnglish = lexicon.english.hunspell && lexicon.turkish.hunspell;
  while (allEnglish && begin <= text.size()) {
    std::size_t end = text.find(' ', begin);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(begin, end - begin);
    if (!word.empty() && (!(word[0] >= 'a' && word[0] <= 'z') || knowsTurkish(lexicon, word) ||
                          !knowsEnglish(lexicon, word))) {
      allEnglish = false;
    }
    begin = end + 1;
  }
  return allEnglish ? "English word" : nullptr;
}
