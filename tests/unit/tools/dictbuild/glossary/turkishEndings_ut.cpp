/*
 * Tests Turkish ending handling. countingForm maps an inflected word to a shorter word found in
 * the given corpus counts, and withoutCaseAfterPossessive strips a case ending that follows a
 * possessive ending.
 */
#include "glossary/turkishEndings.h"

#include <gtest/gtest.h>

namespace {

TEST(TurkishEndings, AnInflectedWordIsCountedAsTheShorterWordOfTheCorpus) {
  // These counts form the corpus in which shorter forms are looked up, and each inflected form
  // here has its base word counted as well.
  WordCounts counts = {{u8"dosya", 5},   {u8"dosyayı", 2}, {u8"dosyaları", 1}, {u8"direnç", 3},
                       {u8"direnci", 1}, {u8"pil", 2},     {u8"pilleri", 1},   {u8"ağ", 4},
                       {u8"ağı", 1}};
  EXPECT_EQ(u8"dosya", countingForm(u8"dosyayı", counts));
  EXPECT_EQ(u8"dosya", countingForm(u8"dosyaları", counts));
  EXPECT_EQ(u8"direnç", countingForm(u8"direnci", counts));  // ç softened before a vowel
  EXPECT_EQ(u8"pil", countingForm(u8"pilleri", counts));
  EXPECT_EQ(u8"ağ", countingForm(u8"ağı", counts));
  EXPECT_EQ(u8"dosya", countingForm(u8"dosya", counts));
  // With empty counts there is no shorter word to fall back to, so the word comes back unchanged.
  EXPECT_EQ(u8"dosyanın", countingForm(u8"dosyanın", WordCounts{}));  // no shorter word known
}

TEST(TurkishEndings, AWordOfItsOwnStays) {
  WordCounts counts = {{u8"yaz", 2},   {u8"yazı", 10}, {u8"yazıcı", 3}, {u8"met", 1},
                       {u8"metin", 8}, {u8"kaynak", 1}, {u8"kaynağı", 4}};
  EXPECT_EQ(u8"yazı", countingForm(u8"yazı", counts));      // more common than "yaz"
  EXPECT_EQ(u8"metin", countingForm(u8"metin", counts));    // no genitive of "met"
  EXPECT_EQ(u8"yazıcı", countingForm(u8"yazıcı", counts));  // "-cı" derives, no ending
  EXPECT_EQ(u8"kaynağı", countingForm(u8"kaynağı", counts));
}

// Each case pairs a word with its expected result. A word with no possessive before the case
// ending, or one made of the ending alone, comes back as it is.
TEST(TurkishEndings, ACaseEndingAfterAPossessiveGoesThePossessiveStays) {
  const struct {
    const char* word;
    const char* withoutCase;
  } cases[] = {
      {u8"aralığının", u8"aralığı"},       {u8"birimini", u8"birimi"},
      {u8"tarayıcısında", u8"tarayıcısı"}, {u8"sistemine", u8"sistemi"},
      {u8"kaynağından", u8"kaynağı"},      {u8"tarayıcısıyla", u8"tarayıcısı"},
      {u8"kaynağı", u8"kaynağı"},          // the possessive alone stays
      {u8"dağılımın", u8"dağılımın"},      // no possessive before the genitive
      {u8"dosya", u8"dosya"},              {u8"ini", u8"ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.withoutCase, withoutCaseAfterPossessive(c.word)) << c.word;
}

}  // namespace
