#include "glossary/sentenceWords.h"

#include "cp1254.h"
#include "glossary/letterCase.h"

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where a "%" placeholder that starts at i ends: "%s", "%1", "%-5.2lf", "%PRODUCTNAME"; i itself
// when it is none ("100 %").
std::size_t percentEnd(const std::string& text, std::size_t i) {
  std::size_t j = i + 1;
  if (j < text.size() && text[j] >= 'A' && text[j] <= 'Z' && j + 1 < text.size() &&
      text[j + 1] >= 'A' && text[j + 1] <= 'Z') {
    while (j < text.size() && ((text[j] >= 'A' && text[j] <= 'Z') || text[j] == '_')) ++j;
    return j;
  }
  while (j < text.size() && (isDigit(text[j]) || text[j] == '.' || text[j] == '-' || text[j] == '+' || text[j] == '#')) ++j;
  bool digits = j > i + 1;
  while (j < text.size() && (text[j] == 'l' || text[j] == 'h' || text[j] == 'z' || text[j] == 'L')) ++j;
  if (j < text.size() && isAsciiLetter(text[j])) return j + 1;
  return digits ? j : i;
}

// The message with its placeholders, tags, entities and accelerators replaced by blanks, so
// that they neither make words nor join two.
std::string withoutPlaceholders(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    std::size_t end = i;
    if (c == '%') {
      end = percentEnd(text, i);
    } else if (c == '{' || (c == '$' && i + 1 < text.size() && (text[i + 1] == '(' || text[i + 1] == '{'))) {
      std::size_t close = text.find(c == '{' ? '}' : (text[i + 1] == '(' ? ')' : '}'), i);
      end = close == std::string::npos ? i : close + 1;
    } else if (c == '<' && i + 1 < text.size() && (isAsciiLetter(text[i + 1]) || text[i + 1] == '/' || text[i + 1] == '!')) {
      std::size_t close = text.find('>', i);
      end = close == std::string::npos ? i : close + 1;
    } else if (c == '&') {
      // An entity goes whole; an accelerator's mark alone, keeping its word together.
      std::size_t j = i + 1;
      while (j < text.size() && (isAsciiLetter(text[j]) || text[j] == '#' || isDigit(text[j]))) ++j;
      if (j < text.size() && text[j] == ';' && j > i + 1) {
        end = j + 1;
      } else {
        ++i;
        continue;
      }
    } else if (c == '~') {
      ++i;
      continue;
    }
    if (end > i) {
      out += ' ';
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

bool isWordByte(unsigned char byte) { return isLetter1254(byte) || isDigit(char(byte)); }

bool sentenceWords(const std::string& utf8, bool turkish, std::vector<std::string>& words) {
  words.clear();
  std::string text = withoutPlaceholders(utf8), cp1254;
  if (!utf8ToCp1254(text.data(), text.size(), cp1254)) return false;
  if (turkish) {
    lowerTurkish(cp1254);
  } else {
    lowerEnglish(cp1254);
  }
  for (std::size_t i = 0; i < cp1254.size();) {
    if (!isWordByte(static_cast<unsigned char>(cp1254[i]))) {
      ++i;
      continue;
    }
    std::size_t start = i, apostrophe = std::string::npos;
    bool digit = false;
    // A hyphen or an apostrophe joins when a letter follows it.
    while (i < cp1254.size()) {
      unsigned char byte = static_cast<unsigned char>(cp1254[i]);
      if (isWordByte(byte)) {
        digit = digit || isDigit(char(byte));
        ++i;
      } else if ((byte == '-' || byte == '\'') && i + 1 < cp1254.size() &&
                 isLetter1254(static_cast<unsigned char>(cp1254[i + 1]))) {
        if (byte == '\'' && apostrophe == std::string::npos) apostrophe = i;
        ++i;
      } else {
        break;
      }
    }
    // A part of a file or host name ("*.xml", "kicad.org", "e.g.") is no word of the sentence.
    bool dotted = (start > 0 && cp1254[start - 1] == '.') ||
                  (i + 1 < cp1254.size() && cp1254[i] == '.' && isWordByte(static_cast<unsigned char>(cp1254[i + 1])));
    if (digit || dotted) continue;
    std::string word = cp1254.substr(start, i - start);
    if (apostrophe != std::string::npos) {
      std::size_t at = apostrophe - start;
      // Turkish: the ending after a name's apostrophe is no word of its own.
      if (turkish || word.compare(at, std::string::npos, "'s") == 0) word.erase(at);
    }
    if (word.empty()) continue;
    std::string out;
    cp1254ToUtf8(word.data(), word.size(), out);
    words.push_back(out);
  }
  return true;
}

}  // namespace

bool englishWords(const std::string& utf8, std::vector<std::string>& words) {
  return sentenceWords(utf8, false, words);
}

bool turkishWords(const std::string& utf8, std::vector<std::string>& words) {
  return sentenceWords(utf8, true, words);
}
