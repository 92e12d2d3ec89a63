// Inflected words of both languages through the program's own look-up, over the real FreeDict
// dictionary (built here by dictbuild from Debian's FreeDict packages) and Debian's Hunspell
// dictionaries. Only words whose headword FreeDict has.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "builtDictionaries.h"
#include "cp1254.h"
#include "dictionary.h"
#include "inflectedWord.h"
#include "morphologyFixture.h"

namespace {

struct InflectedCase {
  int direction;
  const char* word;
  const char* headword;  // "" when the word must stay as it is
  const char* miss;      // why the look-up still misses, or nullptr
};

constexpr int TR = DIRECTION_TR2EN;
constexpr int EN = DIRECTION_EN2TR;

const InflectedCase CASES[] = {
    // Turkish plurals, possessives and case endings.
    {TR, "dirençlerin", "direnç", nullptr},
    {TR, "devreleri", "devre", nullptr},
    {TR, "kitaplarımızdan", "kitap", nullptr},
    {TR, "ölçümlerinde", "ölçüm", nullptr},
    {TR, "evlerde", "ev", nullptr},
    {TR, "masanın", "masa", nullptr},
    {TR, "kapıyı", "kapı", nullptr},
    {TR, "ağaçlar", "ağaç", nullptr},
    {TR, "gözlerimiz", "göz", nullptr},
    {TR, "makineler", "makine", nullptr},
    {TR, "mıknatıslar", "mıknatıs", nullptr},
    {TR, "ışıklar", "ışık", nullptr},
    {TR, "hızını", "hız", nullptr},
    {TR, "yollarda", "yol", nullptr},
    {TR, "Devrelerin", "devre", nullptr},
    {TR, "kalemler", "kalem", nullptr},
    {TR, "bilgileri", "bilgi", nullptr},
    {TR, "kaynaklardan", "kaynak", nullptr},
    {TR, "basınçlar", "basınç", nullptr},
    {TR, "enerjisi", "enerji", nullptr},
    {TR, "akımlar", "akım", nullptr},
    {TR, "bağlantılar", "bağlantı", nullptr},
    {TR, "kablolar", "kablo", nullptr},
    {TR, "yüklerin", "yük", nullptr},
    {TR, "gerilimin", "gerilim", nullptr},       // Hunspell reads only "gerili" + "m" + "in"
    {TR, "çocuğun", "çocuk", nullptr},           // k softened to ğ
    {TR, "elektriği", "elektrik", nullptr},
    {TR, "sıcaklığı", "sıcaklık", nullptr},
    // Turkish verbs: their infinitive.
    {TR, "ölçüyoruz", "ölçmek", nullptr},
    {TR, "çiziyor", "çizmek", nullptr},
    {TR, "abartıyorlar", "abartmak", nullptr},
    {TR, "geldiler", "gelmek", nullptr},
    {TR, "okuduk", "okumak", nullptr},
    {TR, "koşuyor", "koşmak", nullptr},
    {TR, "baktım", "bakmak", nullptr},
    {TR, "bağladı", "bağlamak", nullptr},
    {TR, "kesiyorum", "kesmek", nullptr},
    {TR, "çalışıyor", "çalışmak", nullptr},
    {TR, "değiştirdiler", "değiştirmek", nullptr},
    {TR, "gösterir", "göstermek", nullptr},
    {TR, "gidiyoruz", "gitmek", "Hunspell's Turkish dictionary has no stem for a verb whose t softens to d"},
    {TR, "verecekler", "vermek", "Hunspell's Turkish dictionary takes \"verecek\" (debt) as the root"},
    {TR, "hesaplıyoruz", "hesaplamak", "Hunspell's Turkish dictionary does not know the word"},
    // English plurals, -ing, -ed, comparatives.
    {EN, "transistors", "transistor", nullptr},
    {EN, "circuits", "circuit", nullptr},
    {EN, "batteries", "battery", nullptr},
    {EN, "switches", "switch", nullptr},
    {EN, "voltages", "voltage", nullptr},
    {EN, "wires", "wire", nullptr},
    {EN, "cables", "cable", nullptr},
    {EN, "computers", "computer", nullptr},
    {EN, "measuring", "measure", nullptr},
    {EN, "testing", "test", nullptr},
    {EN, "measured", "measure", nullptr},
    {EN, "connected", "connect", nullptr},
    {EN, "switched", "switch", nullptr},
    {EN, "copied", "copy", nullptr},
    {EN, "faster", "fast", nullptr},
    {EN, "larger", "large", nullptr},
    {EN, "smaller", "small", nullptr},
    {EN, "largest", "large", nullptr},
    {EN, "stopped", "stop", "Hunspell's English dictionary lists the form as a word of its own"},
    {EN, "bigger", "big", "Hunspell's English dictionary lists the form as a word of its own"},
    // Words that stay as they are.
    {TR, "direnç", "", nullptr},            // a headword itself
    {TR, "kitaplık", "", nullptr},
    {EN, "transistor", "", nullptr},
    {EN, "heating", "", nullptr},           // a headword, though Hunspell stems it to "heat"
    {TR, "qxwzvb", "", nullptr},            // no candidate
    {EN, "qxwzvb", "", nullptr},
    {TR, "piller", "pil", nullptr},         // "pil" from the labelled sense "(elek.) pil"
    {TR, "yazılımın", "", nullptr},         // "yazılım" is not a headword; "yazılı" is a wrong stem
};

class FreedictInflection : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!hasHunspellDictionary("tr_TR") || !hasHunspellDictionary("en_US")) return;
    std::string path = freedictDictionary();
    DbFailure failure;
    if (path.empty() || !openDictionaryFile(path.c_str(), path.c_str(), failure)) return;
    loadTestStemmer("tr_TR", turkish);
    loadTestStemmer("en_US", english);
  }
  static void TearDownTestSuite() {
    closeDictionary();
    freeWordStemmer(turkish);
    freeWordStemmer(english);
  }

  static WordStemmer turkish;
  static WordStemmer english;
};
WordStemmer FreedictInflection::turkish;
WordStemmer FreedictInflection::english;

TEST_F(FreedictInflection, EachWordLandsOnItsHeadwordOrStays) {
  if (!turkish.hunspell || !english.hunspell || !dictionaryDb) {
    GTEST_SKIP() << "FreeDict or the Hunspell dictionaries are not installed";
  }
  for (const InflectedCase& c : CASES) {
    std::string headword;
    DbFailure failure;
    ASSERT_TRUE(findInflectedHeadword(c.direction, c.word, c.direction == TR ? turkish : english,
                                      headword, failure))
        << failure.text;
    if (c.miss) {
      EXPECT_NE(c.headword, headword) << c.word << " is found now: take it off the misses";
      std::string word;
      cp1254ToUtf8(c.word, std::strlen(c.word), word);
      std::printf("miss: %s (%s)\n", word.c_str(), c.miss);
    } else {
      EXPECT_EQ(c.headword, headword) << c.word;
    }
  }
}

}  // namespace
