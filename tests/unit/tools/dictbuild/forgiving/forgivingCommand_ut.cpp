// dictbuild forgiving over a small dictionary: both kinds of list read and measured.
#include <gtest/gtest.h>

#include <string>

#include "dictbuildTestSupport.h"

namespace {

// acı and açı share the folded key "aci"; soğutucu is alone with "sogutucu".
const char EN2TR[] =
    u8"angle\taçı\n"
    u8"bitter\tacı\n"
    u8"cooler\tsoğutucu\n"
    u8"receive\talmak\n";
// The list mirrors EN2TR line for line, so every Turkish headword is also present in the tr2en
// direction.
const char TR2EN[] =
    u8"acı\tbitter\n"
    u8"açı\tangle\n"
    u8"almak\treceive\n"
    u8"soğutucu\tcooler\n";

// One case is a list file and a line the report must contain.
struct CommandCase {
  const char* list;      // UTF-8
  const char* expected;  // a line of the output
};

// The dictionary is built once, then each case rewrites the same list.tsv and runs forgiving on
// it.
TEST(ForgivingCommand, MeasuresEitherKindOfListOverTheDictionary) {
  TempFolder folder;
  writeFile(folder.file("en2tr.tsv"), EN2TR);
  writeFile(folder.file("tr2en.tsv"), TR2EN);
  std::string db = folder.file("dict.db");
  ToolRun build = runTool({"tsv", folder.file("en2tr.tsv"), folder.file("tr2en.tsv"), db});
  ASSERT_EQ(0, build.exitCode) << build.err;
  // acı and açı share "aci", so the two unmarked lines count as headwords offered together, and
  // sogutucu as one headword alone. The three-column list gives one misspelling each for en and
  // tr.
  const CommandCase cases[] = {
      {u8"# typed<TAB>intended\naci\tacı\naci\taçı\nsogutucu\tsoğutucu\n",
       "| several have it, all offered | 2 |"},
      {u8"aci\tacı\naci\taçı\nsogutucu\tsoğutucu\n", "| one headword has its folded key | 1 |"},
      {u8"aci\tacı\naci\taçı\nsogutucu\tsoğutucu\n",
       "| Enter offers the intended headword, several with the folded key | 2 of 2 (100.0 %) | 100 % |"},
      {u8"recieve\treceive\ten\nsogutucuu\tsoğutucu\ttr\n", "| en | 1 | 1 of 1 (100.0 %) | 1 of 1 (100.0 %) |"},
      {u8"recieve\treceive\ten\nsogutucuu\tsoğutucu\ttr\n", "| tr | 1 | 1 of 1 (100.0 %) | 1 of 1 (100.0 %) |"},
  };
  for (const CommandCase& c : cases) {
    std::string list = folder.file("list.tsv");
    writeFile(list, c.list);
    ToolRun run = runTool({"forgiving", list, db});
    EXPECT_EQ(0, run.exitCode) << c.list << run.err;
    // The trailing newline makes the expected text the end of a report line, so a longer count
    // cannot match it.
    EXPECT_NE(std::string::npos, run.out.find(std::string(c.expected) + "\n")) << c.expected << "\n" << run.out;
  }
}

TEST(ForgivingCommand, RefusesAFaultyListOrAMissingDictionary) {
  TempFolder folder;
  std::string list = folder.file("list.tsv");
  writeFile(list, u8"aci\tacı\nrecieve\treceive\ten\n");
  ToolRun faulty = runTool({"forgiving", list, folder.file("none.db")});
  EXPECT_EQ(1, faulty.exitCode);
  EXPECT_EQ("dictbuild: " + list + ":2: expected typed<TAB>intended\n", faulty.err);
  writeFile(list, u8"aci\tacı\n");
  ToolRun missing = runTool({"forgiving", list, folder.file("none.db")});
  EXPECT_EQ(1, missing.exitCode);
  EXPECT_NE(std::string::npos, missing.err.find("none.db")) << missing.err;
  ToolRun usage = runTool({"forgiving", list});
  EXPECT_EQ(2, usage.exitCode);
}

}  // namespace
