// Turkish translations inside longer sense parts, and the translations of idioms.
#include <gtest/gtest.h>

#include "repair/translationParts.h"
#include "repairTestSupport.h"

TEST(TranslationParts, FindsTheTranslationInsideAPart) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  const struct {
    const char* part;
    std::vector<std::string> found;
  } cases[] = {
      {u8"(fiz.) frekans", {"frekans"}},
      {u8"(elek.) (mak.) pil", {"pil"}},
      {u8"kol saati wrist watch", {"kol saati"}},
      {u8"kapı veya pencere", {u8"kapı", "pencere"}},
      // A short translation is taken as it is elsewhere; a long description gives nothing.
      {"frekans", {}},
      {u8"(bot.) Erica cinerea", {}},
      {u8"(tıb.) dolaşım güçlüğünden ileri gelen birikme", {}},
      {u8"bir şey veya kimse", {}},
  };
  std::vector<std::string> found;
  for (const auto& c : cases) {
    translationsInside(cp(c.part), *lexicon, found);
    for (std::string& text : found) text = utf8(text);
    EXPECT_EQ(c.found, found) << c.part;
  }
}

TEST(TranslationParts, TakesTheNameOutOfANameAndWhatItNames) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  const struct {
    const char* phrase;
    const char* name;
  } cases[] = {
      {u8"hamsi balığı", "hamsi"},
      {"tombala oyunu", "tombala"},
      {"Esperanto dili", "Esperanto"},
      // A tree is not its fruit, an illness not its cause.
      {u8"kiraz ağacı", ""},
      {u8"şeker hastalığı", ""},
      {"elma", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.name, utf8(namedInPhrase(cp(c.phrase), *lexicon))) << c.phrase;
}

TEST(TranslationParts, TakesTheTranslationsOfIdiomsAndDerivedWords) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  struct Pair {
    std::string english, turkish;
    bool operator==(const Pair& other) const { return english == other.english && turkish == other.turkish; }
  };
  const struct {
    const char* line;
    const char* headword;
    std::vector<Pair> found;
  } cases[] = {
      {u8"9. şans. hard luck talihsizlik, şanssızlık. hard maple akçaağaç", "hard",
       {{"hard luck", u8"talihsizlik"}, {"hard luck", u8"şanssızlık"}, {"hard maple", u8"akçaağaç"}}},
      {u8"1. nikotin. nicotined  nikotinli, nikotin dolu.", "nicotine",
       {{"nicotined", "nikotinli"}, {"nicotined", "nikotin dolu"}}},
      // The stress mark goes; "öpüş", which Hunspell lacks, is left out of the list.
      {u8"4. nöbet. oscula'tion  öpme, öpüş.", "osculate", {{"osculation", u8"öpme"}}},
      // The first sentence is the sense's own; an example sentence in Turkish; an order.
      {u8"1. saat, duvar saati", "clock", {}},
      {u8"2. ne kadar. The more I see him Onu gördükçe.", "the", {}},
      {u8"1. dikkat. Mind you Bak.", "mind", {}},
      // Words of both languages: English inside an idiom, never the first of a Turkish one.
      {u8"13. akmak. drop in uğramak. drop off düşmek, azalmak", "drop",
       {{"drop in", u8"uğramak"}, {"drop off", u8"düşmek"}, {"drop off", "azalmak"}}},
      {u8"1. hakem: son söz sahibi.", "arbiter", {}},
      {u8"2. saklamak. keep one' counsel sır saklamak", "counsel", {{"keep one's counsel", u8"sır saklamak"}}},
      {u8"4. lise. senior high school on, on bir ve on ikinci sınıfların karşılığı olan okul", "senior", {}},
  };
  std::vector<IdiomTranslation> found;
  for (const auto& c : cases) {
    idiomTranslations(cp(c.line), c.headword, *lexicon, found);
    std::vector<Pair> pairs;
    for (const IdiomTranslation& idiom : found) pairs.push_back({idiom.english, utf8(idiom.turkish)});
    std::string gave;
    for (const Pair& pair : pairs) gave += " [" + pair.english + ": " + pair.turkish + "]";
    EXPECT_TRUE(c.found == pairs) << c.line << " gave" << gave;
  }
}
