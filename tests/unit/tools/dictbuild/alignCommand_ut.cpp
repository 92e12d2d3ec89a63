// dictbuild align on a cache of text catalogues holding the aligner's test corpus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dictbuildTestSupport.h"
#include "glossary/alignmentFixture.h"
#include "glossary/glossary.h"

namespace {

TEST(AlignCommand, WritesTheTermPairsOfTheCataloguesSentencesBestFirst) {
  TempFolder folder;
  std::string cache = folder.file("glossary");
  for (const GlossarySource& source : GLOSSARY_SOURCES) {
    ASSERT_EQ(0, std::system(("mkdir -p " + cache + "/" + source.package).c_str()));
  }
  std::vector<std::pair<std::string, std::string>> messages = alignmentMessages();
  messages.push_back({"Untranslated", ""});
  messages.push_back({"%d items", "%d"});  // no word left on one side
  writeFile(cache + "/kicad/kicad.po", poCatalogue(messages));
  for (const char* empty : {"/libreoffice-l10n-tr/sc.po", "/librecad-data/librecad_tr.po", "/qgis-common/qgis_tr.po"}) {
    writeFile(cache + empty, poCatalogue({}));
  }
  std::string tsv = folder.file("terms.tsv");
  ToolRun run = runTool({"align", cache, tsv});
  ASSERT_EQ(0, run.exitCode) << run.err;
  EXPECT_NE(std::string::npos,
            run.out.find("sentence pairs: " + std::to_string(alignmentMessages().size()) + " "))
      << run.out;
  EXPECT_NE(std::string::npos, run.out.find("peak memory")) << run.out;
  std::string text = readFile(tsv);
  // Seven sentences; "güç kaynağını" of one of them counts only without its case ending, which
  // takes hunspell-tr.
  bool stems = exists("/usr/share/hunspell/tr_TR.dic");
  EXPECT_NE(std::string::npos, text.find(stems ? u8"power supply\tgüç kaynağı\t7\t" : u8"power supply\tgüç kaynağı\t6\t"))
      << text;
  EXPECT_NE(std::string::npos, text.find(u8"\nfile\tdosya\t")) << text;
  // No article at an end of a pair, and nothing given once.
  EXPECT_EQ(std::string::npos, text.find("the ")) << text;
  EXPECT_EQ(std::string::npos, text.find("\t1\t")) << text;
}

TEST(AlignCommand, AMissingCacheIsAnError) {
  TempFolder folder;
  ToolRun run = runTool({"align", folder.file("none"), folder.file("terms.tsv")});
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.err.find("fetch-glossary-sources.sh")) << run.err;
  EXPECT_EQ(2, runTool({"align", folder.path}).exitCode);
}

}  // namespace
