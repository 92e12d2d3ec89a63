// Dictionaries that dictbuild makes for a test run: FreeDict's from Debian's packages, and a
// synthetic one. Each is built once per test program and removed at its end.
#pragma once

#include <string>

// The path of the FreeDict dict.db; empty when the packages are missing or the build failed.
std::string freedictDictionary();

// The path of a synthetic dict.db of headwords rows per table (a fixed seed); empty on failure.
std::string syntheticDictionary(int headwords);
