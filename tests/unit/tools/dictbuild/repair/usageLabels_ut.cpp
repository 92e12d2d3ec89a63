// FreeDict's usage labels "ing." and "ABD," as labels, and what may be a Turkish headword.
#include <gtest/gtest.h>

#include "repair/usageLabels.h"
#include "repairTestSupport.h"

TEST(UsageLabels, MakesTheBareLabelsLabels) {
  const struct {
    const char* line;
    const char* marked;
    int count;
  } cases[] = {
      {u8"6. ing. sınırlı görevleri olan hâkim.", u8"6. (İng.) sınırlı görevleri olan hâkim.", 1},
      {u8"4. ing., (argo) delikanlı", u8"4. (İng.) (argo) delikanlı", 1},
      {u8"1. ing, (argo) yamyam", u8"1. (İng.) (argo) yamyam", 1},
      {u8"3. (ing) akümülatör, akü", u8"3. (İng.) akümülatör, akü", 1},
      {u8"halfandhalf (ing.) karışım", u8"halfandhalf (İng.) karışım", 1},
      {u8"1. ABD, (k.dili) yarışı kaybeden at", u8"1. (ABD) (k.dili) yarışı kaybeden at", 1},
      {u8"seat ABD, (k.dili) endişeli olmak", u8"seat (ABD) (k.dili) endişeli olmak", 1},
      // Stay: the label already written as one, words that end in "ing", a suffix, the
      // country named in a sentence.
      {u8"(İng.) gaol", u8"(İng.) gaol", 0},
      {u8"sitting, -ing form, ing'", u8"sitting, -ing form, ing'", 0},
      {u8"ABD sinema sanayii", u8"ABD sinema sanayii", 0},
      {u8"1. su", u8"1. su", 0},  // a short word at the line's end
      // The English ending among a verb's forms, or cut off its word.
      {u8"1. (ed, ing veya led, ling) çakıl", u8"1. (ed, ing veya led, ling) çakıl", 0},
      {u8"dwelled, dwell ing.) oturmak", u8"dwelled, dwell ing.) oturmak", 0},
      {u8"laugh ing gull kara başlı martı", u8"laugh ing gull kara başlı martı", 0},
  };
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  for (const auto& c : cases) {
    std::string line = cp(c.line);
    EXPECT_EQ(c.count, markUsageLabels(line, lexicon)) << c.line;
    EXPECT_EQ(c.marked, utf8(line)) << c.line;
  }
}

TEST(UsageLabels, KeepsLabelsFragmentsAndEnglishFromTurkishHeadwords) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  const struct {
    const char* text;
    const char* english;
    const char* fault;  // nullptr: may be a headword
  } cases[] = {
      {"ing", "bailiff", "usage label"}, {"ABD", "alibi", "usage label"},
      {"gz", "gaze", "fragment"},      {"by", "p", "fragment"},
      {"the world", "world", "English word"}, {"copyright", "c", "English word"},
      // Turkish words of two letters, names written alike in both, Turkish words, a word the
      // translation takes over as it is.
      {"su", "water", nullptr},  {"ev", "house", nullptr}, {"Amsterdam", "amsterdam", nullptr},
      {u8"gürültü", "noise", nullptr}, {u8"elma ağacı", "apple tree", nullptr}, {"radar", "radar", nullptr},
      {"dolmen", "dolmen", nullptr},
  };
  for (const auto& c : cases) {
    const char* fault = turkishHeadwordFault(*lexicon, cp(c.text), c.english);
    EXPECT_EQ(std::string(c.fault ? c.fault : "-"), std::string(fault ? fault : "-")) << c.text;
  }
}
