// The tsv command and export: import, export, import again gives the same bytes.
#include <gtest/gtest.h>

#include "dictbuildTestSupport.h"
#include "rtf/entrySplit.h"

namespace {

const char ENGLISH[] =
    u8"\xEF\xBB\xBF"  // a byte order mark, as Notepad writes it
    u8"apple\t/ˈapəl/\\n1. elma\\n2. elma ağacı\n"
    u8"o'clock\tsaat: 5 o'clock \\\\ {beş} \\tab\\t end\r\n"
    u8"\n"
    u8"emoji\t😀 and 𝄞, €, “quotes”\n"
    u8"literal\tc:\\dir\\sub is \\\\n not a break\n"
    u8"Turkey\tTürkiye\n"
    u8"façade\tcephe\n"
    u8"schwa ə\tskipped: no byte for ə\n"
    u8"empty text\t\n";

const char TURKISH[] =
    u8"elma\tapple\n"
    u8"saat\to'clock\n"
    u8"Ali'nin\tTURKEY\n"
    u8"ılık\tlukewarm\n"
    u8"İstanbul\tTurkey\n";

class TsvRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(folder.file("en.tsv"), ENGLISH);
    writeFile(folder.file("tr.tsv"), TURKISH);
    run = runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), db});
    ASSERT_EQ(0, run.exitCode) << run.err;
  }

  TempFolder folder;
  std::string db = folder.file("dict.db");
  ToolRun run;
};

TEST_F(TsvRoundTrip, ConvertsTheTextsToRtf) {
  std::vector<StoredRow> rows = readRows(db, "en2tr");
  ASSERT_EQ(7u, rows.size());
  EXPECT_EQ("apple", rows[0].name);
  EXPECT_EQ("/\\u712?ap\\u601?l/\\par 1. elma\\par 2. elma a\xF0" "ac\xFD", rows[0].text);
  EXPECT_EQ("emoji", rows[1].name);
  EXPECT_EQ("\\u-10179?\\u-8704? and \\u-10188?\\u-8930?, \x80, \x93quotes\x94", rows[1].text);
  EXPECT_EQ("empty text", rows[2].name);
  EXPECT_EQ("", rows[2].text);
  EXPECT_EQ(std::string(1, '\0'), rows[2].desc);
  EXPECT_EQ("fa\xE7" "ade", rows[3].name);
  EXPECT_EQ("literal", rows[4].name);
  EXPECT_EQ("c:\\\\dir\\\\sub is \\\\n not a break", rows[4].text);
  EXPECT_EQ("o'clock", rows[5].name);
  EXPECT_EQ("saat: 5 o'clock \\\\ \\{be\xFE\\} \\tab ab\\tab  end", rows[5].text);
  EXPECT_EQ("Turkey", rows[6].name);
  // (Texts outside code page 1254 stay out of the test macros, which quote their arguments.)
  std::string skipped = folder.file("en.tsv") + u8":8: headword \"schwa ə\" skipped";
  EXPECT_NE(std::string::npos, run.out.find(skipped)) << run.out;
}

TEST_F(TsvRoundTrip, KeepsTurkishTextsAndReportsTheUnmatchedOne) {
  std::vector<StoredRow> rows = readRows(db, "tr2en");
  ASSERT_EQ(5u, rows.size());
  // A before E before I (dotless pairs) before İ (dotted) before S under TR_NoCase.
  EXPECT_EQ("Ali'nin", rows[0].name);
  EXPECT_EQ("TURKEY", rows[0].text);  // kept as written: EN_NoCase finds Turkey
  EXPECT_EQ("elma", rows[1].name);
  EXPECT_EQ("\xFDl\xFDk", rows[2].name);
  EXPECT_EQ("\xDDstanbul", rows[3].name);
  EXPECT_EQ("saat", rows[4].name);
  EXPECT_NE(std::string::npos,
            run.out.find(folder.file("tr.tsv") + ":4: \"lukewarm\" is no en2tr headword"))
      << run.out;
  ToolRun check = runTool({"check", db});
  EXPECT_EQ(0, check.exitCode) << check.err;
  EXPECT_NE(std::string::npos, check.out.find("warning: 1 tr2en entry texts are no en2tr headword"))
      << check.out;
}

