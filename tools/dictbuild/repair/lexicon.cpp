/*
 * Loads the Turkish and English Hunspell dictionaries into a Lexicon and answers word questions in
 * code page 1254. loadLexicon fills both stemmers and freeLexicon releases them. knowsTurkish and
 * knowsEnglish ask whether a word is accepted as it stands. isTurkishRoot converts to UTF-8 and
 * also checks Hunspell's stems. isTurkishForm builds on both, cutting noun endings and verb
 * endings to find a shorter known word.
 */
#include "repair/lexicon.h"

#include <hunspell.hxx>

#include "cp1254.h"
#include "turkishEndings.h"

bool loadLexicon(Lexicon& lexicon, std::string& note) {
  std::string why;
  note.clear();
  // Both loads are tried even when the first fails, so the note can name both missing
  // dictionaries; why is reused for each.
  if (!loadWordStemmer("/usr/share/hunspell/tr_TR.aff", "/usr/share/hunspell/tr_TR.dic",
                       lexicon.turkish, why)) {
    note = "hunspell-tr not readable (" + why + ")";
  }
  if (!loadWordStemmer("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic",
                       lexicon.english, why)) {
    // The "; " separator goes in only when the Turkish failure already wrote into note.
    note += (note.empty() ? "" : "; ") + std::string("hunspell-en-us not readable (") + why + ")";
  }
  // True only when neither load failed.
  return note.empty();
}

void freeLexicon(Lexicon& lexicon) {
  freeWordStemmer(lexicon.turkish);
  freeWordStemmer(lexicon.english);
}

bool knowsTurkish(Lexicon& lexicon, const std::string& word) {
  // An empty word is never known and never reaches the stemmer.
  return !word.empty() && isKnownWord(lexicon.turkish, word.c_str());
}

bool knowsEnglish(Lexicon& lexicon, const std::string& word) {
  return !word.empty() && isKnownWord(lexicon.english, word.c_str());
}

bool isTurkishRoot(Lexicon& lexicon, const std::string& word) {
  std::string utf8;
  // A missing Hunspell object or a failed conversion gives false rather than a guess.
  if (!lexicon.turkish.hunspell || !cp1254ToUtf8(word.data(), word.size(), utf8)) return false;
  if (!lexicon.turkish.hunspell->spell(utf8)) return false;
  // Its own only stem: "patlayarak" (also read as a form of "patla") is none.
  bool itself = false;
  // Any stem other than the word itself rejects it; an empty stem list leaves itself false, so a
  // word Hunspell spells but cannot stem is no root.
  for (const std::string& stem : lexicon.turkish.hunspell->stem(utf8)) {
    if (stem != utf8) return false;
    itself = true;
  }
  return itself;
}

bool isTurkishForm(Lexicon& lexicon, const std::string& word) {
  for (const std::string& root : rootsBeforeNounEnding(word.c_str())) {
    // Only a strictly shorter root makes the word a form of it.
    if (root.size() >= word.size()) continue;
    // A root of three letters must be a root of its own: "kavun" is no form of "kav".
    if ((root.size() >= 3 && isTurkishRoot(lexicon, root)) || (root.size() >= 4 && knowsTurkish(lexicon, root))) {
      return true;
    }
  }
  // Verb endings: the stem with the infinitive's ending is a word.
  static const char* const ENDINGS[] = {"arak", "erek", "\xFDp", "ip", "up", "\xFCp", "an", "en",
                                        "yarak", "yerek", "yan", "yen", "d\xFD\xF0\xFD", "di\xF0i"};
  for (const char* ending : ENDINGS) {
    std::size_t length = std::char_traits<char>::length(ending);
    // At least two letters must stay before the ending. Endings are tried in turn: "patlayarak"
    // first matches "arak", but "patlaymak" and "patlaymek" are unknown, so "yarak" is tried,
    // leaving "patla" and the known "patlamak".
    if (word.size() < length + 2 || word.compare(word.size() - length, length, ending) != 0) continue;
    std::string stem = word.substr(0, word.size() - length);
    if (knowsTurkish(lexicon, stem + "mak") || knowsTurkish(lexicon, stem + "mek")) return true;
  }
  return false;
}

// Digits, blanks and punctuation are no letters; from 0xC0 up every byte counts except 0xD7 and
// 0xF7, and below it only the five listed bytes.
bool isWordLetter(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return true;
  if (byte == 0x8A || byte == 0x8C || byte == 0x9A || byte == 0x9C || byte == 0x9F) return true;
  return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
}
