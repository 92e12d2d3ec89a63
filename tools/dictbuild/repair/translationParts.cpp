#include "repair/translationParts.h"

#include "collation.h"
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allTurkish(Lexicon& lexicon, const std::string& text);

const char* const ALTERNATIVES[] = {" veya ", " ya da ", " yahut "};

}  // namespace

void translationsInside(const std::string& part, Lexicon& lexicon, std::vector<std::string>& found) {
  found.clear();
  std::string bare = withoutLabels(part);
  if (isShortTranslation(part)) {
    // Taken as it is; only its alternatives are more.
  } else if (bare != part && isShortTranslation(bare)) {
    // A label before a genus is no translation: "(bot.) Erica cinerea".
    if (allTurkish(lexicon, bare)) found.push_back(bare);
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

// What a name is the name of: the fish, the language, the game... Not a tree ("kiraz ağacı"
// is no "kiraz") nor an illness ("şeker hastalığı").
const char* const NAMED_KINDS[] = {
    "bal\xFD\xF0\xFD", "dili", "adas\xFD", "dans\xFD", "oyunu", "\xFE" "ehri", "kenti", "nehri",
    "\xFDrma\xF0\xFD", "kimse", "\xFE" "ey",
};

}  // namespace

std::string namedInPhrase(const std::string& translation, Lexicon& lexicon) {
  std::vector<std::string> words = wordsOf(translation);
  if (words.size() != 2) return std::string();
  for (const char* kind : NAMED_KINDS) {
    if (words[1] == kind && knowsTurkish(lexicon, words[0]) && !isTurkishForm(lexicon, words[0])) {
      return words[0];
    }
  }
  return std::string();
}

namespace {

// Where a sentence ends: a period or colon outside parentheses, at or after begin.
std::size_t sentenceEnd(const std::string& line, std::size_t begin) {
  int depth = 0;
  for (std::size_t i = begin; i < line.size(); ++i) {
    char c = line[i];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && (c == '.' || c == ':')) return i;
  }
  return line.size();
}

std::string englishKey(const std::string& text) {
  std::string key;
  for (unsigned char byte : text) key += char(englishWeights[byte]);
  return key;
}

// An English word of an idiom, the stress marks of the data taken off ("oscula'tion"), the
// possessive put back ("one'" is "one's").
bool isEnglishWord(Lexicon& lexicon, std::string& word, const std::string& headword) {
  std::string bare;
  if (word.empty() || word.back() == '-') return false;  // "one-": the word cut apart
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    bool capital = i == 0 && c >= 'A' && c <= 'Z';
    if (!((c >= 'a' && c <= 'z') || capital || c == '-' || c == '\'')) return false;
    if (c != '\'') bare += c;
  }
  if (!knowsEnglish(lexicon, bare) && (!isDerivedWord(bare, headword) || knowsTurkish(lexicon, bare))) {
    return false;
  }
  // The data lost the s of "one's": "keep one' counsel".
  word = word.size() > 1 && word.back() == '\'' ? bare + "'s" : bare;
  return true;
}

bool allTurkish(Lexicon& lexicon, const std::string& text) {
  for (const std::string& word : wordsOf(text)) {
    if (!knowsTurkish(lexicon, word)) return false;
  }
  return true;
}

// An order ("Bak", "gel"): the sentences of the examples give them, and a verb's stem as a
// headword would catch the verb's forms ("baktım") before the verb does.
bool isImperative(Lexicon& lexicon, const std::string& part) {
  if (part.find(' ') != std::string::npos) return false;
  // A verb's noun ("öpme") with the infinitive's ending is the negative verb, no order.
  if (part.size() > 2 && (part.compare(part.size() - 2, 2, "ma") == 0 || part.compare(part.size() - 2, 2, "me") == 0)) {
    return false;
  }
  std::string lower = part;
  if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z') lower[0] = char(lower[0] - 'A' + 'a');
  return knowsTurkish(lexicon, lower + "mak") || knowsTurkish(lexicon, lower + "mek");
}

// English words that Turkish has too ("in", "on", "of"): inside an idiom they are English.
const char* const FUNCTION_WORDS[] = {"a",  "an",  "the", "of",  "on",  "in",   "at",   "to",   "up",
                                      "off", "out", "down", "over", "by", "with", "for", "into", "one",
                                      "from", "as", "and", "or",  "no",  "not",  "be",   "it",   "all"};

bool isFunctionWord(const std::string& word) {
  for (const char* function : FUNCTION_WORDS) {
    if (word == function) return true;
  }
  return false;
}

// A word Turkish has too may open an idiom only when it is the headword, derived from it, or
// a function word: "son söz sahibi" (the last word) under "arbiter" is no idiom "son".
bool mayOpenIdiom(Lexicon& lexicon, const std::string& word, const std::string& headword) {
  return !knowsTurkish(lexicon, word) || isFunctionWord(word) || isDerivedWord(word, headword) ||
         englishKey(word) == englishKey(headword);
}

