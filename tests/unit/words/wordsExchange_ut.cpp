#include "words/wordsExchange.h"

#include <gtest/gtest.h>

#include <vector>

#include "words/wordsImport.h"
#include "wordStoreFixture.h"

TEST(WordsExchange, AFieldIsQuotedOnlyWhenItMustBe) {
  struct Case {
    const char* field;
    const char* written;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a, b", "\"a, b\""},
      {"say \"yes\"", "\"say \"\"yes\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"semi;colon\ttab", "semi;colon\ttab"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, csvField(c.field)) << c.field;
}

TEST(WordsExchange, TimesAreWrittenAsUtcMinutesAndReadBack) {
  struct Case {
    std::int64_t time;
    const char* text;
  };
  // Dates from the calendar, not from the code: the epoch, a leap day, the last minute of a
  // year, a day before the epoch, the 32-bit limit.
  const Case cases[] = {
      {0, "1970-01-01 00:00"},          {951782400, "2000-02-29 00:00"},
      {1798761540, "2026-12-31 23:59"}, {-86400, "1969-12-31 00:00"},
      {2147483640, "2038-01-19 03:14"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, isoMinute(c.time));
    std::int64_t back = -1;
    ASSERT_TRUE(parseIsoMinute(c.text, back)) << c.text;
    EXPECT_EQ(c.time - ((c.time % 60) + 60) % 60, back) << c.text;
  }
  const char* refused[] = {"2026-02-29 10:00", "2026-13-01 10:00", "2026-12-01 24:00",
                           "2026-12-01 10:60", "2026-12-01T10:00", "2026-12-01 10:00:00",
                           "2026-1-01 10:00",  "",                 "abcd-ef-gh ij:kl"};
  for (const char* text : refused) {
    std::int64_t time = 0;
    EXPECT_FALSE(parseIsoMinute(text, time)) << text;
  }
}

TEST(WordsExchange, TheCsvHasAByteOrderMarkAHeaderAndCrlfLines) {
  std::string csv =
      wordsCsv({makeRow(WORD_HISTORY, "çığ", WORD_TR2EN, "avalanche", 2, 0, 60),
                makeRow(WORD_FAVOURITE, "İŞÖÜ", WORD_EN2TR, "a, \"b\"", 0, 120, 120)});
  const std::string expected =
      std::string("\xEF\xBB\xBF") + "kind,headword,direction,translations,count,first,last\r\n" +
      u8"history,çığ,tr-en,avalanche,2,1970-01-01 00:00,1970-01-01 00:01\r\n" +
      u8"favourite,İŞÖÜ,en-tr,\"a, \"\"b\"\"\",,1970-01-01 00:02,\r\n";
  EXPECT_EQ(expected, csv);
}

// What is exported imports back to the same rows: every Turkish letter, commas, quotes and line
// ends inside fields.
TEST(WordsExchange, TheCsvImportsBackToTheSameRows) {
  const std::vector<WordRow> rows = {
      makeRow(WORD_HISTORY, "çğıİöşü ÇĞIÖŞÜ", WORD_TR2EN, "letters", 7, 1700000040,
              1800000000),
      makeRow(WORD_HISTORY, "book", WORD_EN2TR, "1. kitap\r\n2. defter, \"cilt\"", 1, 60, 60),
      makeRow(WORD_FAVOURITE, "ağaç", WORD_TR2EN, "tree\nwood", 0, 1234567860, 1234567860),
      makeRow(WORD_FAVOURITE, "\"quoted\"", WORD_EN2TR, "", 0, 0, 0),
  };
  WordsCsvImport imported;
  readWordsCsvText(wordsCsv(rows), imported);
  EXPECT_EQ(0u, imported.refusedCount);
  ASSERT_EQ(rows.size(), imported.rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(describeRow(rows[i]), describeRow(imported.rows[i]));
  }
}

TEST(WordsExchange, AnkiNotesFollowItsTextImportHeaders) {
  const std::vector<WordRow> rows = {
      makeRow(WORD_FAVOURITE, "şeker", WORD_TR2EN, "sugar\ncandy", 0, 0, 0),
      makeRow(WORD_HISTORY, "şeker", WORD_TR2EN, "sugar", 3, 0, 0),  // the same word: one note
      makeRow(WORD_HISTORY, "<b>", WORD_EN2TR, "a \"tag\"\tof & HTML\r\nend", 1, 0, 0),
      makeRow(WORD_HISTORY, "\"quote", WORD_EN2TR, "tırnak", 1, 0, 0),
  };
  const std::string expected = std::string(
                                   "#separator:Tab\n"
                                   "#html:true\n"
                                   "#notetype:Basic\n"
                                   "#columns:Front\tBack\n") +
                               u8"şeker\tsugar<br>candy\n" +
                               "&lt;b&gt;\ta &quot;tag&quot; of &amp; HTML<br>end\n" +
                               u8"&quot;quote\ttırnak\n";
  EXPECT_EQ(expected, ankiNotes(rows));
}
