/*
 * Tests the word splitters used on catalogue text. englishWords and turkishWords drop
 * placeholders, markup, accelerator marks, digits, addresses and punctuation, and lower-case what
 * is left. Turkish text is lower-cased by Turkish rules, and the splitters refuse a letter that
 * code page 1254 lacks. The same vector is reused, so each call must replace its earlier contents.
 */
#include "glossary/sentenceWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(SentenceWords, PlaceholdersAcceleratorsDigitsAndPunctuationGo) {
  Words words;
  // "3D" and "100" go with their digits, and "%s", "{0}" and "%1" go as placeholders.
  ASSERT_TRUE(englishWords("&Open %s with {0} <b>now</b>: 3D view of %1 files, 100 %", words));
  EXPECT_EQ((Words{"open", "with", "now", "view", "of", "files"}), words);
  ASSERT_TRUE(englishWords("%PRODUCTNAME could not save $(ARG1) &amp; ~quit", words));
  EXPECT_EQ((Words{"could", "not", "save", "quit"}), words);
  ASSERT_TRUE(englishWords("XML files (*.xml) from www.kicad.org, e.g. this.", words));
  EXPECT_EQ((Words{"xml", "files", "from", "this"}), words);
  ASSERT_TRUE(englishWords("The file's name, Wi-Fi and don't", words));
  EXPECT_EQ((Words{"the", "file", "name", "wi-fi", "and", "don't"}), words);
}

TEST(SentenceWords, TurkishIsLowerCasedByItsRulesAndKeepsANameBeforeItsApostrophe) {
  Words words;
  ASSERT_TRUE(turkishWords(u8"IŞIK İzi KiCad'in %d dosyası", words));
  EXPECT_EQ((Words{u8"ışık", u8"izi", u8"kicad", u8"dosyası"}), words);
  ASSERT_TRUE(englishWords(u8"LIGHT İtem", words));
  EXPECT_EQ((Words{u8"light", u8"item"}), words);
}

TEST(SentenceWords, ALetterCodePage1254LacksRefusesTheText) {
  Words words;
  const char* cyrillic = u8"Дом";
  EXPECT_FALSE(turkishWords(cyrillic, words));
  // Two bytes with no valid UTF-8 reading are refused as well.
  EXPECT_FALSE(englishWords("\xff\xfe", words));
}

}  // namespace
