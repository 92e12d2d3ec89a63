// The default dictionary (build/dict.db: FreeDict with the technical glossary merged in, as the run
// command lays it out) in the real lugatix.exe: a technical term FreeDict lacks shows its
// translation under the field label, and its Turkish translation leads back to it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "childProcess.h"
#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

TEST(GlossaryDictionary, TechnicalTermsShowTheirFieldAndLeadBothWays) {
  std::string folder, why;
  ASSERT_TRUE(defaultDictionaryFolder("glossary-dictionary", folder, why)) << why;
  RunningProgram program;
  ASSERT_TRUE(program.start(folder));
  const MainWindowProbe& probe = program.probe;

  // "resistor": no FreeDict headword; the glossary's, with the electronics label.
  SendMessageW(probe.en2trButton, BM_CLICK, 0, 0);
  bringToFront(probe);
  typeText("resistor");
  EXPECT_TRUE(waitUntil([&] {
    return selectedRow(probe.list) == "resistor" &&
           displayText(probe).find("(elek.) diren\xE7") != std::string::npos;
  }, 10000)) << selectedRow(probe.list) << " / " << displayText(probe);

  // "bilgisayar": a Turkish headword now, showing "computer" and the English entry, FreeDict's
  // senses and the glossary's.
  SendMessageW(probe.tr2enButton, BM_CLICK, 0, 0);
  bringToFront(probe);
  typeText("bilgisayar");
  EXPECT_TRUE(waitUntil([&] {
    std::string shown = displayText(probe);
    return selectedRow(probe.list) == "bilgisayar" && displayStartsWith(probe, "bilgisayar") &&
           shown.find("computer") != std::string::npos &&
           shown.find("(bilg.) bilgisayar") != std::string::npos &&
           shown.find("elektronik beyin") != std::string::npos;
  }, 10000)) << selectedRow(probe.list) << " / " << displayText(probe);
  EXPECT_EQ(0u, program.stop());
}

}  // namespace
