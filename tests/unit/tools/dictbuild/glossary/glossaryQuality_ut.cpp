// The quality command against a reference list: coverage, the way back from Turkish, halves and
// fields.
#include "glossary/glossaryQuality.h"

#include <gtest/gtest.h>

#include <string>

#include "dictbuildTestSupport.h"

namespace {

// entryLeadsTo looks at each line of the tr2en texts and accepts a line equal to the term when
// letter case is ignored. A longer phrase, a plural or an empty text leads nowhere.
TEST(GlossaryQuality, ATurkishEntryLeadsToTheTermItselfLetterCaseAside) {
  // The accepted translation is written in code page 1254, and the half is left empty.
  ReferenceTerm relay{"relay", {"r\xF6le"}, "elek.", ""};
  const struct {
    const char* tr2enTexts;  // the tr2en entry texts of the accepted translations, one a line
    bool leads;
  } cases[] = {
      {"relay\n", true},
      {"Relay\n", true},
      {"RELAY\n", true},
      {"insurance\nrelay\n", true},
      {"insurance\n", false},
      {"relay race\n", false},
      {"relays\n", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.leads, entryLeadsTo(c.tr2enTexts, relay)) << c.tr2enTexts;
}

// The en2tr half of the built dictionary. "sigorta" translates both fuse and insurance, and
// "bandwidth" gets "frekans aralığı" rather than the accepted "bant genişliği", so bandwidth goes
// uncovered.
const char ENGLISH[] =
    u8"relay\tröle\n"
    u8"fuse\tsigorta\n"
    u8"insurance\tsigorta\n"
    u8"compiler\tderleyici\n"
    u8"bandwidth\tfrekans aralığı\n"
    u8"wire\ttel\n";

// "röle" leads to the term in other letters; "sigorta" leads elsewhere; "Derleyici" matches
// "derleyici" under the Turkish collation; "tel" leads nowhere.
const char TURKISH[] =
    u8"röle\tRelay\n"
    u8"sigorta\tinsurance\n"
    u8"Derleyici\tcompiler\n"
    u8"bant genişliği\tbandwidth\n";

// Columns are English, accepted translations separated by "; ", field and half. A line starting
// with # is skipped.
const char REFERENCE[] =
    u8"# a comment\n"
    u8"relay\tröle\telek.\ttune\n"
    u8"fuse\tsigorta\telek.\treport\n"
    u8"compiler\tderleyici\tbilg.\ttune\n"
    u8"debugger\thata ayıklayıcı\tbilg.\ttune\n"
    u8"bandwidth\tbant genişliği\telek.\ttune\n"
    u8"wire\ttel; kablo\tinş.\treport\n";

// The output with each run of blanks made one, so that a table row reads "elek. 2 ...".
std::string squeezed(const std::string& text) {
  // Only spaces are merged. For example, "elek.   3" becomes "elek. 3", while tabs and newlines
  // are kept.
  std::string out;
  for (char c : text) {
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  }
  return out;
}

// Before each test, the two TSV files are built into dict.db with the tsv command. Tests may
// rewrite the reference file afterwards.
class QualityCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(folder.file("en.tsv"), ENGLISH);
    writeFile(folder.file("tr.tsv"), TURKISH);
    writeFile(reference, REFERENCE);
    ToolRun built = runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), db});
    ASSERT_EQ(0, built.exitCode) << built.err;
  }

  TempFolder folder;
  std::string db = folder.file("dict.db");
  std::string reference = folder.file("reference.tsv");
};

