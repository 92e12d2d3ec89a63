// English headwords of FreeDict holding several spellings.
#include <gtest/gtest.h>

#include "repair/headwordVariants.h"
#include "repairTestSupport.h"

// Each case splits one FreeDict English headword. A suffix fragment such as "- ical" or "-sation"
// rebuilds the end of the first spelling. An "ing", "(ing)" or "(dişil.)" marker before a spelling
// is dropped, and "aden, gulf of" is reordered into "gulf of aden".
TEST(HeadwordVariants, EachSpellingBecomesAHeadword) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  const struct {
    const char* headword;
    std::vector<std::string> variants;
  } cases[] = {
      {"brusque, brusk", {"brusque", "brusk"}},
      {"acclimate,acclimatize", {"acclimate", "acclimatize"}},
      {"vigor ,ing. vigour", {"vigor", "vigour"}},
      {"baritone, ing barytone", {"baritone", "barytone"}},
      {"phlegmatic ,- ical", {"phlegmatic", "phlegmatical"}},
      {u8"spirituel, (dişil.) -elle", {"spirituel", "spirituelle"}},
      {u8"bel-esprit, (çoğ.)beaux-esprits", {"bel-esprit", "beaux-esprits"}},
      {"actuar,y", {"actuary"}},
      {"aden, gulf of", {"gulf of aden"}},
      {"azov, sea  of", {"sea of azov"}},
      {"atrabilious,", {"atrabilious"}},
      {"belleten, bulten;", {"belleten", "bulten"}},
      {"b, b", {"b"}},
      {"belabor, ingbelabour", {"belabor", "belabour"}},
      {"civilization, (ing) -sation", {"civilization", "civilisation"}},
      {"physiologic ,ical", {"physiologic", "physiological"}},
      {"selfcentered , (ing) centred", {"selfcentered", "selfcentred"}},
      {"scimitar ,-iter, -etar", {"scimitar", "scimiter", "scimetar"}},
      {"rit., ritard.", {"rit.", "ritard."}},
      // A few letters that make no word with the first spelling are left out.
      {"dietitian,cian", {"dietitian"}},
      // No comma: the headword as it is.
      {"apple", {"apple"}},
      {"a la carte", {"a la carte"}},
  };
  // One vector serves every case, so the expectations require each call to replace what it holds.
  // Results are converted back from code page 1254 with utf8 before they are compared.
  std::vector<std::string> variants;
  for (const auto& c : cases) {
    headwordVariants(cp(c.headword), *lexicon, variants);
    for (std::string& variant : variants) variant = utf8(variant);
    EXPECT_EQ(c.variants, variants) << c.headword;
  }
}
