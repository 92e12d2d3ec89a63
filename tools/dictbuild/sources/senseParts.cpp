/*
 * Splits a FreeDict sense line into trimmed translations and judges whether one code page 1254
 * translation is clean and short enough to be a row of its own. splitSenseLine first skips the
 * leading numbering. With firstSentenceOnly it then cuts the line at firstSentenceEnd. It hands
 * each stretch between commas or semicolons to addPart, which trims blanks and trailing periods
 * and drops empty stretches. isShortTranslation walks the bytes once, counting words and letters,
 * and rejects at the first byte that breaks its rules.
 */
#include "sources/senseParts.h"

namespace {

constexpr int MAX_WORDS = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The line without a leading "12. ".
std::size_t afterNumbering(const std::string& line) {
  // Numbering counts only when at least one digit is followed by ". ", so "12. bir" gives 4, while
  // "12.bir" or ". bir" give 0 and the line stays whole.
  std::size_t i = 0;
  while (i < line.size() && isDigit(line[i])) ++i;
  if (i > 0 && i + 1 < line.size() && line[i] == '.' && line[i + 1] == ' ') return i + 2;
  return 0;
}

void addPart(const std::string& line, std::size_t begin, std::size_t end,
             std::vector<std::string>& parts) {
  while (begin < end && line[begin] == ' ') ++begin;
  while (end > begin && (line[end - 1] == ' ' || line[end - 1] == '.')) --end;
  if (end > begin) parts.push_back(line.substr(begin, end - begin));
}

bool isLetter(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return true;
  if (byte == 0x8A || byte == 0x8C || byte == 0x9A || byte == 0x9C || byte == 0x9F) return true;
  return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;  // × and ÷ are no letters
}

bool isJoiner(unsigned char byte) { return byte == '\'' || byte == 0x92 || byte == '-'; }

}  // namespace

std::size_t firstSentenceEnd(const std::string& line, std::size_t begin) {
  int depth = 0;
  for (std::size_t i = begin; i < line.size(); ++i) {
    char c = line[i];
    if (c == '(') ++depth;
    // Depth never drops below zero, so a stray ")" cannot hide the periods that follow it, and a
    // period inside "(...)" does not end the sentence.
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && (c == '.' || c == ':')) return i;
  }
  return line.size();
}


void splitSenseLine(const std::string& line, bool firstSentenceOnly,
                    std::vector<std::string>& parts) {
  parts.clear();
  std::size_t begin = afterNumbering(line);
  std::size_t end = firstSentenceOnly ? firstSentenceEnd(line, begin) : line.size();
  std::size_t partBegin = begin;
  // Separators are only looked for before end, so text after the first sentence never yields a
  // part; "1. a, b. c" with firstSentenceOnly gives "a" and "b".
  for (std::size_t i = begin; i < end; ++i) {
    if (line[i] == ',' || line[i] == ';') {
      addPart(line, partBegin, i, parts);
      partBegin = i + 1;
    }
  }
  addPart(line, partBegin, end, parts);
}

bool isShortTranslation(const std::string& cp1254) {
  int words = 0;
  int letters = 0;
  bool inWord = false;
  unsigned char previous = ' ';
  for (unsigned char byte : cp1254) {
    if (byte == ' ') {
      if (previous == ' ' || isJoiner(previous)) return false;  // double blank, joiner at end
      inWord = false;
    } else if (isLetter(byte)) {
      // A word is counted when its first letter arrives, so "ab cd ef gh" fails at the first
      // letter of the fourth word.
      if (!inWord && ++words > MAX_WORDS) return false;
      inWord = true;
      ++letters;
    } else if (isJoiner(byte)) {
      if (!inWord || isJoiner(previous)) return false;  // only inside a word
    } else {
      return false;
    }
    previous = byte;
  }
  // These end checks reject a trailing blank or joiner and a lone letter: "a" fails on letters >=
  // 2, while "ab" passes.
  return words > 0 && letters >= 2 && previous != ' ' && !isJoiner(previous);
}
