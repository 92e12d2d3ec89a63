#include "words/wordListing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "words/wordSummary.h"
#include "wordStoreFixture.h"

namespace {

WordRow row(const char* headword, const char* translations, std::int64_t last = 0,
            std::int64_t count = 1, int direction = WORD_EN2TR) {
  return makeRow(WORD_HISTORY, headword, direction, translations, count, last, last);
}

std::vector<std::string> headwords(const std::vector<WordRow>& rows) {
  std::vector<std::string> names;
  for (const WordRow& r : rows) names.push_back(r.headword);
  return names;
}

}  // namespace

TEST(WordListing, FirstTranslationDropsTheSenseNumberAndStopsAtItsEnd) {
  const struct {
    const char* translations;
    const char* first;
  } cases[] = {
      {"1. (elek.) transistor. 2. transistorlu radyo.", "(elek.) transistor"},
      {"pencil, pen, crayon", "pencil"},
      {"kurşun kalem; kalem", "kurşun kalem"},
      {"(mak.) dişli, çark", "(mak.) dişli"},
      {"12. yüzey", "yüzey"},
      {"1. 1. devretmek, dolaşmak; 2. turne", "devretmek"},  // a homograph's number first
      {"3.5 inç disket", "3.5 inç disket"},  // a decimal is no sense number
      {"", ""},
      {"1. ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.first, firstTranslation(c.translations)) << c.translations;
}

TEST(WordListing, FilterIgnoresLetterCaseAndMarksInHeadwordsAndTranslations) {
  WordRow cooler = row("soğutucu", "cooler, radiator", 0, 1, WORD_TR2EN);
  const struct {
    const char* filter;
    bool matches;
  } cases[] = {{"", true},      {"sogut", true}, {"SOĞUT", true}, {"ucu", true},
               {"radiat", true}, {"RADİ", true},  {"ısıtıcı", false}, {"coolers", false}};
  for (const auto& c : cases) EXPECT_EQ(c.matches, wordMatchesFilter(cooler, c.filter)) << c.filter;
}

TEST(WordListing, ColumnsSortTheirWayWithTiesByHeadword) {
  std::vector<WordRow> rows = {row("Zener", "z", 30, 2), row("çark", "gear", 10, 5, WORD_TR2EN),
                               row("cam", "glass", 20, 2, WORD_TR2EN), row("anode", "anot", 20, 9)};
  const struct {
    WordColumn column;
    bool descending;
    std::vector<std::string> order;
  } cases[] = {
      {WORD_COLUMN_HEADWORD, false, {"anode", "cam", "çark", "Zener"}},
      {WORD_COLUMN_HEADWORD, true, {"Zener", "çark", "cam", "anode"}},
      {WORD_COLUMN_DATE, true, {"Zener", "cam", "anode", "çark"}},  // 20 and 20: by headword, turned
      {WORD_COLUMN_COUNT, false, {"cam", "Zener", "çark", "anode"}},
      {WORD_COLUMN_DIRECTION, false, {"anode", "Zener", "cam", "çark"}},
      {WORD_COLUMN_TRANSLATION, false, {"anode", "çark", "cam", "Zener"}},
  };
  for (const auto& c : cases) {
    std::vector<WordRow> sorted = rows;
    sortWordRows(sorted, c.column, c.descending);
    EXPECT_EQ(c.order, headwords(sorted)) << c.column << (c.descending ? " descending" : "");
  }
}

TEST(WordSummary, AnEntryIsItsTextWithoutHeadwordAndPronunciation) {
  const struct {
    const char* display;
    const char* headword;
    const char* summary;
  } cases[] = {
      {"\r\ntransistor\r\n\r\n/tran'zista/\r\n1. (elek.) transistor.\r\n2. transistorlu radyo.",
       "transistor", "1. (elek.) transistor. 2. transistorlu radyo."},
      {"pen\r\n1. kalem\r\n   2.  mürekkepli   kalem", "pen", "1. kalem; 2. mürekkepli kalem"},
      // A group of homographs: their numbers on lines of their own go.
      {"circuit\n1\n1. devretmek\n2.\n1. daire", "circuit", "1. devretmek; 1. daire"},
      // The headword line goes once; the same word later in the text stays.
      {"gear\ngear\n", "gear", "gear"},
      {"", "x", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.summary, entrySummary(c.display, c.headword)) << c.display;
}

TEST(WordSummary, TranslationsJoinAndALongSummaryIsCutAtAWord) {
  EXPECT_EQ("pen, pencil", joinedTranslations({" pen ", "", "pencil"}));
  std::string words;
  for (int i = 0; i < 200; ++i) words += "kelime ";
  std::string cut = entrySummary(words, "x");
  EXPECT_LE(cut.size(), WORD_SUMMARY_LIMIT + 1);
  EXPECT_EQ('\x85', cut.back());  // "…"
  EXPECT_EQ("kelime", cut.substr(cut.size() - 7, 6));  // whole words only
}
