#include "glossary/glossary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dictbuildTestSupport.h"

namespace {

TEST(Glossary, ATermIsOneToThreeWordsOfLettersWithoutMarks) {
  const struct {
    const char* message;
    const char* term;  // nullptr: no term
  } cases[] = {
      {"~Resistor", "resistor"},         {"&File...", "file"},
      {"Hatch Pattern:", "hatch pattern"}, {"Snap to grid", "snap to grid"},
      {"USB", nullptr},  // capitals: a name (kept out by isDictionaryPair, not by the form)
      {"Wi-Fi", "wi-fi"},                {"-wire", nullptr},
      {"Insert a new row", nullptr},      {"%d items", nullptr},
      {"Save as?", nullptr},              {"zp", nullptr},
      {"Open  file", nullptr},            {"<b>Bold</b>", nullptr},
  };
  for (const auto& c : cases) {
    std::string term;
    bool taken = termFromMessage(c.message, term);
    if (std::string(c.message) == "USB") {
      EXPECT_TRUE(taken);
      EXPECT_EQ("USB", term);  // an abbreviation keeps its capitals
      continue;
    }
    EXPECT_EQ(c.term != nullptr, taken) << c.message;
    if (c.term && taken) {
      EXPECT_EQ(c.term, term) << c.message;
    }
  }
}

TEST(Glossary, ATranslationLosesItsMarksAndIsLowerCasedByTurkishRules) {
  const struct {
    const char* message;
    const char* translation;
  } cases[] = {
      {u8"~Dosya", u8"dosya"},
      {u8"Dosya (&F)", u8"dosya"},
      {u8"IŞIK", u8"IŞIK"},  // capitals of two letters or more: an abbreviation
      {u8"Işık Şiddeti:", u8"ışık şiddeti"},
      {u8"İz Genişliği...", u8"iz genişliği"},
      {u8"Kullanıcı'nın", u8"kullanıcı'nın"},
      {u8"Hesap tablosu", u8"hesap tablosu"},
  };
  for (const auto& c : cases) {
    std::string translation;
    ASSERT_TRUE(translationFromMessage(c.message, translation)) << c.message;
    EXPECT_EQ(c.translation, translation) << c.message;
  }
  std::string translation;
  for (const char* refused : {u8"Дом", u8"%1 katman", u8"bir iki üç dört beş", u8"a"}) {
    EXPECT_FALSE(translationFromMessage(refused, translation)) << refused;
  }
}

// Three sources' entries for a few terms: the selection keeps what enough entries agree on.
TEST(Glossary, KeepsTranslationsThatEnoughEntriesGive) {
  Glossary glossary;
  glossary.counts.resize(GLOSSARY_SOURCES.size());
  std::map<std::string, std::map<std::string, std::vector<int>>> pairs;
  addCatalogue(glossary, 0, {{"", "Resistor", "", {u8"Direnç"}}, {"", "Current", "", {u8"Akım"}}}, pairs);
  addCatalogue(glossary, 1,
               {{"", "File", "", {"Dosya"}}, {"", "~File", "", {"~Dosya"}}, {"", "File", "", {u8"Kütük"}},
                {"", "Format", "", {u8"Biçim"}}, {"", "Format", "", {u8"Biçim"}},
                {"", "Format", "", {"Format"}},  // left untranslated: no pair
                {"", "Computers", "", {"Bilgisayarlar"}},  // plurals: the singulars
                {"", "DXF Files", "", {u8"DXF Dosyaları"}},  // and a possessive: no pair
                {"", "AVERAGEA", "", {"ORTALAMAA"}},  // a function's name
                {"", "Insert Row", "", {u8"Satır ekle"}}},
               pairs);
  addCatalogue(glossary, 3, {{"", "Current", "", {u8"Geçerli"}}, {"", "File", "", {"Dosya"}},
                             {"", "Format", "", {u8"Biçim"}}},
               pairs);
  selectSenses(glossary, pairs);
  auto senses = [&](const char* term) {
    std::vector<std::string> texts;
    for (const GlossarySense& sense : glossary.terms[term]) texts.push_back(sense.turkish + " " + sense.field);
    return texts;
  };
  EXPECT_EQ(std::vector<std::string>{u8"direnç (elek.)"}, senses("resistor"));
  // Three entries of two sources against one of one: the lone one goes; agreed by two sources
  // of two fields, the label of the one with more entries.
  EXPECT_EQ(std::vector<std::string>{u8"dosya (bilg.)"}, senses("file"));
  EXPECT_EQ(std::vector<std::string>{u8"biçim (bilg.)"}, senses("format"));
  // One entry each: both stay, each with its source's label.
  EXPECT_EQ((std::vector<std::string>{u8"akım (elek.)", u8"geçerli (bilg.)"}), senses("current"));
  EXPECT_EQ(std::vector<std::string>{u8"bilgisayar (bilg.)"}, senses("computer"));
  for (const char* gone : {"computers", "dxf files", "AVERAGEA", "insert row"}) {
    EXPECT_EQ(0u, glossary.terms.count(gone)) << gone;
  }
  // LibreOffice's ten entries: seven give a pair (not the untranslated one, the possessive
  // plural, the name).
  EXPECT_EQ(10, glossary.counts[1].entries);
  EXPECT_EQ(7, glossary.counts[1].terms);
}

TEST(Glossary, APairCarriesTheFieldOfMostOfItsSources) {
  auto source = [](const char* package) {
    for (std::size_t i = 0; i < GLOSSARY_SOURCES.size(); ++i) {
      if (std::string(GLOSSARY_SOURCES[i].package) == package) return i;
    }
    ADD_FAILURE() << package;
    return std::size_t(0);
  };
  Glossary glossary;
  glossary.counts.resize(GLOSSARY_SOURCES.size());
  std::map<std::string, std::map<std::string, std::vector<int>>> pairs;
  // LibreOffice gives "resistor" most often, but two electrical programs give it too.
  addCatalogue(glossary, source("libreoffice-l10n-tr"),
               {{"", "Resistor", "", {u8"Direnç"}}, {"", "Resistor", "", {u8"Direnç"}}}, pairs);
  addCatalogue(glossary, source("kicad"), {{"", "Resistor", "", {u8"Direnç"}}}, pairs);
  addCatalogue(glossary, source("qelectrotech"), {{"", "Resistor", "", {u8"Direnç"}}}, pairs);
  // One source of each of two fields: the one with more entries.
  addCatalogue(glossary, source("kalzium-data"),
               {{"", "Solution", "", {u8"Çözelti"}}, {"", "Solution", "", {u8"Çözelti"}}}, pairs);
  addCatalogue(glossary, source("labplot-data"), {{"", "Solution", "", {u8"Çözelti"}}}, pairs);
  selectSenses(glossary, pairs);
  ASSERT_EQ(1u, glossary.terms["resistor"].size());
  EXPECT_EQ(u8"(elek.)", glossary.terms["resistor"][0].field);
  ASSERT_EQ(1u, glossary.terms["solution"].size());
  EXPECT_EQ(u8"(kim.)", glossary.terms["solution"][0].field);
}

TEST(Glossary, CommandsVerbsBecomeInfinitivesNounsStay) {
  WordStemmer turkish;
  std::string failure;
  if (!exists("/usr/share/hunspell/tr_TR.dic")) GTEST_SKIP() << "hunspell-tr is not installed";
  ASSERT_TRUE(loadWordStemmer("/usr/share/hunspell/tr_TR.aff", "/usr/share/hunspell/tr_TR.dic", turkish, failure));
  const struct {
    const char* command;
    const char* dictionary;
  } cases[] = {
      {u8"güncelle", u8"güncellemek"}, {u8"yakala", u8"yakalamak"}, {u8"değiştir", u8"değiştirmek"},
      {u8"yay", u8"yay"},             // a noun too (yaylar): stays
      {u8"hızlandırma", u8"hızlandırma"},  // a verb's noun, never "hızlandırmamak"
      {u8"dosya", u8"dosya"},         {u8"hesap tablosu", u8"hesap tablosu"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.dictionary, asInfinitive(c.command, turkish)) << c.command;
  freeWordStemmer(turkish);
}

TEST(Glossary, AnAlignedPairEntersOnlyForATermTheCataloguesDoNotGive) {
  if (!exists("/usr/share/hunspell/tr_TR.dic")) GTEST_SKIP() << "hunspell-tr is not installed";
  WordStemmer turkish;
  std::string failure;
  if (!exists("/usr/share/hunspell/en_US.dic")) GTEST_SKIP() << "hunspell-en-us is not installed";
  WordStemmer english;
  ASSERT_TRUE(loadWordStemmer("/usr/share/hunspell/tr_TR.aff", "/usr/share/hunspell/tr_TR.dic", turkish, failure));
  ASSERT_TRUE(loadWordStemmer("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic", english, failure));
  Glossary glossary;
  glossary.counts.resize(GLOSSARY_SOURCES.size());
  std::map<std::string, std::map<std::string, std::vector<int>>> pairs;
  addCatalogue(glossary, 1, {{"", "File", "", {"Dosya"}}}, pairs);
  std::vector<TermPair> candidates(6);
  candidates[0] = {"file", u8"kütük", 6, {0, 6}, 0.9, 0.9};  // the catalogues give "file"
  // Most sentences from LibreOffice, most sources electrical: LibreOffice's label.
  candidates[1] = {"resistor", u8"direnç", 6, {1, 4, 0, 0, 0, 0, 0, 0, 1}, 0.8, 0.9};
  candidates[2] = {"layer", "katman", 2, {2}, 1.0, 1.0};    // too few sentences
  candidates[3] = {"battery", "pil", 5, {5}, 0.3, 0.9};     // "battery" mostly something else
  candidates[4] = {"accepts", "kabul eder", 5, {5}, 0.9, 0.9};  // a message's verb
  candidates[5] = {"imilarity", "ik", 5, {5}, 0.9, 0.9};        // a placeholder's leftovers
  std::set<std::string> aligned;
  addAlignedTerms(candidates, turkish, english, pairs, aligned);
  selectSenses(glossary, pairs, aligned);
  EXPECT_EQ(std::set<std::string>{"resistor"}, aligned);
  ASSERT_EQ(1u, glossary.terms["file"].size());
  EXPECT_EQ("dosya", glossary.terms["file"][0].turkish);
  ASSERT_EQ(1u, glossary.terms["resistor"].size());
  EXPECT_EQ(u8"direnç", glossary.terms["resistor"][0].turkish);
  EXPECT_EQ(u8"(bilg.)", glossary.terms["resistor"][0].field);
  EXPECT_EQ(0u, glossary.terms.count("layer"));
  EXPECT_EQ(0u, glossary.terms.count("battery"));
  EXPECT_EQ(0u, glossary.terms.count("accepts"));
  EXPECT_EQ(0u, glossary.terms.count("imilarity"));
  freeWordStemmer(english);
  freeWordStemmer(turkish);
}

}  // namespace
