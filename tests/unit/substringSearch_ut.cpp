#include "substringSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// What the standard library finds, as a pointer.
const char* expectedFind(const std::string& haystack, const std::string& needle) {
  std::size_t at = haystack.find(needle);
  return at == std::string::npos ? nullptr : haystack.data() + at;
}

TEST(FindSubstring, FindsWhatTheStandardLibraryFinds) {
  std::mt19937 random(2006);
  // Few letters, so that near misses (first and last letter fitting) are common; and bytes with
  // the high bit, which compare signed in a char.
  const std::string letters = "ab\xFF\x80\x01";
  for (int round = 0; round < 200000; ++round) {
    std::string haystack(random() % 70, ' ');
    for (char& c : haystack) c = letters[random() % letters.size()];
    std::string needle(random() % 6, ' ');
    for (char& c : needle) c = letters[random() % letters.size()];
    // Sometimes a needle taken from the haystack: at its start, its end, anywhere, or all of it.
    if (round % 3 == 0 && !haystack.empty()) {
      std::size_t from = random() % haystack.size();
      needle = haystack.substr(from, 1 + random() % (haystack.size() - from));
    }
    ASSERT_EQ(expectedFind(haystack, needle),
              findSubstring(haystack.data(), haystack.size(), needle.data(), needle.size()))
        << "needle of " << needle.size() << " in " << haystack.size();
  }
}

TEST(FindSubstring, ReadsNothingBeyondTheHaystack) {
  // The haystack is the front of a longer text: a match that would need the bytes after it is
  // none (AddressSanitizer sees a read past an exact allocation in the other tests).
  const std::string text = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxab";
  for (std::size_t size = 0; size < text.size(); ++size) {
    EXPECT_EQ(nullptr, findSubstring(text.data(), size, "ab", 2)) << size;
  }
  EXPECT_EQ(text.data() + 32, findSubstring(text.data(), text.size(), "ab", 2));
  EXPECT_EQ(text.data(), findSubstring(text.data(), 0, "", 0));
  EXPECT_EQ(nullptr, findSubstring(text.data(), 1, "xx", 2));
}

}  // namespace
