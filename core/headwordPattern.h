// The headword scan with wildcards: "*" stands for any letters (none too) and "?" for exactly one,
// and the pattern has to cover the whole headword, as a file pattern covers a file name. Its other
// characters are compared by the direction's weights, as the plain scan compares its text.
#pragma once

#include "scanIndex.h"

// True when text (code page 1254, zero-ended) holds "*" or "?": the scan then matches whole
// headwords with the pattern instead of looking for the text inside them.
bool hasScanWildcard(const char* text);

// Calls onMatch(context, name) for every headword of index that the whole of pattern (code page
// 1254, zero-ended) covers under its direction's weights, in id order, each headword once.
void findPatternInScanIndex(const ScanIndex& index, const char* pattern,
                            void (*onMatch)(void* context, const char* name), void* context);
