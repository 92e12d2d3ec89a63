// Words FreeDict's conversion cut with a label.
#include <gtest/gtest.h>

#include "repair/cutWords.h"
#include "repairTestSupport.h"

TEST(CutWords, FindsTheLabelsTheTextUsesAsLabels) {
  std::set<std::string> labels;
  collectLabels(cp(u8"1. (huk.) dava, (çoğ.) ler\n2. (kıs.)a (T.) x (bot.),y"), labels);
  EXPECT_EQ((std::set<std::string>{"(huk.)", cp(u8"(çoğ.)"), "(bot.)"}), labels);
}

TEST(CutWords, RejoinsWhereTheJoinedWordIsAWordAndLeavesTheRest) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  std::set<std::string> labels;
  collectLabels(cp(u8"(çoğ.) (sig.) (huk.) (den.) (kıs.) (bak.) (T.) "), labels);
  const struct {
    const char* line;
    const char* repaired;
    int count;
  } cases[] = {
      {u8"3. birikmek, (çoğ.)almak, yığılmak.", u8"3. birikmek, çoğalmak, yığılmak.", 1},
      {u8"1. (sig.)orta poliçesi", u8"1. sigorta poliçesi", 1},
      {u8"kabilin(den.) olan", u8"kabilinden olan", 1},
      {u8"a (sig.)ht to see", u8"a sight to see", 1},
      {u8"(kıs.)a ve (huk.)uk", u8"kısa ve hukuk", 2},
      // A real label stands apart from its word.
      {u8"1. (huk.) dava", u8"1. (huk.) dava", 0},
      // An English word that looks cut, but joined is no word: "bakcome".
      {u8"(bak.)come", u8"(bak.)come", 0},
      // A label FreeDict does not use, and an initial, are no labels.
      {u8"(xyz.)orta (T.)N", u8"(xyz.)orta (T.)N", 0},
  };
  for (const auto& c : cases) {
    std::string line = cp(c.line);
    EXPECT_EQ(c.count, rejoinCutWords(line, labels, *lexicon)) << c.line;
    EXPECT_EQ(c.repaired, utf8(line)) << c.line;
  }
}
