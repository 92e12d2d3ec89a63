#include "trimBlanks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <string>

TEST(TrimBlanks, RemovesLeadingAndTrailingSpacesOnly) {
  const char* cases[][2] = {
      {"  abc  ", "abc"}, {"abc", "abc"},     {"   ", ""},      {"", ""},
      {" a b ", "a b"},   {"\tab\t", "\tab\t"}, {"  \tx", "\tx"}, {"x \t ", "x \t"},
  };
  for (auto& c : cases) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s", c[0]);
    trimBlanks(buffer);
    EXPECT_STREQ(c[1], buffer) << "'" << c[0] << "'";
    std::string text = c[0];
    trimBlanks(text);
    EXPECT_EQ(c[1], text) << "'" << c[0] << "'";
  }
}
