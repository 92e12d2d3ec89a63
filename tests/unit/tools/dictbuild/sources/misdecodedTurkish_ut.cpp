// Turkish letters of FreeDict's English-Turkish source that went through the wrong code page.
#include <gtest/gtest.h>

#include <string>

#include "sources/misdecodedTurkish.h"

TEST(MisdecodedTurkish, PutsEachOfTheSixLettersBackAndLeavesTheRest) {
  struct Case {
    std::string text;
    std::string repaired;
    bool changed;
  };
  const Case cases[] = {
      {u8"jail, (ýng.) gaol", u8"jail, (ıng.) gaol", true},
      {u8"fiance, (eril), fiancee (diþil)", u8"fiance, (eril), fiancee (dişil)", true},
      {u8"bel-esprit, (çoð.)", u8"bel-esprit, (çoğ.)", true},
      {u8"ÝSTANBUL ÞÐ", u8"İSTANBUL ŞĞ", true},
      {u8"çöü ÇÖÜ âî é à", u8"çöü ÇÖÜ âî é à", false},  // Latin-1 letters Turkish shares stay
      {u8"ağaç ışık", u8"ağaç ışık", false},
      {"", "", false},
      {"\xC3", "\xC3", false},  // a sequence cut short is left alone
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(c.changed, repairMisdecodedTurkish(text)) << c.text;
    EXPECT_EQ(c.repaired, text) << c.text;
  }
}