void addIdiom(const std::string& sentence, const std::string& headword, Lexicon& lexicon,
              std::vector<IdiomTranslation>& found) {
  std::vector<std::string> words = wordsOf(sentence);
  // English words open the sentence; a comma after one starts another idiom of the same
  // translations ("audibility, audibleness  işitilebilme").
  std::vector<std::string> idioms(1);
  std::size_t english = 0;
  while (english < words.size() && english < 6) {
    std::string word = words[english];
    bool comma = word.size() > 1 && word.back() == ',';
    if (comma) word.pop_back();
    if (!isEnglishWord(lexicon, word, headword)) break;
    if (english == 0 && !mayOpenIdiom(lexicon, word, headword)) return;
    // An example sentence opens with a capital: "The more I see him Onu gördükçe".
    if (english == 0 && word[0] >= 'A' && word[0] <= 'Z' && !(headword[0] >= 'A' && headword[0] <= 'Z') &&
        !isDerivedWord(word, headword)) {
      return;
    }
    // A word of both languages after the first is English ("curb bit", "drop in"), unless
    // English ends there: the next word is none.
    idioms.back() += (idioms.back().empty() ? "" : " ") + word;
    if (comma) idioms.emplace_back();
    ++english;
  }
  if (idioms.back().empty()) idioms.pop_back();
  if (idioms.empty() || english == words.size()) return;
  std::size_t rest = 0;
  for (std::size_t i = 0; i < english; ++i) rest = sentence.find(words[i], rest) + words[i].size();
  std::string list = sentence.substr(rest);
  std::size_t begin = 0;
  std::vector<std::string> translations;
  while (begin <= list.size()) {
    std::size_t comma = list.find_first_of(",;", begin);
    if (comma == std::string::npos) comma = list.size();
    std::string part = withoutLabels(list.substr(begin, comma - begin));
    // The first part tells whether Turkish follows at all; a later one that is no plain
    // translation is left out, unless it is long: then the list is a sentence ("on, on bir ve
    // on ikinci sınıfların karşılığı olan okul").
    bool plain = isShortTranslation(part) && allTurkish(lexicon, part) && !isImperative(lexicon, part) &&
                 wordsOf(part)[0].size() >= 2;
    if (!plain && (translations.empty() || wordsOf(part).size() > 3)) return;
    if (plain) translations.push_back(part);
    begin = comma + 1;
  }
  for (const std::string& idiom : idioms) {
    for (const std::string& translation : translations) found.push_back({idiom, translation});
  }
}

}  // namespace

bool isDerivedWord(const std::string& word, const std::string& headword) {
  if (word.find(' ') != std::string::npos || headword.find(' ') != std::string::npos) return false;
  std::size_t common = 0;
  while (common < word.size() && common < headword.size() &&
         englishWeights[static_cast<unsigned char>(word[common])] ==
             englishWeights[static_cast<unsigned char>(headword[common])]) {
    ++common;
  }
  return common >= 4 && common + 2 >= headword.size();
}

bool mayBeHeadwordOfItsOwn(const std::string& idiom, const std::string& headword, Lexicon& lexicon) {
  std::size_t blank = idiom.rfind(' ');
  std::string last = blank == std::string::npos ? idiom : idiom.substr(blank + 1);
  return !knowsTurkish(lexicon, last) || isFunctionWord(last) || englishKey(last) == englishKey(headword);
}

void idiomTranslations(const std::string& line, const std::string& headword, Lexicon& lexicon,
                       std::vector<IdiomTranslation>& found) {
  found.clear();
  std::size_t begin = 0;
  while (begin < line.size() && isDigit(line[begin])) ++begin;
  if (begin > 0 && line.compare(begin, 2, ". ") == 0) begin += 2; else begin = 0;
  std::size_t end = sentenceEnd(line, begin);
  while (end < line.size()) {
    begin = end + 1;
    end = sentenceEnd(line, begin);
    std::string sentence = line.substr(begin, end - begin);
    trim(sentence);
    if (!sentence.empty()) addIdiom(sentence, headword, lexicon, found);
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

const char* whyNotInverted(const std::string& line, const std::string& headword,
                           const std::string& word, Lexicon& lexicon) {
  if (!holdsWord(line, word)) return nullptr;
  std::vector<std::string> parts, inside;
  splitSenseLine(line, true, parts);
  for (const std::string& part : parts) {
    if (!holdsWord(part, word)) continue;
    if (isShortTranslation(part)) {
      if (!namedInPhrase(part, lexicon).empty()) return "name in a phrase of what it names";
      return wordsOf(part).size() > 1 ? "word of a phrase" : "a translation of its own";
    }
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
  std::vector<IdiomTranslation> idioms;
  idiomTranslations(line, headword, lexicon, idioms);
  for (const IdiomTranslation& idiom : idioms) {
    if (holdsWord(idiom.turkish, word)) return "in the translations of an idiom that is no en2tr headword, or a phrase of them";
  }
  return "after the first sentence (examples, idioms)";
}
