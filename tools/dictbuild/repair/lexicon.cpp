#include "repair/lexicon.h"

#include <hunspell.hxx>

#include "cp1254.h"

bool loadLexicon(Lexicon& lexicon, std::string& note) {
  std::string why;
  note.clear();
  if (!loadWordStemmer("/usr/share/hunspell/tr_TR.aff", "/usr/share/hunspell/tr_TR.dic",
                       lexicon.turkish, why)) {
    note = "hunspell-tr not readable (" + why + ")";
  }
  if (!loadWordStemmer("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic",
                       lexicon.english, why)) {
    note += (note.empty() ? "" : "; ") + std::string("hunspell-en-us not readable (") + why + ")";
  }
  return note.empty();
}

void freeLexicon(Lexicon& lexicon) {
  freeWordStemmer(lexicon.turkish);
  freeWordStemmer(lexicon.english);
}

bool knowsTurkish(Lexicon& lexicon, const std::string& word) {
  return !word.empty() && isKnownWord(lexicon.turkish, word.c_str());
}

bool knowsEnglish(Lexicon& lexicon, const std::string& word) {
  return !word.empty() && isKnownWord(lexicon.english, word.c_str());
}

bool isTurkishRoot(Lexicon& lexicon, const std::string& word) {
  std::string utf8;
  if (!lexicon.turkish.hunspell || !cp1254ToUtf8(word.data(), word.size(), utf8)) return false;
  if (!lexicon.turkish.hunspell->spell(utf8)) return false;
  for (const std::string& stem : lexicon.turkish.hunspell->stem(utf8)) {
    if (stem == utf8) return true;
  }
  return false;
}

bool isWordLetter(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return true;
  if (byte == 0x8A || byte == 0x8C || byte == 0x9A || byte == 0x9C || byte == 0x9F) return true;
  return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
}
