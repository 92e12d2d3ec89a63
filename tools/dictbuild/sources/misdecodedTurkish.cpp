#include "sources/misdecodedTurkish.h"

namespace {

// Latin-1's letter and the Turkish letter in its place, both two bytes of UTF-8.
struct Misdecoded {
  char latin1[3];
  char turkish[3];
};

const Misdecoded LETTERS[] = {
    {"\xC3\xBD", "\xC4\xB1"},  // ý -> ı
    {"\xC3\xBE", "\xC5\x9F"},  // þ -> ş
    {"\xC3\xB0", "\xC4\x9F"},  // ð -> ğ
    {"\xC3\x9D", "\xC4\xB0"},  // Ý -> İ
    {"\xC3\x9E", "\xC5\x9E"},  // Þ -> Ş
    {"\xC3\x90", "\xC4\x9E"},  // Ð -> Ğ
};

}  // namespace

bool repairMisdecodedTurkish(std::string& utf8) {
  bool repaired = false;
  // Every letter is two bytes either way: the text is repaired where it stands.
  for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
    if (utf8[i] != '\xC3') continue;
    for (const Misdecoded& letter : LETTERS) {
      if (utf8[i + 1] == letter.latin1[1]) {
        utf8[i] = letter.turkish[0];
        utf8[i + 1] = letter.turkish[1];
        repaired = true;
        break;
      }
    }
  }
  return repaired;
}
