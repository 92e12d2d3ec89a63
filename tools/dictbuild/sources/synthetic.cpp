/*
 * Generates two reproducible random dictionaries from a seed with a splitmix64 generator. en2tr
 * gets made-up English headwords, and tr2en gets made-up Turkish headwords whose texts each copy
 * an en2tr headword; both tables are then sorted under their collation weights. Words mostly
 * alternate between consonants and vowels drawn from per-language alphabets in code page 1254.
 * en2tr entry texts are not stored. makeSyntheticEntryText rebuilds each one on demand from the
 * seed and the row's serial alone, so a row gets the same text whenever and in whatever order it
 * is asked for.
 */
#include "sources/synthetic.h"

#include <string>

#include "collation.h"

namespace {

// splitmix64: small, fast and the same everywhere.
std::uint64_t nextRandom(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

unsigned below(std::uint64_t& state, unsigned limit) {
  // Reduces the 64-bit output by modulo; the result lies in 0..limit-1.
  return unsigned(nextRandom(state) % limit);
}

const char ENGLISH_CONSONANTS[] = "bcdfghjklmnprstvwyz";
const char ENGLISH_VOWELS[] = "aeiou";
// Code page 1254: ç ğ ş and ı ö ü.
const char TURKISH_CONSONANTS[] = "bc\xE7" "dfg\xF0hjklmnprs\xFEtvyz";
const char TURKISH_VOWELS[] = "ae\xFDio\xF6u\xFC";
// \u escapes of IPA letters: ə ˈ ɪ ʃ ː ŋ.
const char* const IPA[] = {"\\u601?", "\\u712?", "\\u618?", "\\u643?", "\\u720?", "\\u331?"};

void appendWord(std::uint64_t& state, unsigned length, const char* consonants,
                const char* vowels, std::string& out) {
  std::size_t consonantCount = std::char_traits<char>::length(consonants);
  std::size_t vowelCount = std::char_traits<char>::length(vowels);
  // About one word in three starts on a vowel.
  bool vowel = below(state, 3) == 0;
  for (unsigned i = 0; i < length; ++i) {
    out += vowel ? vowels[below(state, unsigned(vowelCount))]
                 : consonants[below(state, unsigned(consonantCount))];
    // After a vowel, a consonant follows four times in five and another vowel otherwise; after a
    // consonant a vowel always follows, and no random number is drawn for it.
    vowel = !vowel || below(state, 5) == 0;
  }
}

// 2 to 20 letters, most between 5 and 11.
unsigned wordLength(std::uint64_t& state) {
  // The sum of three rolls makes middle lengths likelier than the extremes: the smallest is 2 + 0
  // + 0 + 0 = 2 and the largest 2 + 6 + 6 + 5 = 19.
  return 2 + below(state, 7) + below(state, 7) + below(state, 6);
}

void makeHeadword(std::uint64_t& state, bool turkish, std::string& out) {
  out.clear();
  unsigned roll = below(state, 100);
  // Of 100 rolls, 85 give one word, 12 give two and 3 give three.
  unsigned words = roll < 85 ? 1 : roll < 97 ? 2 : 3;
  for (unsigned w = 0; w < words; ++w) {
    // Words after the first are joined by a hyphen one time in ten and by a blank otherwise.
    if (w) out += below(state, 10) == 0 ? '-' : ' ';
    appendWord(state, wordLength(state), turkish ? TURKISH_CONSONANTS : ENGLISH_CONSONANTS,
               turkish ? TURKISH_VOWELS : ENGLISH_VOWELS, out);
  }
  if (below(state, 20) == 0) {  // a proper name now and then
    unsigned char first = static_cast<unsigned char>(out[0]);
    // The Turkish i is tested before the ASCII range, so it becomes the dotted capital rather than
    // 'I'.
    if (turkish && first == 'i') {
      out[0] = char(0xDD);  // dotted capital I
    } else if (first >= 'a' && first <= 'z') {
      out[0] = char(first - 'a' + 'A');
    } else if (first == 0xE7 || first == 0xF6 || first == 0xFC || first == 0xFE) {
      out[0] = char(first == 0xFE ? 0xDE : first - 0x20);  // Ç Ö Ü, Ş
    } else if (first == 0xFD) {
      out[0] = 'I';
    }
  }
}

}  // namespace

bool buildSynthetic(long count, std::uint64_t seed, DictTable& en2tr, DictTable& tr2en) {
  std::uint64_t state = seed;
  std::string name;
  for (long i = 0; i < count; ++i) {
    makeHeadword(state, false, name);
    if (!addRow(en2tr, name, std::string())) return false;
  }
  for (long i = 0; i < count; ++i) {
    makeHeadword(state, true, name);
    // Picks one of the en2tr rows at random and copies its name as the entry text, so every tr2en
    // text is an en2tr headword.
    const DictRow& target = en2tr.rows[below(state, unsigned(count))];
    if (!addRow(tr2en, name, std::string(rowName(en2tr, target), target.nameLength))) {
      return false;
    }
  }
  // Sorting waits until both loops are done, because the tr2en loop picks en2tr rows by index.
  sortTable(en2tr, englishWeights);
  sortTable(tr2en, turkishWeights);
  return true;
}

void makeSyntheticEntryText(const DictRow& row, std::string& text, void* context) {
  // Mixing the seed with the row's serial makes the text depend on those two values only; the
  // first output is thrown away to stir the mixed state before it is used.
  std::uint64_t state = static_cast<const SyntheticSeed*>(context)->value ^
                        (std::uint64_t(row.serial) * 0xD6E8FEB86659FD93ull);
  nextRandom(state);
  // The byte target lies between 30 and 400.
  std::size_t target = 30 + below(state, 371);
  text.clear();
  // One text in three opens with a pronunciation between slashes: 3 to 8 symbols, each either an
  // IPA escape or an English consonant, followed by a paragraph break.
  if (below(state, 3) == 0) {
    text += '/';
    for (unsigned i = 0, n = 3 + below(state, 6); i < n; ++i) {
      if (below(state, 2)) {
        text += IPA[below(state, 6)];
      } else {
        text += ENGLISH_CONSONANTS[below(state, 19)];
      }
    }
    text += "/\\par ";
  }
  int sense = 1;
  text += "1. ";
  appendWord(state, 2 + below(state, 11), TURKISH_CONSONANTS, TURKISH_VOWELS, text);
  std::string piece;
  for (;;) {
    piece.clear();
    // One roll in eight starts a new numbered sense as an RTF paragraph, two in eight join the
    // next word with a comma, and the rest join it with a blank.
    unsigned roll = below(state, 8);
    if (roll == 0) {
      piece = "\\par " + std::to_string(++sense) + ". ";
    } else {
      piece = roll < 3 ? ", " : " ";
    }
    appendWord(state, 2 + below(state, 11), TURKISH_CONSONANTS, TURKISH_VOWELS, piece);
    // Pieces are added whole, so a text never ends inside a word. A piece that would pass the
    // target stops the loop only once the text already has 30 bytes; before that it is added
    // anyway, so small targets can be overshot.
    if (text.size() + piece.size() > target && text.size() >= 30) break;
    text += piece;
  }
}
