// The scan as first built, row by row with containsText over the table in id order: the oracle
// that the scan index is checked against.
#pragma once

#include <string>
#include <vector>

// The open dictionary's headwords of direction that contain text, in id order, each once: a row
// equal to the row before it under the collation adds nothing.
std::vector<std::string> rowByRowMatches(int direction, const std::string& text);
