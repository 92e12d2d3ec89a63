/*
 * Runs the tool's synthetic command and checks the database it writes. Both tables must hold the
 * requested number of rows and pass checkDictionary with no unmatched translations. Texts and
 * headwords must have a realistic shape and mix, and the content must depend only on the seed.
 */
#include "sources/synthetic.h"

#include <gtest/gtest.h>

#include "dictbuildTestSupport.h"
#include "store/dbCheck.h"

namespace {

// The share thresholds below follow from this value: more than 1000 rows with paragraphs, more
// than 1500 Turkish headwords with the listed letters, and between 150 and 1000 multi-word
// headwords.
const long COUNT = 3000;

TEST(Synthetic, BuildsRealisticTablesThatPassTheCheck) {
  TempFolder folder;
  std::string db = folder.file("dict.db");
  ToolRun run = runTool({"synthetic", std::to_string(COUNT), db});
  ASSERT_EQ(0, run.exitCode) << run.err;
  CheckResult result;
  std::string error;
  ASSERT_TRUE(checkDictionary(db, result, error)) << error;
  EXPECT_TRUE(checkPassed(result)) << (result.problems.empty() ? "" : result.problems[0]);
  EXPECT_EQ(COUNT, result.en2tr.rows);
  EXPECT_EQ(COUNT, result.tr2en.rows);
  EXPECT_EQ(0, result.unmatchedTranslations);

  // Counts rows with a paragraph break, headwords with a blank or hyphen, and Turkish headwords
  // containing one of the listed bytes. Each count is compared to a share of COUNT at the end.
  long paragraphs = 0, severalWords = 0, turkishLetters = 0;
  for (const StoredRow& row : readRows(db, "en2tr")) {
    EXPECT_GE(row.text.size(), 30u);
    EXPECT_LE(row.text.size(), 400u);
    if (row.text.find("\\par ") != std::string::npos) ++paragraphs;
    if (row.name.find_first_of(" -") != std::string::npos) ++severalWords;
    // Every word of a headword has 2 to 20 letters.
    std::size_t word = 0;
    // The appended blank ends the last word like the others. For example, "ab-cde" gives word
    // lengths 2 and 3.
    for (char c : row.name + " ") {
      if (c == ' ' || c == '-') {
        EXPECT_GE(word, 2u) << row.name;
        EXPECT_LE(word, 20u) << row.name;
        word = 0;
      } else {
        ++word;
      }
    }
  }
  for (const StoredRow& row : readRows(db, "tr2en")) {
    if (row.name.find_first_of("\xE7\xF0\xFD\xF6\xFE\xFC\xC7\xD6\xDC\xDE\xDD") != std::string::npos) {
      ++turkishLetters;
    }
  }
  EXPECT_GT(paragraphs, COUNT / 3);
  EXPECT_GT(severalWords, COUNT / 20);
  EXPECT_LT(severalWords, COUNT / 3);
  EXPECT_GT(turkishLetters, COUNT / 2);
}

TEST(Synthetic, TheSeedDecidesTheContent) {
  TempFolder folder;
  ASSERT_EQ(0, runTool({"synthetic", "500", folder.file("a.db")}).exitCode);
  // The run without a seed must match the run with the seed given for b.db in names and stored
  // texts, so that seed is the default. Seed 7 must give different content, with fewer than 10 of
  // 500 headwords in the same place.
  ASSERT_EQ(0, runTool({"synthetic", "500", folder.file("b.db"), "--seed", "20060101"}).exitCode);
  ASSERT_EQ(0, runTool({"synthetic", "500", folder.file("c.db"), "--seed", "7"}).exitCode);
  for (const char* table : {"en2tr", "tr2en"}) {
    std::vector<StoredRow> a = readRows(folder.file("a.db"), table);
    std::vector<StoredRow> b = readRows(folder.file("b.db"), table);
    std::vector<StoredRow> c = readRows(folder.file("c.db"), table);
    ASSERT_EQ(a.size(), b.size());
    long sameAsOther = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].name, b[i].name);
      EXPECT_EQ(a[i].desc, b[i].desc);
      if (a[i].name == c[i].name) ++sameAsOther;
    }
    EXPECT_LT(sameAsOther, 10) << table;
  }
}

}  // namespace