TEST_F(TsvRoundTrip, ExportThenImportGivesTheSameBytes) {
  ToolRun exported = runTool({"export", db, folder.file("out")});
  ASSERT_EQ(0, exported.exitCode) << exported.err;
  std::string again = folder.file("again.db");
  ToolRun rebuilt = runTool(
      {"tsv", folder.file("out/en2tr.tsv"), folder.file("out/tr2en.tsv"), again});
  ASSERT_EQ(0, rebuilt.exitCode) << rebuilt.err;
  for (const char* table : {"en2tr", "tr2en"}) {
    std::vector<StoredRow> first = readRows(db, table);
    std::vector<StoredRow> second = readRows(again, table);
    ASSERT_EQ(first.size(), second.size()) << table;
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(first[i].name, second[i].name) << table << " " << i;
      EXPECT_EQ(first[i].desc, second[i].desc) << table << " " << i;
    }
  }
  // The export is canonical: exporting the rebuilt file gives the same text files.
  ASSERT_EQ(0, runTool({"export", again, folder.file("out2")}).exitCode);
  EXPECT_EQ(readFile(folder.file("out/en2tr.tsv")), readFile(folder.file("out2/en2tr.tsv")));
  EXPECT_EQ(readFile(folder.file("out/tr2en.tsv")), readFile(folder.file("out2/tr2en.tsv")));
  std::string appleLine = u8"apple\t/ˈapəl/\\n1. elma\\n2. elma ağacı\n";
  EXPECT_NE(std::string::npos, readFile(folder.file("out/en2tr.tsv")).find(appleLine));
}

// An entry over 4999 bytes becomes labelled rows of the same headword, each within the limit
// and valid, in order; the rest of the file is unaffected.
TEST(TsvLimits, SplitsAnEntryOverTheLimit) {
  TempFolder folder;
  std::string senses;
  for (int sense = 1; sense <= 130; ++sense) {
    senses += (sense > 1 ? "\\n" : "") + std::to_string(sense) + u8". ğ" + std::string(90, 'x') +
              u8" ə";
  }
  writeFile(folder.file("en.tsv"), "long\t" + senses + "\nlonger\tshort one\n");
  writeFile(folder.file("tr.tsv"), "uzun\tlong\n");
  std::string db = folder.file("dict.db");
  ToolRun run = runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), db});
  ASSERT_EQ(0, run.exitCode) << run.err;
  std::vector<StoredRow> rows = readRows(db, "en2tr");
  ASSERT_EQ(4u, rows.size());
  for (int part = 0; part < 3; ++part) {
    EXPECT_EQ("long", rows[part].name);
    EXPECT_LE(rows[part].desc.size() - 1, ENTRY_TEXT_LIMIT);
    EXPECT_EQ(0u, rows[part].text.find("(" + std::to_string(part + 1) + ") "));
  }
  EXPECT_EQ(0u, rows[0].text.find("(1) 1. \xF0x"));
  EXPECT_EQ("longer", rows[3].name);
  EXPECT_NE(std::string::npos, run.out.find("1  entries over 4999 bytes")) << run.out;
  ToolRun check = runTool({"check", db});
  EXPECT_EQ(0, check.exitCode) << check.out << check.err;
  EXPECT_EQ(std::string::npos, check.out.find("warning")) << check.out;
}

}  // namespace

namespace {

// Headwords equal under EN_NoCase (case and the kind of non-letter do not count) keep the
// order of the file, however many there are.
TEST(TsvOrder, EqualHeadwordsKeepTheirFileOrder) {
  // ("ab" would not be among them: the blank counts as a position of weight 0.)
  TempFolder folder;
  const char* const spellings[] = {"a-b", "A b", "a'B", "A.B", "a b", "A'b"};
  std::string english;
  for (int i = 0; i < 300; ++i) {
    english += std::string(i % 7 == 0 ? "zz" : spellings[(i * 5) % 6]) + "\t" +
               std::to_string(i) + "\n";
  }
  writeFile(folder.file("en.tsv"), english);
  writeFile(folder.file("tr.tsv"), "bir\ta b\n");
  std::string db = folder.file("dict.db");
  ASSERT_EQ(0, runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), db}).exitCode);
  std::vector<StoredRow> rows = readRows(db, "en2tr");
  ASSERT_EQ(300u, rows.size());
  int previous = -1;
  bool inZ = false;
  for (const StoredRow& row : rows) {
    int number = std::stoi(row.text);
    if (!inZ && row.name == "zz") {
      inZ = true;
      previous = -1;
    }
    EXPECT_EQ(inZ, number % 7 == 0) << row.name;
    EXPECT_GT(number, previous) << row.name;
    previous = number;
  }
}

}  // namespace
