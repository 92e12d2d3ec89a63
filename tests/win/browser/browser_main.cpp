// The browser menu tests. Started with "--child NAME", the program sets up what start-up
// would (caption, log) and makes one call that may show boxes or end the process, so that a
// test can watch it from outside.
#include <gtest/gtest.h>

#include <cstring>

#include "Logger.h"
#include "appGlobals.h"
#include "browserChild.h"
#include "errors.h"
#include "handover/browser.h"
#include "resource.h"
#include "testRunWatch.h"

namespace {

int playScenario(const char* name) {
  loadResString(IDS_APP_CAPTION, appCaption, APP_TEXT_SIZE);
  gLogger = new Logger();
  if (std::strcmp(name, INSTALL_SCENARIO) == 0) {
    installBrowserMenu();
  } else if (std::strcmp(name, REMOVE_SCENARIO) == 0) {
    removeBrowserMenu();
  } else {
    return UNKNOWN_SCENARIO;
  }
  return SCENARIO_DONE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return playScenario(argv[2]);
  testing::InitGoogleTest(&argc, argv);
  watchTestRuns();
  return RUN_ALL_TESTS();
}
