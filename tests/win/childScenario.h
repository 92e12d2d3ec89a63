// Runs this test program as a child playing one scenario (see diag_main.cpp).
#pragma once

#include <string>

#include "childProcess.h"
#include "testFiles.h"

constexpr int WENT_ON = 77;  // a scenario went on past a call that must not return

inline bool startScenario(const std::string& program, const std::string& scenario,
                          const std::string& folder, Child& child) {
  return startChild("\"" + program + "\" --child " + scenario, folder, child);
}
