/*
 * Tests findEntryTextFault on fragments it must accept, and on broken ones where it must return
 * the first fault's message and the byte offset where that fault starts. Each Case holds the text,
 * the expected message (or nullptr for valid text) and the expected offset.
 */
#include "rtf/rtfCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::string text;
  const char* fault;  // nullptr: valid
  std::size_t offset;
};

TEST(RtfCheck, AcceptsFragmentsTheProgramShows) {
  const Case cases[] = {
      {"", nullptr, 0},
      {"plain \xE7\xFD\xFE text", nullptr, 0},
      {"a\\par b\\par ", nullptr, 0},
      {"\\b bold\\b0 \\fs22 big", nullptr, 0},
      {"{\\i italic}", nullptr, 0},
      {"\\li-100 indented", nullptr, 0},
      {"\\u-3?\\u601 ?\\u601\\'3f", nullptr, 0},
      {"\\'e7\\~\\-\\_\\\\\\{\\}", nullptr, 0},
      {"raw\r\nline\tends", nullptr, 0},
      {std::string(4999, 'a'), nullptr, 0},
  };
  for (const Case& test : cases) {
    std::size_t offset = 99;
    EXPECT_EQ(nullptr, findEntryTextFault(test.text.data(), test.text.size(), offset))
        << test.text;
  }
}

TEST(RtfCheck, NamesTheFirstFaultAndWhereItIs) {
  // Offsets point at the offending byte or escape. For example, a 5000-byte text fails at 4999,
  // the first byte past the limit, and "{open" fails at 5, its end, where the brace is still open.
  const Case cases[] = {
      {std::string(5000, 'a'), "longer than 4999 bytes", 4999},
      {std::string("ab\0c", 4), "zero byte", 2},
      {"ab\x01", "control byte", 2},
      {"ok\x81", "byte undefined in code page 1254", 2},
      {"x\x9E", "byte undefined in code page 1254", 1},
      {"{open", "unbalanced braces", 5},
      {"a}b{", "closing brace without an opening one", 1},
      {"end\\", "backslash at the end of the text", 3},
      {"\\!", "backslash before a character that makes no escape", 0},
      {"a\\*b", "backslash before a character that makes no escape", 1},
      {"\\1", "backslash before a character that makes no escape", 0},
      {"\\'4", "\\' without two hex digits", 0},
      {"\\'zz", "\\' without two hex digits", 0},
      {"\\u601", "\\u without a fallback character", 0},
      {"{\\u601}", "\\u without a fallback character", 1},
      {"\\u601\\par", "\\u without a fallback character", 0},
      {"\\u?", "\\u without a 16-bit number", 0},
      {"\\u70000?", "\\u without a 16-bit number", 0},
      {"\\u601\x81", "byte undefined in code page 1254", 5},
      {"\\" + std::string(33, 'a'), "control word longer than 32 letters", 0},
      {"\\fs12345678901", "control word number longer than 10 digits", 0},
  };
  for (const Case& test : cases) {
    // None of the expected offsets is 99, so an offset the function left unwritten fails the
    // check.
    std::size_t offset = 99;
    const char* fault = findEntryTextFault(test.text.data(), test.text.size(), offset);
    ASSERT_NE(nullptr, fault) << test.text;
    EXPECT_STREQ(test.fault, fault) << test.text;
    EXPECT_EQ(test.offset, offset) << test.text;
  }
}

}  // namespace
