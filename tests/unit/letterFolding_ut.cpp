/*
 * Checks letter folding on code page literals. foldLetters turns each letter with marks into its
 * base letter and keeps its case. foldedLetter leaves every byte below 0x80 as it is. foldedKey
 * folds and drops case in one pass. appendFoldedKey writes a key after what its output string
 * already holds. Each table case prints its input text on failure, so the failing entry is named.
 */
#include "letterFolding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Code page 1254, as every literal.
struct Case {
  const char* text;
  const char* expected;
};

TEST(LetterFolding, FoldsEachLetterWithMarksToItsBaseLetterInItsCase) {
  const Case cases[] = {
      {"ç", "c"}, {"ğ", "g"}, {"ı", "i"}, {"ö", "o"}, {"ş", "s"}, {"ü", "u"},
      {"â", "a"}, {"î", "i"}, {"û", "u"}, {"Ç", "C"}, {"Ğ", "G"}, {"İ", "I"},
      {"Ö", "O"}, {"Ş", "S"}, {"Ü", "U"}, {"Â", "A"}, {"Î", "I"}, {"Û", "U"},
      // Every other letter with marks of the code page.
      {"ÀÁÃÄÅ", "AAAAA"}, {"àáãäå", "aaaaa"}, {"ÈÉÊË", "EEEE"}, {"èéêë", "eeee"},
      {"ÌÍÏ", "III"},     {"ìíï", "iii"},     {"Ñ", "N"},       {"ñ", "n"},
      {"ÒÓÔÕØ", "OOOOO"}, {"òóôõø", "ooooo"}, {"ÙÚ", "UU"},      {"ùú", "uu"},
      {"Š", "S"},         {"š", "s"},         {"Ÿ", "Y"},       {"ÿ", "y"},
      // Words.
      {"soğutucu", "sogutucu"}, {"Işık", "Isik"}, {"İŞÇİ", "ISCI"}, {"café", "cafe"},
      {"naïve", "naive"},       {"Ağaç", "Agac"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(c.expected), foldLetters(c.text)) << c.text;
  }
}

TEST(LetterFolding, LeavesEverythingElseAsItIs) {
  // Texts without marks, non-letters, and letters that are no letter with marks.
  const char* texts[] = {"sogutucu", "Isik", "a-b 1.2'c (x)", "×÷", "ÆæŒœß", "ƒ€™", ""};
  for (const char* text : texts) EXPECT_EQ(text, foldLetters(text)) << text;
  // Bytes 1 to 0x7F, every ASCII byte but the terminating zero, must each map to themselves
  // through foldedLetter.
  for (int byte = 1; byte < 0x80; ++byte) {
    EXPECT_EQ(byte, foldedLetter(static_cast<unsigned char>(byte))) << byte;
  }
}

// The key also drops case: I, İ, i and ı all end as plain i, and letters without a base letter,
// such as Æ and Œ, only lose their case.
TEST(LetterFolding, TheKeyIsFoldedWithoutLetterCase) {
  const Case cases[] = {
      {"ISIK", "isik"},         {"Işık", "isik"},     {"ışık", "isik"},       {"IŞIK", "isik"},
      {"İsik", "isik"},         {"Soğutucu", "sogutucu"}, {"Naïve Café", "naive cafe"},
      {"A-B 1.2", "a-b 1.2"},   {"ÆON", "æon"},       {"ŒUVRE", "œuvre"},    {"×÷€", "×÷€"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(c.expected), foldedKey(c.text)) << c.text;
  }
}

TEST(LetterFolding, AKeyIsAppendedAfterWhatIsThere) {
  std::string out = "x";
  std::string text = "ŞU";
  // The key of "ŞU" is "su", and it lands after the "x" already in out: the function appends
  // rather than replacing.
  appendFoldedKey(text.data(), text.size(), out);
  EXPECT_EQ("xsu", out);
}

}  // namespace