// Worked out from the fixture for field elek. (relay, fuse, bandwidth): relay and fuse are
// covered, so 2 of 3. Relay and bandwidth are led to from Turkish, so 2, while fuse's "sigorta"
// leads to insurance. Under tune, elek. keeps only relay and bandwidth, which gives 1 covered and
// 2 from Turkish.
TEST_F(QualityCommand, CountsEachFieldAndTheTotalOfTheHalfAsked) {
  const struct {
    std::vector<std::string> half;
    std::vector<std::string> lines;  // present in the squeezed output
    // These strings must not appear at all. A run without --half prints no "half " line, and the
    // tune half hides the report terms fuse and wire and their field.
    std::vector<std::string> absent;
  } cases[] = {
      {{},
       {"elek. 3 2 (66.7 %) 2 (66.7 %)\n", "bilg. 2 1 (50.0 %) 1 (50.0 %)\n",
        u8"inş. 1 1 (100.0 %) 0 (0.0 %)\n", "total 6 4 (66.7 %) 3 (50.0 %)\n",
        ": coverage 4 of 6 reference terms (66.7 %)\n",
        "not led to from Turkish: fuse (elek.)\n", "not covered: bandwidth (elek.)\n"},
       {"half "}},
      {{"--half", "tune"},
       {"half tune: 4 of 6 reference terms\n", "elek. 2 1 (50.0 %) 2 (100.0 %)\n",
        "bilg. 2 1 (50.0 %) 1 (50.0 %)\n", "total 4 2 (50.0 %) 3 (75.0 %)\n",
        ": from Turkish 3 of 4 reference terms (75.0 %)\n"},
       {"fuse", "wire", u8"inş."}},
      {{"--half", "report"},
       {"half report: 2 of 6 reference terms\n", "elek. 1 1 (100.0 %) 0 (0.0 %)\n",
        u8"inş. 1 1 (100.0 %) 0 (0.0 %)\n", "total 2 2 (100.0 %) 0 (0.0 %)\n"},
       {"relay", "bilg."}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"quality", reference, db};
    // The --half option is added only when the case has one.
    arguments.insert(arguments.end(), c.half.begin(), c.half.end());
    ToolRun run = runTool(arguments);
    ASSERT_EQ(0, run.exitCode) << run.err;
    std::string out = squeezed(run.out);
    for (const std::string& line : c.lines) EXPECT_NE(std::string::npos, out.find(line)) << line << out;
    for (const std::string& text : c.absent) EXPECT_EQ(std::string::npos, out.find(text)) << text << out;
  }
}

// Without a fourth column there is no half. Both terms are covered, but only "röle" leads back to
// relay, so 1 of 2 is reached from Turkish. Asking for a half then fails with exit code 1.
TEST_F(QualityCommand, AListWithoutHalvesIsMeasuredWholeAndHasNoHalfToAsk) {
  writeFile(reference, u8"relay\tröle\telek.\nfuse\tsigorta\telek.\n");
  ToolRun whole = runTool({"quality", reference, db});
  ASSERT_EQ(0, whole.exitCode) << whole.err;
  EXPECT_NE(std::string::npos, whole.out.find(db + ": coverage 2 of 2 reference terms (100.0 %)\n"));
  EXPECT_NE(std::string::npos, whole.out.find(db + ": from Turkish 1 of 2 reference terms (50.0 %)\n"));

  ToolRun half = runTool({"quality", reference, db, "--half", "tune"});
  EXPECT_EQ(1, half.exitCode);
  EXPECT_NE(std::string::npos, half.err.find("no term of half tune")) << half.err;
}

// A bad option value exits with 2. A bad half column in the reference file exits with 1, and the
// message points at the offending row.
TEST_F(QualityCommand, RefusesAnUnknownHalf) {
  ToolRun wrongOption = runTool({"quality", reference, db, "--half", "all"});
  EXPECT_EQ(2, wrongOption.exitCode);
  EXPECT_NE(std::string::npos, wrongOption.err.find("--half takes tune or report")) << wrongOption.err;

  writeFile(reference, u8"relay\tröle\telek.\tboth\n");
  ToolRun wrongColumn = runTool({"quality", reference, db});
  EXPECT_EQ(1, wrongColumn.exitCode);
  EXPECT_NE(std::string::npos, wrongColumn.err.find(":1: the half is \"tune\" or \"report\"")) << wrongColumn.err;
}

}  // namespace

// The dictionary is built from the TSV files directly here, so the fixture's shared files are not
// used.
TEST(QualityCommandRows, EveryRowOfAHeadwordIsReadOnItsOwn) {
  // "anten" leads to the term only in its second row, "direnç" in its third; of the English
  // homographs of "resistor", only the second holds the accepted word.
  TempFolder folder;
  writeFile(folder.file("en.tsv"), u8"antenna\tböcek boynuzu\nresistor\tkarşı koyan\n"
                                   u8"resistor\t(elek.) direnç\n");
  writeFile(folder.file("tr.tsv"), u8"anten\taerial\nanten\tantenna\ndirenç\tresistance\n"
                                   u8"direnç\tendurance\ndirenç\tresistor\n");
  writeFile(folder.file("reference.tsv"), u8"antenna\tanten\telek.\nresistor\tdirenç\telek.\n");
  std::string db = folder.file("dict.db");
  ToolRun built = runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), db});
  ASSERT_EQ(0, built.exitCode) << built.err;
  ToolRun run = runTool({"quality", folder.file("reference.tsv"), db});
  ASSERT_EQ(0, run.exitCode) << run.err;
  EXPECT_NE(std::string::npos, run.out.find(": from Turkish 2 of 2 reference terms")) << run.out;
  EXPECT_NE(std::string::npos, run.out.find(": coverage 1 of 2 reference terms")) << run.out;
  // Resistor counts as covered through its second en2tr row. Antenna, whose only row gives "böcek
  // boynuzu", is the term left uncovered.
  EXPECT_EQ(std::string::npos, run.out.find("not covered: resistor")) << run.out;
}
