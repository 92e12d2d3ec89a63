#include "glossary/letterCase.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterCase, TurkishPairsIWithDotlessIAndDottedIWithI) {
  // Code page 1254: İ DD, ı FD, Ş DE, ş FE, Ğ D0, ğ F0, Ü DC, ü FC, Ö D6, ö F6, Ç C7, ç E7.
  const struct {
    const char* text;
    const char* turkish;
    const char* english;
  } cases[] = {
      {"I", "\xFD", "i"},
      {"\xDD", "i", "i"},
      {"\xFD", "\xFD", "\xFD"},
      {"i", "i", "i"},
      {"I\xDEIK", "\xFD\xFE\xFDk", "i\xFEik"},       // IŞIK: ışık; English rules would say işik
      {"\xDDz", "iz", "iz"},                          // İz: iz, never i + a dot above
      {"\xDE\xD0\xDC\xD6\xC7", "\xFE\xF0\xFC\xF6\xE7", "\xFE\xF0\xFC\xF6\xE7"},  // ŞĞÜÖÇ
      {"D\xDDREN\xC7", "diren\xE7", "diren\xE7"},     // DİRENÇ
      {"MOTOR 2-B", "motor 2-b", "motor 2-b"},
      {"\xD7\xF7", "\xD7\xF7", "\xD7\xF7"},           // × and ÷ are no letters
  };
  for (const auto& c : cases) {
    std::string turkish = c.text, english = c.text;
    lowerTurkish(turkish);
    lowerEnglish(english);
    EXPECT_EQ(c.turkish, turkish) << c.text;
    EXPECT_EQ(c.english, english) << c.text;
  }
}

TEST(LetterCase, AnAbbreviationIsTwoCapitalsOrMoreAndNoSmallLetter) {
  EXPECT_TRUE(isCapitalAbbreviation("USB"));
  EXPECT_TRUE(isCapitalAbbreviation("PCB-2"));
  EXPECT_TRUE(isCapitalAbbreviation("\xDDT\xDC"));  // İTÜ
  EXPECT_FALSE(isCapitalAbbreviation("Usb"));
  EXPECT_FALSE(isCapitalAbbreviation("A"));
  EXPECT_FALSE(isCapitalAbbreviation("12"));
}

}  // namespace
