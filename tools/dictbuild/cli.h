// The dictbuild command line: sub-commands freedict, tsv, synthetic, check and export.
#pragma once

#include <cstdio>

constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;  // bad input, a failed build or check
constexpr int EXIT_USAGE = 2;

// Runs one command line; counts and the summary go to out, errors to err.
int runDictbuild(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
