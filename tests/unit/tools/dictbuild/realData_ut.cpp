// The whole FreeDict build, when the Debian packages are installed.
#include <gtest/gtest.h>

#include "dictbuildTestSupport.h"
#include "store/dbCheck.h"

namespace {

const char DICTD[] = "/usr/share/dictd";

// Skips unless all four FreeDict dictd files are installed. It then builds a database with the
// freedict command and checks it with checkDictionary. The row minimums only catch a build that
// lost most of its entries, and the tool's report is printed for inspection.
TEST(RealData, FreedictBuildsAFullDictionaryThatPassesTheCheck) {
  for (const char* file : {"freedict-eng-tur.index", "freedict-eng-tur.dict.dz",
                           "freedict-tur-eng.index", "freedict-tur-eng.dict.dz"}) {
    if (!exists(std::string(DICTD) + "/" + file)) GTEST_SKIP() << file << " is not installed";
  }
  TempFolder folder;
  std::string db = folder.file("dict.db");
  ToolRun run = runTool({"freedict", db});
  ASSERT_EQ(0, run.exitCode) << run.err;
  CheckResult result;
  std::string error;
  ASSERT_TRUE(checkDictionary(db, result, error)) << error;
  EXPECT_TRUE(checkPassed(result)) << (result.problems.empty() ? "" : result.problems[0]);
  EXPECT_GE(result.en2tr.rows, 36000);
  EXPECT_GE(result.tr2en.rows, 20000);
  EXPECT_EQ(0, result.unmatchedTranslations);  // every Turkish entry shows an English one
  std::printf("%s", run.out.c_str());
}

}  // namespace
