// A fast search of a byte string in a byte buffer, the same in both builds: glibc has memmem, the
// Windows C library has none.
#pragma once

#include <cstddef>

// The first place in haystack (size bytes) where needle (length bytes) stands; nullptr when it
// stands nowhere. An empty needle stands at the start.
const char* findSubstring(const char* haystack, std::size_t size, const char* needle,
                          std::size_t length);
