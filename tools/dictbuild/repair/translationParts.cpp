#include "repair/translationParts.h"

#include "collation.h"
#include "sources/senseParts.h"
#include "trimBlanks.h"

namespace {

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
    trimBlanks(part);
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

// The ending of a compound's head: "koşusu", "freni", "ağacı".
bool endsInThirdPerson(const std::string& word) {
  static const char* const VOWELS[] = {"\xFD", "i", "u", "\xFC"};  // ı i u ü
  for (const char* vowel : VOWELS) {
    if (word.size() > 2 && word.compare(word.size() - 1, 1, vowel) == 0) return true;
  }
  return false;
}

// A name with the Turkish plural: "Lordlar" (English's "chuckler", "lobular" are small).
bool isTurkishPlural(const std::string& word) {
  return word.size() > 5 && word[0] >= 'A' && word[0] <= 'Z' &&
         (word.compare(word.size() - 3, 3, "lar") == 0 || word.compare(word.size() - 3, 3, "ler") == 0);
}

bool isNumberWord(const std::string& word) {
  // Not "bir", which is "a" as well: "one up on bir sayı önde".
  static const char* const NUMBERS[] = {"iki",  "\xFC\xE7", "d\xF6rt", "be\xFE",
                                        "alt\xFD", "yedi",    "sekiz",   "dokuz"};
  for (const char* number : NUMBERS) {
    if (word == number) return true;
  }
  return false;
}

bool isSmallLetter(unsigned char byte) {
  // a-z and ç ğ ı ö ş ü â î û
  return (byte >= 'a' && byte <= 'z') || byte == 0xE7 || byte == 0xF0 || byte == 0xFD || byte == 0xF6 ||
         byte == 0xFE || byte == 0xFC || byte == 0xE2 || byte == 0xEE || byte == 0xFB;
}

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
  // A derived word English lacks is no English when it is a name with the Turkish plural.
  if (!knowsEnglish(lexicon, bare) &&
      (!isDerivedWord(bare, headword) || knowsTurkish(lexicon, bare) || isTurkishPlural(bare))) {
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

bool holdsWordOf(const std::string& text, const char* word) {
  for (const std::string& each : wordsOf(text)) {
    if (each == word) return true;
  }
  return false;
}

// Words that never stand alone as a translation: "queer'ly  tuhaf, şekilde" lost the blank
// between "tuhaf şekilde".
bool isFragment(const std::string& part) {
  static const char* const FRAGMENTS[] = {"\xFE" "ekilde", "surette", "olarak", "halde"};
  for (const char* fragment : FRAGMENTS) {
    if (part == fragment) return true;
  }
  return false;
}

bool isInfinitive(const std::string& word) {
  return word.size() > 4 &&
         (word.compare(word.size() - 3, 3, "mak") == 0 || word.compare(word.size() - 3, 3, "mek") == 0);
}

// Two verbs in the infinitive side by side are two translations that lost the comma between
// them ("güvenmek sığınmak"); not "yemek yemek" (the noun) nor "olmak istemek".
bool runsTwoVerbs(const std::string& part) {
  std::vector<std::string> words = wordsOf(part);
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (isInfinitive(words[i - 1]) && isInfinitive(words[i]) && words[i - 1] != "yemek" &&
        words[i].compare(0, 4, "iste") != 0) {
      return true;
    }
  }
  return false;
}

// The translations of a list of Turkish after an idiom: "talihsizlik, şanssızlık"; false when
// the list is no translations (a sentence, an example).
bool listTranslations(const std::string& list, const std::string& headword, Lexicon& lexicon,
                      std::vector<std::string>& translations) {
  translations.clear();
  std::size_t begin = 0;
  bool described = false;
  while (begin <= list.size()) {
    std::size_t comma = list.find_first_of(",;", begin);
    if (comma == std::string::npos) comma = list.size();
    std::string part = withoutLabels(list.substr(begin, comma - begin));
    begin = comma + 1;
    // The first part tells whether Turkish follows at all; a later one that is no plain
    // translation is left out, unless it is long: then the list is a sentence ("on, on bir ve
    // on ikinci sınıfların karşılığı olan okul").
    bool plain = isShortTranslation(part) && allTurkish(lexicon, part) && !isImperative(lexicon, part) &&
                 wordsOf(part)[0].size() >= 2 && !runsTwoVerbs(part) && !isFragment(part);
    std::vector<std::string> words = wordsOf(part);
    // A word of the entry run on without its blanks ends the list: "yaban keçisi, goaty keçi
    // gibi, kaba" gives "kaba" to "goaty", not to "wild goat".
    if (!plain && !translations.empty() && !words.empty() &&
        (isEnglishOnly(lexicon, words[0]) ||
         (isEntryWord(words[0], headword) && !knowsTurkish(lexicon, words[0])))) {
      break;
    }
    // A description first, then the one word for it: "Hinduism  Hintlilerin dini ve sosyal
    // sistemi, Hinduizm". Anything else after a description leaves the whole list.
    // A verb's translation is no description ("küçük düşürücü sözler söylemek, bozmak").
    if (translations.empty() && !described && !plain && words.size() > 3 && allTurkish(lexicon, part) &&
        !isInfinitive(words.back())) {
      described = true;
      continue;
    }
    if (described && !(plain && words.size() == 1 && !isInfinitive(part))) return false;
    if (!plain && (translations.empty() || wordsOf(part).size() > 3)) return false;
    if (plain) translations.push_back(part);
  }
  return !translations.empty();
}

void addIdiom(const std::string& sentence, const std::string& headword, Lexicon& lexicon,
              std::vector<IdiomTranslation>& found) {
  std::vector<std::string> words = wordsOf(sentence);
  // English words open the sentence; a comma after one starts another idiom of the same
  // translations ("audibility, audibleness  işitilebilme").
  std::vector<std::string> idioms(1);
  std::size_t english = 0;
  std::size_t wordEnd = 0;
  bool derivedInIdiom = false;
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
    // A word derived from the headword right after the headword or another such word starts
    // an idiom of its own: the comma between them is lost ("chaplaincy chaplainship  vaizlik",
    // "coma comatose, comatous  komada"; not "bag and baggage").
    bool derived = englishKey(word) != englishKey(headword) && isEntryWord(word, headword);
    bool afterHeadword = !idioms.back().empty() && englishKey(idioms.back()) == englishKey(headword);
    // After the headword, only a longer word: "break bread" stays one idiom.
    if (derived && derivedInIdiom && !idioms.back().empty() &&
        (!afterHeadword || word.size() > headword.size())) {
      // The headword alone before it is no idiom: "plan planner  plan yapan kimse".
      if (afterHeadword) idioms.back().clear(); else idioms.emplace_back();
    }
    derivedInIdiom = (derived || englishKey(word) == englishKey(headword)) && !comma;
    // A word of both languages after the first is English ("curb bit", "drop in"), unless
    // English ends there: the next word is none.
    idioms.back() += (idioms.back().empty() ? "" : " ") + word;
    if (comma) idioms.emplace_back();
    wordEnd = sentence.find(words[english], wordEnd) + words[english].size();
    ++english;
    // Two blanks end the English, unless only English knows the next word ("annota'tion
    // not, şerh": "not" is the Turkish for a note).
    if (!comma && sentence.compare(wordEnd, 2, "  ") == 0 && english < words.size()) {
      std::string next = words[english];
      if (next.size() > 1 && next.back() == ',') next.pop_back();
      // A name after them is Turkish: "Manxman  Man adası yerlisi".
      if (!knowsEnglish(lexicon, next) || knowsTurkish(lexicon, next) ||
          !isSmallLetter(static_cast<unsigned char>(next[0]))) {
        break;
      }
    }
  }
  if (idioms.back().empty()) idioms.pop_back();
  // One word, a comma, then words with "and": one idiom, "lock, stock and barrel" (not "far
  // and near, far and wide").
  if (idioms.size() == 2 && idioms[0].find(' ') == std::string::npos && holdsWordOf(idioms[1], "and") &&
      !holdsWordOf(idioms[1], idioms[0].c_str())) {
    idioms[0] += ", " + idioms[1];
    idioms.resize(1);
  }
  if (idioms.empty() || english == words.size()) return;
  std::size_t rest = 0;
  for (std::size_t i = 0; i < english; ++i) rest = sentence.find(words[i], rest) + words[i].size();
  std::vector<std::string> translations;
  if (!listTranslations(sentence.substr(rest), headword, lexicon, translations)) return;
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

bool isEntryWord(const std::string& word, const std::string& headword) {
  if (word.find(' ') != std::string::npos || headword.find(' ') != std::string::npos) return false;
  if (isDerivedWord(word, headword)) return true;
  std::size_t common = 0;
  while (common < word.size() && common < headword.size() &&
         englishWeights[static_cast<unsigned char>(word[common])] ==
             englishWeights[static_cast<unsigned char>(headword[common])]) {
    ++common;
  }
  // "dyer" under "dye", "wetness" under "wet"; "inflammatory" under "inflammation".
  if (common == headword.size()) return common >= 3 && word.size() <= common + 5;
  return common >= 5 && common + 4 >= headword.size() && word.size() <= common + 5;
}

bool mayBeHeadwordOfItsOwn(const std::string& idiom, const std::string& headword, const std::string& turkish,
                           Lexicon& lexicon) {
  std::size_t blank = idiom.rfind(' ');
  std::string last = blank == std::string::npos ? idiom : idiom.substr(blank + 1);
  std::vector<std::string> words = wordsOf(turkish);
  bool compoundHead = words.size() == 1 && endsInThirdPerson(words[0]) && isTurkishForm(lexicon, words[0]);
  if (!knowsTurkish(lexicon, last)) return true;
  // "at" and "on" are a horse and ten too: "a good judge of horses at uzmanı" is "at uzmanı",
  // "baker's dozen on üç tane" is "on üç tane".
  if (isFunctionWord(last)) {
    bool number = last == "on" && !words.empty() && isNumberWord(words[0]);
    return !((compoundHead && (last == "at" || last == "on")) || number);
  }
  if (englishKey(last) == englishKey(headword)) {
    // The headword again after a word of its idiom is the Turkish's: "liberal party liberal
    // parti"; "time after time" and "say one's say" stay.
    std::vector<std::string> english = wordsOf(idiom);
    if (english.size() < 3) return true;
    const std::string& before = english[english.size() - 2];
    bool again = false;
    for (std::size_t i = 0; i + 2 < english.size(); ++i) {
      again = again || englishKey(english[i]) == englishKey(last);
    }
    bool possessive = before.size() > 2 && before.compare(before.size() - 2, 2, "'s") == 0;
    return !(again && !isFunctionWord(before) && before != "after" && !possessive);
  }
  // A word of both languages is Turkish as often as not ("full pay tam" of "full pay tam
  // ücret", "lay for plan" of "lay for plan tertip etmek"); it is English only where Turkish
  // reads it as the form of another word ("still life": "lif" and an ending), and the
  // translation is not the head of a Turkish compound it would start: one word, a form with
  // the ending of the third person ("kestanesi").
  if (!knowsEnglish(lexicon, last) || isTurkishRoot(lexicon, last) || !isTurkishForm(lexicon, last)) return false;
  return !compoundHead;
}

namespace {

// The line with a sentence end put before each of the entry's words that FreeDict runs on
// without one, known by the two blanks after it: "muhasebeci, sayman  accountancy
// muhasebecilik accounting   muhasebe." gives the idioms "accountancy" and "accounting".
std::string withRunOnsAsSentences(const std::string& line, const std::string& headword, Lexicon& lexicon) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t at = line.find("  "); at != std::string::npos; at = line.find("  ", at + 2)) {
    if (at <= copied || line[at - 1] == ' ') continue;
    // The English words before the blanks, back to the start of the run.
    std::size_t start = at;
    bool runOn = false;
    while (start > copied) {
      std::size_t end = start;
      while (end > copied && line[end - 1] == ' ') --end;
      std::size_t wordStart = line.rfind(' ', end - 1);
      wordStart = wordStart == std::string::npos || wordStart < copied ? copied : wordStart + 1;
      std::string word = line.substr(wordStart, end - wordStart);
      if (word.size() > 1 && word.back() == ',' && start != at) word.pop_back();
      if (!isEnglishWord(lexicon, word, headword)) break;
      if (knowsTurkish(lexicon, word) && !isFunctionWord(word) && !isDerivedWord(word, headword)) break;
      runOn = runOn || isEntryWord(word, headword);
      start = wordStart;
    }
    if (!runOn || start == at || start == copied) continue;
    // Turkish before the run: ".dung heap, dunghill  gübre yığını" is one idiom already.
    std::size_t before = line.find_last_not_of(' ', start - 1);
    if (before == std::string::npos || before < copied) continue;
    std::size_t previous = line.rfind(' ', before);
    previous = previous == std::string::npos ? 0 : previous + 1;
    std::string last = line.substr(previous, before + 1 - previous);
    while (!last.empty() && (last.back() == ',' || last.back() == ';')) last.pop_back();
    if (last.empty() || !knowsTurkish(lexicon, last) || isEnglishOnly(lexicon, last)) continue;
    out.append(line, copied, start - copied);
    out += ". ";
    copied = start;
  }
  out.append(line, copied, std::string::npos);
  return out;
}

