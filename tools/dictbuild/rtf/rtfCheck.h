// Whether a stored entry text is one the program shows as meant: a code page 1254 RTF
// fragment within the length limit.
#pragma once

#include <cstddef>

// nullptr when the text is fine; otherwise why, with offset at the first bad byte. Checks the
// length (at most 4999 bytes), zero and control bytes, bytes code page 1254 leaves undefined,
// balanced braces and that every backslash starts a valid escape.
const char* findEntryTextFault(const char* text, std::size_t length, std::size_t& offset);
