/*
 * Finds labels of the form "(letters.)" and the places where such a label is glued to a word, then
 * puts the label's letters back into the word. collectLabels gathers the labels that stand apart
 * somewhere, and findCutWords considers only those, so the set must be collected first.
 * rejoinCutWords replaces only the cuts whose joined form the lexicon knows.
 */
#include "repair/cutWords.h"

namespace {

// Labels have at most this many letters; the scan stops past that and the label is rejected.
constexpr std::size_t LONGEST_LABEL = 12;

// The label "(xxx.)" starting at an opening parenthesis, or 0: its length with parentheses.
std::size_t labelAt(const std::string& text, std::size_t open) {
  // E.g. "(huk.)" at 0: i stops at 4 on '.', text[5] is ')', so the length is 6.
  std::size_t i = open + 1;
  while (i < text.size() && i - open <= LONGEST_LABEL && isWordLetter(text[i])) ++i;
  // One letter is an initial ("(T.)N.T."), no label.
  if (i < open + 3 || i + 1 >= text.size() || text[i] != '.' || text[i + 1] != ')') return 0;
  return i + 2 - open;
}

}  // namespace

void collectLabels(const std::string& text, std::set<std::string>& labels) {
  for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
    std::size_t length = labelAt(text, open);
    if (!length) continue;
    std::size_t after = open + length;
    // Only a label followed by a blank, a comma, a newline or the text's end counts as one.
    if (after == text.size() || text[after] == ' ' || text[after] == ',' || text[after] == '\n') {
      labels.insert(text.substr(open, length));
    }
  }
}

void findCutWords(const std::string& line, const std::set<std::string>& labels, Lexicon& lexicon,
                  std::vector<CutWord>& found) {
  found.clear();
  for (std::size_t open = line.find('('); open != std::string::npos;
       open = line.find('(', open + 1)) {
    std::size_t length = labelAt(line, open);
    if (!length || !labels.count(line.substr(open, length))) continue;
    std::size_t close = open + length;
    bool before = open > 0 && isWordLetter(line[open - 1]);
    bool after = close < line.size() && isWordLetter(line[close]);
    if (!before && !after) continue;
    CutWord cut;
    cut.begin = open;
    while (cut.begin > 0 && isWordLetter(line[cut.begin - 1])) --cut.begin;
    cut.end = close;
    while (cut.end < line.size() && isWordLetter(line[cut.end])) ++cut.end;
    // length - 3 drops "(", "." and ")": for "(çoğ.)almak", open 0 and length 6, the pieces are
    // "", "çoğ" and "almak", giving "çoğalmak".
    cut.joined = line.substr(cut.begin, open - cut.begin) + line.substr(open + 1, length - 3) +
                 line.substr(close, cut.end - close);
    cut.known = knowsTurkish(lexicon, cut.joined) || knowsEnglish(lexicon, cut.joined);
    found.push_back(cut);
    // The next search starts at cut.end, so a word holding two labels yields one cut and the cuts
    // stay in increasing order.
    open = cut.end - 1;
  }
}

int rejoinCutWords(std::string& line, const std::set<std::string>& labels, Lexicon& lexicon,
                   std::vector<std::string>* repairs) {
  std::vector<CutWord> found;
  findCutWords(line, labels, lexicon, found);
  int rejoined = 0;
  // From the end, so that the earlier positions hold.
  for (std::size_t i = found.size(); i-- > 0;) {
    const CutWord& cut = found[i];
    // A cut whose joined form is unknown stays as written.
    if (!cut.known) continue;
    if (repairs) repairs->push_back(line.substr(cut.begin, cut.end - cut.begin) + " -> " + cut.joined);
    line.replace(cut.begin, cut.end - cut.begin, cut.joined);
    ++rejoined;
  }
  return rejoined;
}