// A sentence that is only a label: "(tic.) mark", "b", "fizyol", "(İng.)"; a Turkish word
// ("atın" of "atın. almak", a sentence FreeDict cut) is none.
bool isLabelOnly(Lexicon& lexicon, const std::string& sentence) {
  std::string bare = withoutLabels(sentence);
  if (bare.size() > 6 || bare.find(' ') != std::string::npos) return false;
  return bare.size() <= 2 || !knowsTurkish(lexicon, bare) || knowsEnglish(lexicon, bare);
}

// A sentence of Turkish translations alone ("bakalit", "şehirli, kasabalı"): small letter
// first (an example sentence opens with a capital), no English opening it.
bool turkishList(const std::string& sentence, const std::string& headword, Lexicon& lexicon,
                 std::vector<std::string>& translations) {
  // An example is no translation: "(msl.) makam, radar" under "palindrome".
  if (sentence.compare(0, 5, "(msl.") == 0 || sentence.compare(0, 5, "(\xF6rn.") == 0 ||
      sentence.compare(0, 4, "(\xF6r.") == 0) {
    return false;
  }
  std::string bare = withoutLabels(sentence);
  std::vector<std::string> words = wordsOf(bare);
  if (words.empty() || !isSmallLetter(static_cast<unsigned char>(bare[0]))) return false;
  std::string first = words[0];
  if (first.size() > 1 && first.back() == ',') first.pop_back();
  if (knowsEnglish(lexicon, first) || !listTranslations(bare, headword, lexicon, translations)) return false;
  // A lone form is a phrase cut by a stray period: "karanlık, açık. olmayan".
  for (const std::string& translation : translations) {
    if (translation.find(' ') == std::string::npos && isTurkishForm(lexicon, translation)) return false;
  }
  return true;
}

