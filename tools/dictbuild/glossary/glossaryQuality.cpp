/*
 * Checks dictionary entries and the glossary against a hand-made reference list by reducing both
 * sides to keys: text turned into code page 1254 and lower-cased by its language's rules, then
 * compared byte for byte. readReference stores each accepted translation already as such a key, so
 * the checking functions only key the text they are given. Text the code page cannot hold never
 * matches.
 */
#include "glossary/glossaryQuality.h"

#include <algorithm>

#include "cp1254.h"
#include "fileSystem.h"
#include "glossary/letterCase.h"
#include "sources/senseParts.h"

namespace {

// Keeps empty pieces. "a\n" gives {"a", ""} and "" gives {""}, so a file's closing newline yields
// one empty line, which readReference skips.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + separator.size();
  }
}

// Code page 1254, lower case by the language's rules; false when the code page cannot hold it.
bool caseKey(const std::string& utf8, void (*lower)(std::string&), std::string& key) {
  if (!utf8ToCp1254(utf8.data(), utf8.size(), key)) return false;
  lower(key);
  return true;
}

bool turkishKey(const std::string& utf8, std::string& key) { return caseKey(utf8, lowerTurkish, key); }
bool englishKey(const std::string& utf8, std::string& key) { return caseKey(utf8, lowerEnglish, key); }

// A sense part without the labels in parentheses that FreeDict and the glossary put before it.
std::string withoutLabels(std::string part) {
  // Takes off each leading "(...)" label and the blanks after it: "(elek.) (bilg.) devre" becomes
  // "devre". An unclosed "(" stops the loop and the text stays as it is.
  while (!part.empty() && part[0] == '(') {
    std::size_t close = part.find(')');
    if (close == std::string::npos) break;
    part.erase(0, close + 1);
    part.erase(0, part.find_first_not_of(' ') == std::string::npos ? part.size() : part.find_first_not_of(' '));
  }
  return part;
}

bool isAccepted(const ReferenceTerm& term, const std::string& cp1254Lower) {
  return std::find(term.accepted.begin(), term.accepted.end(), cp1254Lower) != term.accepted.end();
}

}  // namespace

bool readReference(const std::string& path, std::vector<ReferenceTerm>& terms, std::string& error) {
  terms.clear();
  std::string contents;
  if (!readWholeFile(path, contents, error)) return false;
  long number = 0;
  // The count includes blank and '#' lines, so a reported number is the line in the file.
  for (const std::string& line : split(contents, "\n")) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = split(line, "\t");
    if (fields.size() < 3 || fields.size() > 4 || fields[0].empty() || fields[1].empty()) {
      error = path + ":" + std::to_string(number) +
              ": expected English<TAB>accepted; ...<TAB>field[<TAB>half]";
      return false;
    }
    if (fields.size() == 4 && fields[3] != "tune" && fields[3] != "report") {
      error = path + ":" + std::to_string(number) + ": the half is \"tune\" or \"report\"";
      return false;
    }
    ReferenceTerm term{fields[0], {}, fields[2], fields.size() == 4 ? fields[3] : ""};
    // Only "; " separates accepted translations: "a;b" stays one translation and keys as "a;b".
    for (const std::string& accepted : split(fields[1], "; ")) {
      std::string key;
      // An empty key is refused, so an empty accepted translation such as the one in "a; " is an
      // error rather than a key that matches nothing.
      if (!turkishKey(accepted, key) || key.empty()) {
        error = path + ":" + std::to_string(number) + ": \"" + accepted + "\" is no Turkish text";
        return false;
      }
      term.accepted.push_back(key);
    }
    terms.push_back(term);
  }
  return true;
}

bool entryHasAccepted(const std::string& plain, const ReferenceTerm& term) {
  std::vector<std::string> parts;
  for (const std::string& line : split(plain, "\n")) {
    splitSenseLine(line, false, parts);
    for (const std::string& part : parts) {
      std::string key;
      if (turkishKey(withoutLabels(part), key) && isAccepted(term, key)) return true;
    }
  }
  return false;
}

bool entryLeadsTo(const std::string& plain, const ReferenceTerm& term) {
  std::string english, headword;
  if (!englishKey(term.english, english)) return false;
  for (const std::string& line : split(plain, "\n")) {
    // The whole line must equal the term, so a line holding more text than the headword does not
    // count.
    if (englishKey(line, headword) && headword == english) return true;
  }
  return false;
}

void glossaryAgreement(const Glossary& glossary, const ReferenceTerm& term, int& pairs, int& accepted) {
  // Both counts stay zero when the term cannot be keyed or has no glossary entry.
  pairs = accepted = 0;
  std::string english;
  if (!englishKey(term.english, english)) return;
  auto found = glossary.terms.find(english);
  if (found == glossary.terms.end()) return;
  for (const GlossarySense& sense : found->second) {
    std::string key;
    // Every sense counts as a pair, even one whose Turkish the code page cannot hold; such a sense
    // is never accepted.
    ++pairs;
    if (turkishKey(sense.turkish, key) && isAccepted(term, key)) ++accepted;
  }
}
