// The scan as first built, row by row with containsText over the table in id order: the oracle
// that the scan index is checked against; and the meaning of a pattern written out plainly, for
// the scan with wildcards.
#pragma once

#include <string>
#include <vector>

#include "collation.h"
#include "scanIndex.h"

// The open dictionary's headwords of direction that contain text, in id order, each once: a row
// equal to the row before it under the collation adds nothing.
std::vector<std::string> rowByRowMatches(int direction, const std::string& text);

// Whether pattern ("*" any characters, "?" one) covers the whole of name, the other characters
// compared by weights: every way to split the name is tried.
bool patternCovers(const WeightTable& weights, const char* pattern, const char* name);

// The same row by row as rowByRowMatches, for the headwords that pattern covers.
std::vector<std::string> rowByRowPatternMatches(int direction, const std::string& pattern);

// A search through a scan index: findInScanIndex or findPatternInScanIndex.
typedef void (*IndexScan)(const ScanIndex& index, const char* text,
                          void (*onMatch)(void* context, const char* name), void* context);

// The names that scan finds in index for text, in the order found.
std::vector<std::string> namesFound(IndexScan scan, const ScanIndex& index, const std::string& text);