bool endsInEnglish(Lexicon& lexicon, const std::string& sentence) {
  std::vector<std::string> words = wordsOf(sentence);
  return !words.empty() && isEnglishOnly(lexicon, words.back());
}

// The idiom a sentence of English words alone is: "instantaneous photograph" before
// ". enstantane.".
bool englishAlone(const std::string& sentence, const std::string& headword, Lexicon& lexicon, std::string& idiom) {
  std::vector<std::string> words = wordsOf(sentence);
  if (words.empty() || words.size() > 6) return false;
  idiom.clear();
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    // A stress mark or a lost s cannot be told apart here: "whey' faced".
    if (word.find('\'') != std::string::npos || !isEnglishWord(lexicon, word, headword)) return false;
    if (i == 0 && (!mayOpenIdiom(lexicon, word, headword) ||
                   (word[0] >= 'A' && word[0] <= 'Z' && !isDerivedWord(word, headword)))) {
      return false;
    }
    idiom += (i ? " " : "") + word;
  }
  return true;
}

}  // namespace

void idiomTranslations(const std::string& sense, const std::string& headword, Lexicon& lexicon,
                       std::vector<IdiomTranslation>& found) {
  found.clear();
  std::string line = withRunOnsAsSentences(sense, headword, lexicon);
  std::size_t begin = 0;
  while (begin < line.size() && isDigit(line[begin])) ++begin;
  if (begin > 0 && line.compare(begin, 2, ". ") == 0) begin += 2; else begin = 0;
  std::size_t end = firstSentenceEnd(line, begin);
  // Whether the sentences so far are the sense's own: its first, labels, lists of its
  // translations ("sadık olmak: değişmemek", "(tic.) mark. bakalit"), and what ended the last.
  bool own = true;
  std::string previous = line.substr(begin, end - begin);
  std::vector<std::string> translations;
  while (end < line.size()) {
    char separator = line[end];
    begin = end + 1;
    end = firstSentenceEnd(line, begin);
    std::string sentence = line.substr(begin, end - begin);
    trimBlanks(sentence);
    if (sentence.empty()) continue;
    // "14. harfi" is no sentence of its own: the period is the number's.
    if (!previous.empty() && isDigit(previous.back())) own = false;
    std::size_t before = found.size();
    addIdiom(sentence, headword, lexicon, found);
    std::string idiom;
    if (found.size() > before) {
      own = false;
    } else if (turkishList(sentence, headword, lexicon, translations)) {
      // After a period only a label: "hayvanın canını yakmadan. öldürmek" is a sentence
      // that FreeDict cut.
      if ((own && separator == ':' && !endsInEnglish(lexicon, previous)) || isLabelOnly(lexicon, previous)) {
        for (const std::string& translation : translations) found.push_back({headword, translation});
        own = true;
      } else if (englishAlone(previous, headword, lexicon, idiom)) {
        for (const std::string& translation : translations) found.push_back({idiom, translation});
        own = false;
      } else {
        own = false;
      }
    } else {
      own = own && isLabelOnly(lexicon, sentence);
    }
    previous = sentence;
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
