// freedict --glossary on a small FreeDict-shaped fixture and a glossary cache of text catalogues:
// an existing headword gains the glossary's senses, a new one takes its place in collation
// order, the Turkish translations point at English headwords, and the file passes the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictbuildTestSupport.h"
#include "glossary/glossary.h"
#include "store/dbCheck.h"

namespace {

class GlossaryMerge : public testing::Test {
 protected:
  void SetUp() override {
    writeDictdFixture(folder.path, "freedict-eng-tur",
                      {{"clock", u8"clock /klˈɒk/\n1. saat, duvar saati\n2. kronometre\n"},
                       {"layer", u8"layer /lˈeɪə/\ntabaka\n"},
                       {"turkey", u8"turkey /tˈɜːki/\n1. hindi\n"}});
    writeDictdFixture(folder.path, "freedict-tur-eng", {{"saat", u8"saat /saˈat/\nclock\n"}});
    std::string cache = folder.file("glossary");
    for (const GlossarySource& source : GLOSSARY_SOURCES) {
      ASSERT_EQ(0, std::system(("mkdir -p " + cache + "/" + source.package).c_str()));
    }
    writeFile(cache + "/kicad/kicad.po",
              poCatalogue({{"~Resistor", u8"~Direnç"}, {"Clock", u8"Saat"}, {"Clock", u8"Saat"},
                           {"Layer", "Katman"}}));
    writeFile(cache + "/libreoffice-l10n-tr/sc.po", poCatalogue({{"Layer", "Katman"}}));
    writeFile(cache + "/librecad-data/librecad_tr.po", poCatalogue({{"Arc", "Yay"}}));
    writeFile(cache + "/qgis-common/qgis_tr.po", poCatalogue({}));
    writeFile(cache + "/step/step_tr.po", poCatalogue({{"Joule", "Jul"}}));
    run = runTool({"freedict", db, "--dictd", folder.path, "--glossary", cache});
    ASSERT_EQ(0, run.exitCode) << run.err;
  }

  TempFolder folder;
  std::string db = folder.file("dict.db");
  ToolRun run;
};

TEST_F(GlossaryMerge, ExistingHeadwordsGainNumberedSensesWithTheirFieldNewOnesTakeTheirPlace) {
  std::vector<StoredRow> rows = readRows(db, "en2tr");
  std::vector<std::string> names;
  for (const StoredRow& row : rows) names.push_back(row.name);
  EXPECT_EQ((std::vector<std::string>{"arc", "clock", "joule", "layer", "resistor", "turkey"}), names);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ((long long)(i + 1), rows[i].id);
  // After FreeDict's two senses, the glossary's with its field label.
  EXPECT_NE(std::string::npos, rows[1].text.find("2. kronometre\\par 3. (elek.) saat")) << rows[1].text;
  // An unnumbered FreeDict sense: the glossary's comes second; two sources of two fields agree,
  // one entry each: the label of the one listed first.
  EXPECT_NE(std::string::npos, rows[3].text.find("tabaka\\par 2. (elek.) katman")) << rows[3].text;
  EXPECT_NE(std::string::npos, rows[0].text.find("1. (mak.) yay")) << rows[0].text;
  EXPECT_NE(std::string::npos, rows[4].text.find("1. (elek.) diren\xE7")) << rows[4].text;
  // A source past the first four: its pair with its own label.
  EXPECT_NE(std::string::npos, rows[2].text.find("1. (fiz.) jul")) << rows[2].text;
  EXPECT_NE(std::string::npos, run.out.find("English headwords that gained glossary senses"));
}

TEST_F(GlossaryMerge, TurkishTranslationsPointAtEnglishHeadwordsAndTheFilePassesTheCheck) {
  std::vector<StoredRow> rows = readRows(db, "tr2en");
  std::vector<std::string> pairs;
  for (const StoredRow& row : rows) pairs.push_back(row.name + " -> " + row.text);
  for (const char* pair : {"diren\xE7 -> resistor", "katman -> layer", "yay -> arc", "saat -> clock",
                           "jul -> joule"}) {
    EXPECT_NE(pairs.end(), std::find(pairs.begin(), pairs.end(), pair)) << pair;
  }
  // saat -> clock came from FreeDict already: once.
  EXPECT_EQ(1, std::count(pairs.begin(), pairs.end(), "saat -> clock"));
  CheckResult result;
  std::string error;
  ASSERT_TRUE(checkDictionary(db, result, error)) << error;
  EXPECT_TRUE(checkPassed(result));
  EXPECT_EQ(0, result.unmatchedTranslations);
}

}  // namespace
