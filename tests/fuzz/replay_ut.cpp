// Runs a fuzz target's kept inputs, its seeds and the inputs of past findings, through its
// entry point, without libFuzzer: part of every native build, so a fixed finding stays fixed.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzzSupport.h"

namespace {

// The files of a folder (set by the build), sorted; none when there is no folder (a target
// without findings has no regression folder).
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> files;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return files;
  while (dirent* entry = readdir(listing)) {
    if (entry->d_name[0] != '.') files.push_back(folder + "/" + entry->d_name);
  }
  closedir(listing);
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

TEST(FuzzReplay, EveryKeptInputRunsClean) {
  std::vector<std::string> files = filesIn(FUZZ_SEED_FOLDER);
  ASSERT_FALSE(files.empty()) << "no seeds in " << FUZZ_SEED_FOLDER;
  for (const std::string& file : filesIn(FUZZ_REGRESSION_FOLDER)) files.push_back(file);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::ifstream stream(file, std::ios::binary);
    ASSERT_TRUE(stream.good());
    std::vector<char> bytes((std::istreambuf_iterator<char>(stream)),
                            std::istreambuf_iterator<char>());
    // A buffer of exactly the input's size, as libFuzzer passes it: the sanitizer build sees
    // any read past it. A failed promise aborts: stderr names the input.
    std::unique_ptr<std::uint8_t[]> input(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), input.get());
    std::fprintf(stderr, "replaying %s\n", file.c_str());
    EXPECT_EQ(0, LLVMFuzzerTestOneInput(input.get(), bytes.size()));
  }
}
