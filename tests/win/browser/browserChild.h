// What the browser tests' child copy plays (browser_main.cpp) and how it ends.
#pragma once

constexpr char INSTALL_SCENARIO[] = "install";
constexpr char REMOVE_SCENARIO[] = "remove";
constexpr int SCENARIO_DONE = 0;       // the call returned
constexpr int UNKNOWN_SCENARIO = 3;
