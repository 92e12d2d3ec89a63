// Turkish written without its letters' marks.
#include <gtest/gtest.h>

#include "repair/letterMarks.h"
#include "repairTestSupport.h"

TEST(LetterMarks, GivesTheOneSpellingTurkishKnows) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  const struct {
    const char* text;
    const char* marked;  // empty: stays
  } cases[] = {
      {u8"ruzgar", u8"rüzgar"},
      {u8"muhendis", u8"mühendis"},
      {u8"agaç", u8"ağaç"},
      {u8"gürultu", u8"gürültü"},
      {u8"saçma sey", u8"saçma şey"},
      {u8"sey", ""},  // alone, three letters are too few to tell
      {u8"çok suslü", u8"çok süslü"},
      {u8"açgözlu kimse", u8"açgözlü kimse"},
      // Both "acı" and "açı" are words: nothing is joined.
      {u8"aci", ""},
      // Known as it is (Hunspell takes "dokum" too); no marked spelling known; English.
      {u8"kitap", ""},
      {u8"dokum", ""},
      {u8"qxwz", ""},
      {u8"hard luck", ""},
  };
  std::string marked;
  for (const auto& c : cases) {
    bool changed = markedText(*lexicon, cp(c.text), marked);
    EXPECT_EQ(c.marked, changed ? utf8(marked) : std::string()) << c.text;
  }
}

TEST(LetterMarks, CorrectsASenseOnlyWhereTheCorrectionIsCertain) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  // The text writes "üzerinde", "şaklı" never, "saklı" often.
  WordCounts counts;
  countWords(cp(u8"üzerinde üzerinde uzerinde saklı saklı şey şey büyük büyük buyuk şive şive"), counts);
  const struct {
    const char* line;
    const char* corrected;
    int count;
  } cases[] = {
      {u8"1. masa uzerinde", u8"1. masa üzerinde", 1},
      {u8"2. (elek) kondensatör", u8"2. (elek) kondansatör", 1},
      {u8"çok buyuk ve uzerinde", u8"çok büyük ve üzerinde", 2},
      // Stay: Hunspell lacks "saklı", but the text writes it; three letters; a name and the
      // genus after it; a word cut at a hyphen; English.
      {u8"saklı tutmak", u8"saklı tutmak", 0},
      {u8"bir sey", u8"bir sey", 0},
      {u8"Tinca uzerinde", u8"Tinca uzerinde", 0},
      {u8"uzerin- de", u8"uzerin- de", 0},
      {u8"retrogres'sive  gerileyici", u8"retrogres'sive  gerileyici", 0},
      {u8"resistsnce", u8"resistsnce", 0},
  };
  for (const auto& c : cases) {
    std::string line = cp(c.line);
    EXPECT_EQ(c.count, correctSpellings(line, *lexicon, counts)) << c.line;
    EXPECT_EQ(c.corrected, utf8(line)) << c.line;
  }
}
