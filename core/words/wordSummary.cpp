#include "words/wordSummary.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trimmed(const std::string& text) {
  std::size_t start = 0, end = text.size();
  while (start < end && isBlank(text[start])) ++start;
  while (end > start && isBlank(text[end - 1])) --end;
  return text.substr(start, end - start);
}

// Blanks run together into one space, and the text cut to the limit at a word.
std::string summarised(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (isBlank(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  out = trimmed(out);
  if (out.size() <= WORD_SUMMARY_LIMIT) return out;
  std::size_t cut = out.rfind(' ', WORD_SUMMARY_LIMIT - 1);
  if (cut == std::string::npos || cut == 0) cut = WORD_SUMMARY_LIMIT - 1;
  return trimmed(out.substr(0, cut)) + "\x85";  // "…" in code page 1254
}

}  // namespace

std::string joinedTranslations(const std::vector<std::string>& translations) {
  std::string joined;
  for (const std::string& translation : translations) {
    std::string item = trimmed(translation);
    if (item.empty()) continue;
    if (!joined.empty()) joined += ", ";
    joined += item;
  }
  return summarised(joined);
}

std::string entrySummary(const std::string& displayText, const std::string& headword) {
  std::string body;
  bool headwordSeen = false;
  std::size_t start = 0;
  while (start <= displayText.size()) {
    std::size_t end = displayText.find_first_of("\r\n", start);
    if (end == std::string::npos) end = displayText.size();
    std::string line = trimmed(displayText.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    if (!headwordSeen && line == trimmed(headword)) {
      headwordSeen = true;
      continue;
    }
    if (line.size() >= 2 && line.front() == '/' && line.back() == '/') continue;
    // A homograph's number on a line of its own ("2" or "2.").
    std::size_t digits = line.find_first_not_of("0123456789");
    if (digits == std::string::npos || (digits > 0 && digits + 1 == line.size() && line.back() == '.')) {
      continue;
    }
    // Lines are senses: one that does not end its sentence is closed with a semicolon, so that
    // the next sense's number does not run into it.
    if (!body.empty()) {
      char last = body.back();
      body += last == '.' || last == ';' || last == ':' || last == ',' ? " " : "; ";
    }
    body += line;
  }
  return summarised(body);
}
