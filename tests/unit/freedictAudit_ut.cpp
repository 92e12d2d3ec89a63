// The repairs of FreeDict's text over the whole of Debian's FreeDict dictionaries: after them
// the audit finds none of the mechanical faults, and the dictionary passes the check.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "builtDictionaries.h"
#include "morphologyFixture.h"

namespace {

// The output and exit code of dictbuild with these arguments.
int runDictbuild(const std::string& arguments, std::string& out) {
  out.clear();
  std::FILE* pipe = popen((std::string(DICTBUILD_PATH) + " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  std::size_t read;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, read);
  return pclose(pipe);
}

TEST(FreedictAudit, TheMechanicalClassesCountZeroAndTheCheckPasses) {
  if (!hasHunspellDictionary("tr_TR") || !hasHunspellDictionary("en_US")) {
    GTEST_SKIP() << "the Hunspell dictionaries are not installed";
  }
  std::string path = freedictDictionary();
  if (path.empty()) GTEST_SKIP() << "FreeDict is not installed";
  std::string out;
  ASSERT_EQ(0, runDictbuild("audit " + path, out)) << out;
  const char* zero[] = {
      "1. words cut by a label\n   en2tr: 0\n   tr2en: 0\n",
      "2. usage labels, fragments and English words as translations\n   en2tr: 0\n   tr2en: 0\n",
      "3. commas in headwords\n   en2tr: 0\n   tr2en: 0\n",
      "4. Turkish without its letters beside its right spelling\n   en2tr: -\n   tr2en: 0\n",
  };
  for (const char* heading : zero) EXPECT_NE(std::string::npos, out.find(heading)) << heading << out;
  ASSERT_EQ(0, runDictbuild("check " + path, out)) << out;
  EXPECT_NE(std::string::npos, out.find("check passed")) << out;
}

}  // namespace
