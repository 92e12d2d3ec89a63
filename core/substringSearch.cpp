#include "substringSearch.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#define LUGATIX_SSE2_SEARCH 1
#endif

namespace {

// Byte by byte from its first letter: memchr finds the candidates, memcmp checks them.
const char* findBytewise(const char* haystack, std::size_t size, const char* needle,
                         std::size_t length) {
  const char* end = haystack + size;
  const char* at = haystack;
  while (std::size_t(end - at) >= length) {
    const void* first = std::memchr(at, static_cast<unsigned char>(needle[0]),
                                    std::size_t(end - at) - length + 1);
    if (!first) return nullptr;
    at = static_cast<const char*>(first);
    if (std::memcmp(at + 1, needle + 1, length - 1) == 0) return at;
    ++at;
  }
  return nullptr;
}

#ifdef LUGATIX_SSE2_SEARCH
// Sixteen starts at a time: a start is a candidate when both its first and its last letter fit
// (two compares of sixteen bytes each); only candidates are compared whole. The blocks stop
// where a block's last letters would pass the end; the rest goes byte by byte.
__attribute__((target("sse2"))) const char* findSse2(const char* haystack, std::size_t size,
                                                      const char* needle, std::size_t length) {
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i last = _mm_set1_epi8(needle[length - 1]);
  std::size_t start = 0;
  for (; start + 16 + length - 1 <= size; start += 16) {
    __m128i firsts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(haystack + start));
    __m128i lasts =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(haystack + start + length - 1));
    unsigned mask = unsigned(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(firsts, first), _mm_cmpeq_epi8(lasts, last))));
    while (mask) {
      unsigned bit = unsigned(__builtin_ctz(mask));
      if (std::memcmp(haystack + start + bit + 1, needle + 1, length - 1) == 0) {
        return haystack + start + bit;
      }
      mask &= mask - 1;
    }
  }
  return findBytewise(haystack + start, size - start, needle, length);
}

bool hasSse2() {
#ifdef __SSE2__
  return true;
#else
  static const bool supported = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2") != 0;
  }();
  return supported;
#endif
}
#endif

}  // namespace

const char* findSubstring(const char* haystack, std::size_t size, const char* needle,
                          std::size_t length) {
  if (length == 0) return haystack;
  if (length > size) return nullptr;
#ifdef LUGATIX_SSE2_SEARCH
  if (hasSse2()) return findSse2(haystack, size, needle, length);
#endif
  return findBytewise(haystack, size, needle, length);
}
