// The diagnostics tests. Started with "--child NAME", the program plays one scenario that
// ends the process or shows a box, so that a test can watch it from outside.
#include <gtest/gtest.h>

#include <cstring>

#include "appGlobals.h"
#include "errors.h"
#include "Logger.h"
#include "childScenario.h"
#include "testRunWatch.h"

namespace {

int playScenario(const char* name) {
  char buffer[100];
  if (std::strcmp(name, "missing-string") == 0) {
    loadResString(999, buffer, sizeof buffer);
  } else if (std::strcmp(name, "empty-string") == 0) {
    loadResString(900, buffer, sizeof buffer);
  } else if (std::strcmp(name, "fatal-after-success") == 0) {
    SetLastError(0);
    fatalError("Deneme: başarılı bir çağrıdan sonra");
  } else if (std::strcmp(name, "warning") == 0) {
    loadResString(3, appCaption, APP_TEXT_SIZE);
    return showWarning("Tarama için en az 2 harf gerekli.");
  } else if (std::strcmp(name, "open-log") == 0) {
    gLogger = new Logger();
    gLogger->log("acildi", LOG_HERE);
    return 0;
  }
  return WENT_ON;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return playScenario(argv[2]);
  testing::InitGoogleTest(&argc, argv);
  watchTestRuns();
  return RUN_ALL_TESTS();
}
