#include "builtDictionaries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include <unistd.h>

namespace {

// Built files, removed when the test program ends.
struct BuiltFiles {
  std::map<std::string, std::string> paths;  // by what was asked for
  ~BuiltFiles() {
    for (const auto& built : paths) std::remove(built.second.c_str());
  }
};
BuiltFiles built;

std::string buildOnce(const std::string& name, const std::string& arguments) {
  auto found = built.paths.find(name);
  if (found != built.paths.end()) return found->second;
  // The process id in the name: test programs of other build folders run at the same time, and
  // each removes its files when it ends.
  std::string path = testing::TempDir() + "lugatix_built_" + std::to_string(getpid()) + "_" + name + ".db";
  std::string command = std::string(DICTBUILD_PATH) + " " + arguments + " " + path + " >/dev/null";
  std::string result = std::system(command.c_str()) == 0 ? path : "";
  built.paths[name] = result;
  return result;
}

}  // namespace

std::string freedictDictionary() { return buildOnce("freedict", "freedict"); }

std::string syntheticDictionary(int headwords) {
  return buildOnce("synthetic" + std::to_string(headwords), "synthetic " + std::to_string(headwords));
}
