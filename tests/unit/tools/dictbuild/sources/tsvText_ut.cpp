#include "sources/tsvText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Case {
  const char* tsv;
  const char* plain;
};

// Canonical forms: escapeTsvText writes exactly these.
const Case CANONICAL[] = {
    {"", ""},
    {"one\\ntwo", "one\ntwo"},
    {"a\\tb", "a\tb"},
    {"back\\\\slash", "back\\slash"},
    {"\\\\n is not a line break", "\\n is not a line break"},
    {"\\n\\n\\t", "\n\n\t"},
    {u8"çağ", u8"çağ"},
};

TEST(TsvText, UnescapesAndEscapesCanonicalTexts) {
  for (const Case& test : CANONICAL) {
    std::string plain, tsv;
    unescapeTsvText(test.tsv, std::strlen(test.tsv), plain);
    EXPECT_EQ(std::string(test.plain), plain) << test.tsv;
    escapeTsvText(plain, tsv);
    EXPECT_EQ(std::string(test.tsv), tsv) << test.tsv;
  }
}

// Other backslashes, raw tabs and a backslash at the end are literal text.
const Case LITERAL[] = {
    {"c:\\dir", "c:\\dir"},
    {"end\\", "end\\"},
    {"raw\ttab", "raw\ttab"},
    {"\\u601?", "\\u601?"},
};

TEST(TsvText, KeepsOtherBackslashesLiterally) {
  for (const Case& test : LITERAL) {
    std::string plain, again, tsv;
    unescapeTsvText(test.tsv, std::strlen(test.tsv), plain);
    EXPECT_EQ(std::string(test.plain), plain) << test.tsv;
    escapeTsvText(plain, tsv);
    unescapeTsvText(tsv.data(), tsv.size(), again);
    EXPECT_EQ(plain, again) << test.tsv;
  }
}

}  // namespace
