#include "words/wordsImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "words/wordsExchange.h"
#include "wordStoreFixture.h"

namespace {

const std::string HEADER = "kind,headword,direction,translations,count,first,last\r\n";
const std::string GOOD_LINE = "history,book,en-tr,kitap,2,2026-12-13 10:00,2026-12-13 11:00\r\n";

// A file of UTF-16 (little-endian, with its mark) as Notepad saves "Unicode".
std::string utf16Of(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

}  // namespace

// Each line refused with its number and the reason; the good lines around it are still taken.
TEST(WordsImport, EachRefusedLineHasItsNumberAndCause) {
  struct Case {
    const char* name;
    std::string badLine;
    WordsRefusalCause cause;
  };
  const Case cases[] = {
      {"too few columns", "history,book,en-tr,kitap,2,2026-12-13 10:00\r\n", REFUSED_COLUMNS},
      {"too many columns", "history,book,en-tr,kitap,2,2026-12-13 10:00,2026-12-13 11:00,x\r\n",
       REFUSED_COLUMNS},
      // Plain literals are code page 1254: a line as a file saved in that code page has it.
      {"code page 1254", "favourite,ağaç,tr-en,tree,,2026-12-13 10:00,\r\n", REFUSED_NOT_UTF8},
      {"NUL byte", "history,bo" + std::string(1, '\0') +
                       "ok,en-tr,kitap,2,2026-12-13 10:00,2026-12-13 11:00\r\n",
       REFUSED_NOT_UTF8},
      {"Greek letter", u8"history,Ωmega,en-tr,x,2,2026-12-13 10:00,2026-12-13 11:00\r\n",
       REFUSED_NOT_CP1254},
      {"unknown direction", "history,book,en-de,Buch,2,2026-12-13 10:00,2026-12-13 11:00\r\n",
       REFUSED_DIRECTION},
      {"unknown kind", "recent,book,en-tr,kitap,2,2026-12-13 10:00,2026-12-13 11:00\r\n",
       REFUSED_KIND},
      {"empty headword", "history,,en-tr,kitap,2,2026-12-13 10:00,2026-12-13 11:00\r\n",
       REFUSED_EMPTY_HEADWORD},
      {"zero count", "history,book,en-tr,kitap,0,2026-12-13 10:00,2026-12-13 11:00\r\n",
       REFUSED_COUNT},
      {"bad date", "history,book,en-tr,kitap,2,13.12.2026 10:00,2026-12-13 11:00\r\n",
       REFUSED_DATE},
      {"quote inside a field", "history,bo\"ok,en-tr,kitap,2,2026-12-13 10:00,2026-12-13 11:00\r\n",
       REFUSED_QUOTES},
      {"10 MB line", "history,book,en-tr," + std::string(10 * 1024 * 1024, 'x') + "\r\n",
       REFUSED_TOO_LONG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WordsCsvImport result;
    readWordsCsvText(HEADER + GOOD_LINE + c.badLine + GOOD_LINE, result);
    EXPECT_EQ(2u, result.rows.size());
    ASSERT_EQ(1u, result.refusals.size());
    EXPECT_EQ(1u, result.refusedCount);
    EXPECT_EQ(3u, result.refusals[0].line);
    EXPECT_EQ(c.cause, result.refusals[0].cause);
    EXPECT_FALSE(result.refusals[0].reason.empty());
  }
}

TEST(WordsImport, AUtf16FileIsRefusedAsAWhole) {
  WordsCsvImport result;
  readWordsCsvText(utf16Of(HEADER + GOOD_LINE), result);
  EXPECT_TRUE(result.rows.empty());
  ASSERT_EQ(1u, result.refusals.size());
  EXPECT_EQ(REFUSED_UTF16, result.refusals[0].cause);
  EXPECT_EQ(1u, result.refusals[0].line);
}

// A record with line ends inside quotes spans lines: the numbers after it still name the line
// the user sees in an editor. A quote never closed is refused where its record starts.
TEST(WordsImport, LineNumbersCountTheLinesInsideQuotedFields) {
  std::string text =
      HEADER + "\r\n" +
      "favourite,book,en-tr,\"1. kitap\r\n2. defter\r\n3. cilt\",,2026-12-13 10:00,\r\n" +
      "history,book,xx-yy,kitap,2,2026-12-13 10:00,2026-12-13 11:00\r\n" + GOOD_LINE +
      "history,\"open,en-tr,kitap,2,2026-12-13 10:00,2026-12-13 11:00\r\n" + GOOD_LINE;
  WordsCsvImport result;
  readWordsCsvText(text, result);
  ASSERT_EQ(2u, result.rows.size());
  EXPECT_EQ("1. kitap\r\n2. defter\r\n3. cilt", result.rows[0].translations);
  ASSERT_EQ(2u, result.refusals.size());
  EXPECT_EQ(6u, result.refusals[0].line);
  EXPECT_EQ(REFUSED_DIRECTION, result.refusals[0].cause);
  EXPECT_EQ(8u, result.refusals[1].line);
  EXPECT_EQ(REFUSED_QUOTES, result.refusals[1].cause);
}

TEST(WordsImport, AFileWithoutHeaderOrLastLineEndIsRead) {
  WordsCsvImport result;
  readWordsCsvText("history,book,en-tr,kitap,2,2026-12-13 10:00,2026-12-13 11:00", result);
  ASSERT_EQ(1u, result.rows.size());
  EXPECT_EQ(0u, result.refusedCount);
  EXPECT_EQ(2, result.rows[0].count);
}

// A file is read a piece at a time: the rows are those of the whole text, however the records
// fall across the pieces.
TEST(WordsImport, AFileReadInPiecesGivesTheRowsOfTheWholeText) {
  std::vector<WordRow> rows;
  for (int i = 0; i < 3000; ++i) {
    WordRow row;
    row.kind = i % 5 == 0 ? WORD_FAVOURITE : WORD_HISTORY;
    row.headword = "sözcük " + std::to_string(i);
    row.direction = i % 2;
    row.translations = "çeviri, \"" + std::to_string(i) + "\"\nikinci satır";
    row.count = row.kind == WORD_HISTORY ? i + 1 : 0;
    row.firstTime = i * 60;
    row.lastTime = row.kind == WORD_HISTORY ? i * 120 : row.firstTime;
    rows.push_back(row);
  }
  std::string text = wordsCsv(rows);
  text += "history,bad\r\n";
  std::string path = freshStorePath("words_import_pieces");
  writeBytes(path, text);
  WordsCsvImport fromFile, fromText;
  std::string error;
  ASSERT_TRUE(readWordsCsvFile(path, fromFile, error)) << error;
  readWordsCsvText(text, fromText);
  ASSERT_EQ(rows.size(), fromFile.rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(describeRow(rows[i]), describeRow(fromFile.rows[i]));
  }
  ASSERT_EQ(1u, fromFile.refusals.size());
  EXPECT_EQ(fromText.refusals[0].line, fromFile.refusals[0].line);
  EXPECT_EQ(2u + 2 * rows.size(), fromFile.refusals[0].line);
}

TEST(WordsImport, AMissingFileIsAnError) {
  WordsCsvImport result;
  std::string error;
  EXPECT_FALSE(readWordsCsvFile(freshStorePath("words_no_such_file"), result, error));
  EXPECT_FALSE(error.empty());
}

// Rows twice in a file, or already in the store, are counted as skipped.
TEST(WordsImport, DuplicatesAreSkippedByTheStore) {
  WordsCsvImport result;
  readWordsCsvText(HEADER + GOOD_LINE + GOOD_LINE +
                       "favourite,book,en-tr,kitap,,2026-12-13 10:00,\r\n",
                   result);
  ASSERT_EQ(3u, result.rows.size());
  std::string path = freshStorePath("words_import_duplicates");
  WordStore store;
  openTestStore(path, store);
  WordImportCounts counts;
  ASSERT_TRUE(addImportedWords(store, result.rows, counts)) << store.error;
  EXPECT_EQ(2, counts.taken);
  EXPECT_EQ(1, counts.skipped);
  closeWordStore(store);
}

// A file into the store: its refused lines reported, its rows taken but for those already there.
TEST(WordsImport, AFileGoesIntoTheStoreWithItsReport) {
  std::string csvPath = freshStorePath("words_import_file_csv");
  writeBytes(csvPath, HEADER + GOOD_LINE + "history,book,de-en,Buch,1,2026-12-13 10:00,x\r\n" +
                          GOOD_LINE + "favourite,book,en-tr,kitap,,2026-12-13 10:00,\r\n");
  std::string path = freshStorePath("words_import_file");
  WordStore store;
  openTestStore(path, store);
  ASSERT_TRUE(recordLookup(store, "book", WORD_EN2TR, "kitap", 5));
  WordsImportReport report;
  std::string error;
  ASSERT_TRUE(importWordsCsvFile(store, csvPath, report, error)) << error;
  EXPECT_EQ(1, report.added.taken);
  EXPECT_EQ(2, report.added.skipped);
  ASSERT_EQ(1u, report.read.refusals.size());
  EXPECT_EQ("satır 3: " + report.read.refusals[0].reason, refusalText(report.read.refusals[0]));
  closeWordStore(store);
}
