#include "glossary/dictionaryForm.h"

#include <gtest/gtest.h>

#include "dictbuildTestSupport.h"

namespace {

TEST(DictionaryForm, TheAlignersTurkishAsTheDictionaryWritesIt) {
  if (!exists("/usr/share/hunspell/tr_TR.dic")) GTEST_SKIP() << "hunspell-tr is not installed";
  WordStemmer turkish;
  std::string failure;
  ASSERT_TRUE(loadWordStemmer("/usr/share/hunspell/tr_TR.aff", "/usr/share/hunspell/tr_TR.dic", turkish, failure));
  // The words of the corpus, for the stems to be found in.
  WordCounts corpus = {{u8"eksen", 3},      {u8"ivme", 2},       {u8"hız", 9},         {u8"çap", 1},
                       {u8"yarıçap", 2},    {u8"fonksiyon", 7},  {u8"logaritma", 2},   {u8"yaz", 4},
                       {u8"met", 1},        {u8"kaynak", 5},     {u8"say", 2},     {u8"dağılım", 3},     {u8"aralığı", 2},
                       {u8"birimi", 4},     {u8"tarayıcısı", 2}, {u8"optimizasyon", 2}, {u8"optimizasyonu", 1}};
  const struct {
    const char* found;
    const char* dictionary;
  } cases[] = {
      {u8"ekseni", u8"eksen"},
      {u8"ivmesi", u8"ivme"},
      {u8"hızı", u8"hız"},
      {u8"çapı", u8"çap"},
      {u8"yarıçapı", u8"yarıçap"},
      {u8"fonksiyonu", u8"fonksiyon"},
      {u8"logaritması", u8"logaritma"},
      {u8"yazıcı", u8"yazıcı"},          // a word of its own, no form of "yaz"
      {u8"metin", u8"metin"},            // nor of "met"
      {u8"yazı", u8"yazı"},              // a root of its own besides a form of "yaz"
      {u8"sayı", u8"sayı"},
      {u8"dosyası", u8"dosyası"},        // the corpus lacks "dosya"
      {u8"optimizasyonu", u8"optimizasyon"},  // Hunspell lacks it: the corpus's counts say
      {u8"normal dağılımın", u8"normal dağılım"},
      {u8"güven aralığının", u8"güven aralığı"},
      {u8"ölçü birimini", u8"ölçü birimi"},
      {u8"web tarayıcısında", u8"web tarayıcısı"},
      {u8"güç kaynağı", u8"güç kaynağı"},  // a compound's possessive stays
  };
  for (const auto& c : cases) EXPECT_EQ(c.dictionary, dictionaryForm(c.found, turkish, corpus)) << c.found;
  freeWordStemmer(turkish);
}

}  // namespace
