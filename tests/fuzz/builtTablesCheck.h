// What every dictionary build promises, checked after a build from fuzzed input succeeded.
#pragma once

#include <string>

#include "store/dictTable.h"

// Every entry text turns into plain text and back into the same bytes; the tables written to
// a scratch dict.db pass the tool's own check (ids, names, order, collations, indexes, texts).
// Gives the path of that dict.db.
std::string checkBuiltTables(const DictTable& en2tr, const DictTable& tr2en);

// The scratch folder that the dictd targets lay their FreeDict files into, made at first use.
std::string scratchFreedictFolder();

// Builds the FreeDict files in folder as dictbuild does: a build keeps every promise above, a
// refused one says why.
void checkFreedictBuild(const std::string& folder);
