#include "glossary/termPairFilters.h"

#include <gtest/gtest.h>

#include "dictbuildTestSupport.h"

namespace {

bool loadStemmer(const char* name, WordStemmer& stemmer) {
  std::string folder = "/usr/share/hunspell/", failure;
  return loadWordStemmer((folder + name + ".aff").c_str(), (folder + name + ".dic").c_str(), stemmer, failure);
}

TEST(TermPairFilters, EveryWordKnownToHunspell) {
  if (!exists("/usr/share/hunspell/tr_TR.dic") || !exists("/usr/share/hunspell/en_US.dic")) {
    GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  }
  WordStemmer english, turkish;
  ASSERT_TRUE(loadStemmer("en_US", english));
  ASSERT_TRUE(loadStemmer("tr_TR", turkish));
  // "english" and "ingilizce" are words with a capital ("English", "İngilizce", the Turkish
  // capital); "imilarity" is what a placeholder left of "similarity", "g ç" is "G/Ç" split by
  // its slash.
  for (const char* words : {"loss", "error bars", "english"}) {
    EXPECT_TRUE(hasOnlyKnownWords(words, english, false)) << words;
  }
  for (const char* words : {"imilarity", "starimage", ""}) {
    EXPECT_FALSE(hasOnlyKnownWords(words, english, false)) << words;
  }
  for (const char* words : {u8"hata çubukları", u8"ingilizce", u8"ırak"}) {
    EXPECT_TRUE(hasOnlyKnownWords(words, turkish, true)) << words;
  }
  for (const char* words : {"ik", u8"rşılaştır", u8"g ç"}) {
    EXPECT_FALSE(hasOnlyKnownWords(words, turkish, true)) << words;
  }
  freeWordStemmer(turkish);
  freeWordStemmer(english);
}

TEST(TermPairFilters, AFiniteVerbOrTheProgramsYourIsNoTerm) {
  if (!exists("/usr/share/hunspell/tr_TR.dic")) GTEST_SKIP() << "hunspell-tr is not installed";
  WordStemmer turkish;
  ASSERT_TRUE(loadStemmer("tr_TR", turkish));
  const struct {
    const char* turkish;
    bool finite;
    bool yours;
  } cases[] = {
      {u8"kullanır", true, false},        {u8"dışa aktarır", true, false},
      {u8"kabul eder", true, false},      // "et-" as "ed-" before the vowel
      {u8"yazdırır", true, false},        {u8"bildirdi", true, false},
      {u8"düşünüyorsanız", true, true},   // "if you think": "your"'s ending as the person's
      {"kaydeder", true, false},          // "kaydetmek" makes a verb of a noun: its aorist is a verb
      {u8"karşılık gelir", true, false},
      {u8"değer", false, false},          // a root of its own besides "değ-" with the aorist
      {"gelir", false, false},            // alone, "income"
      {"benzer", false, false},
      {"izler", false, false},            // the plural of "iz"
      {u8"posta kartı", false, false},    // a form of "kart", not the past of "karmak"
      {u8"kaydedilmemiş", false, false},  // a participle, an adjective's form
      {u8"karşılaştırmak", false, false}, {"dosya", false, false},
      {u8"işleviniz", false, true},       {u8"dosyanız", false, true},
      {"deniz", false, false},            // a word, no "de" with "your"
      {"hesap tablosu", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.finite, endsInFiniteTurkishVerb(c.turkish, turkish)) << c.turkish;
    EXPECT_EQ(c.yours, endsInYourEnding(c.turkish, turkish)) << c.turkish;
  }
  freeWordStemmer(turkish);
}

}  // namespace
