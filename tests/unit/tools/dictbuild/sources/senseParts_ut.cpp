/*
 * Tests splitSenseLine, which drops a leading sense number and splits a line at commas and
 * semicolons into trimmed translations, optionally keeping only the first sentence. Also tests
 * isShortTranslation, which accepts a code page 1254 translation only when it is a short plain
 * phrase.
 */
#include "sources/senseParts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "sources/headword.h"

namespace {

struct SplitCase {
  const char* line;
  bool firstSentenceOnly;
  std::vector<std::string> parts;
};

TEST(SenseParts, SplitsSenseLinesIntoTranslations) {
  // A number counts as a sense number only when a blank follows its period, so "1.5 kilo" stays
  // whole. Empty parts are dropped. With firstSentenceOnly, text after a sentence end or a colon
  // goes, while periods inside a label such as "(k.dili.)" stay.
  const SplitCase cases[] = {
      {"1. elma, elma ağacı", true, {"elma", "elma ağacı"}},
      {"12. bir; herhangi bir.", true, {"bir", "herhangi bir"}},
      {"3. (k.dili.) orgazma varmak.come about olmak, vaki olmak", true,
       {"(k.dili.) orgazma varmak"}},
      {"1. saat: It is one o'clock", true, {"saat"}},
      {"hour, o'clock, time.", false, {"hour", "o'clock", "time"}},
      {"U.S.A., America", false, {"U.S.A", "America"}},
      {"2. ,, ; ", false, {}},
      {"1.5 kilo", false, {"1.5 kilo"}},  // not a numbering: no blank after the period
  };
  for (const SplitCase& test : cases) {
    std::vector<std::string> parts;
    splitSenseLine(test.line, test.firstSentenceOnly, parts);
    EXPECT_EQ(test.parts, parts) << test.line;
  }
}

struct ShortCase {
  const char* utf8;
  bool isShort;
};

TEST(SenseParts, KeepsOnlyCleanShortTranslations) {
  // Up to three words of letters pass, with apostrophes or hyphens inside a word. Digits,
  // brackets, a leading hyphen, a trailing apostrophe, double blanks, one-letter words and other
  // signs fail.
  const ShortCase cases[] = {
      {u8"elma", true},
      {u8"elma ağacı", true},
      {u8"duvar saati kurmak", true},
      {u8"Ali'nin kitabı", true},
      {u8"ak-pak", true},
      {u8"Âşık", true},
      {u8"bir iki üç dört", false},  // four words
      {u8"3 kere", false},
      {u8"(kıs.) angstrom", false},
      {u8"saat (duvar)", false},
      {u8"-de", false},
      {u8"kitap'", false},
      {u8"acutely  zekâ ile", false},  // double blank before the Turkish words
      {u8"a", false},
      {u8"evet!", false},
      {u8"x × y", false},
  };
  for (const ShortCase& test : cases) {
    std::string cp1254;
    std::uint32_t character;
    // Each input is converted as a headword first, since isShortTranslation takes code page 1254
    // text.
    ASSERT_EQ(HEADWORD_OK,
              convertHeadword(test.utf8, std::strlen(test.utf8), cp1254, character))
        << test.utf8;
    EXPECT_EQ(test.isShort, isShortTranslation(cp1254)) << test.utf8;
  }
}

}  // namespace
