// The one conversion between the program's code page 1254 and UTF-16, as Windows does it, on any
// code page of the test program itself.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "textCodePage.h"

TEST(TextCodePage, EveryByteOfCodePage1254GoesToUtf16AndBack) {
  for (int byte = 1; byte < 256; ++byte) {
    const char text[2] = {char(byte), '\0'};
    std::wstring wide = wideFrom1254(text);
    ASSERT_EQ(1u, wide.size()) << byte;
    bool replaced = true;
    EXPECT_EQ(std::string(text), cp1254FromWide(wide.c_str(), &replaced)) << byte;
    EXPECT_FALSE(replaced) << byte;
  }
}

TEST(TextCodePage, TurkishLettersAreTheirUnicodeLetters) {
  // İ ı Ş ş Ğ ğ and the euro sign, byte for byte, whatever this file's own encoding.
  EXPECT_EQ(std::wstring(L"\x0130\x0131\x015E\x015F\x011E\x011F\x20AC"),
            wideFrom1254("\xDD\xFD\xDE\xFE\xD0\xF0\x80"));
  EXPECT_EQ(std::string("S\xF6zl\xFCk \xDD\xFEleri"), cp1254FromWide(L"S\x00F6zl\x00FCk \x0130\x015Fleri"));
}

TEST(TextCodePage, LettersCodePage1254LacksBecomeTheReplacementNeverALookAlike) {
  struct Case {
    const wchar_t* wide;
    const char* expected;
  };
  const Case cases[] = {
      {L"\x03BB\x03AD\x03BE\x03B7", "????"},      // Greek
      {L"\x0421\x043B\x043E\x0432\x0430\x0440\x044C", "???????"},  // Cyrillic
      {L"a\xFF0F" L"b", "a?b"},                   // a fullwidth solidus is no folder separator
      {L"\xFF0E\xFF0E", "??"},                    // nor are fullwidth full stops "..": a parent
      {L"\x0100" L"bc", "?bc"},                   // Ā is not A
  };
  for (const Case& c : cases) {
    bool replaced = false;
    EXPECT_EQ(std::string(c.expected), cp1254FromWide(c.wide, &replaced)) << c.expected;
    EXPECT_TRUE(replaced) << c.expected;
  }
  // A letter beyond the first plane (two UTF-16 units) leaves no half letter behind.
  std::string emoji = cp1254FromWide(L"x\xD83D\xDE00y");
  EXPECT_EQ('x', emoji.front());
  EXPECT_EQ('y', emoji.back());
  EXPECT_EQ(std::string::npos, emoji.find_first_not_of("xy?"));
}

TEST(TextCodePage, ABufferIsFilledAsFarAsItHoldsAndAlwaysEnded) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  cp1254FromWide(L"\x015F\x0131\x015F" L"e kapa\x011F\x0131", buffer, 6);
  EXPECT_STREQ("\xFE\xFD\xFE" "e ", buffer);
  EXPECT_EQ('x', buffer[6]);  // nothing written past the capacity
  cp1254FromWide(L"abc", buffer, 1);
  EXPECT_STREQ("", buffer);
  cp1254FromWide(nullptr, buffer, sizeof buffer);
  EXPECT_STREQ("", buffer);
}

TEST(TextCodePage, EmptyAndMissingTextsGiveEmptyTexts) {
  EXPECT_EQ(std::wstring(), wideFrom1254(""));
  EXPECT_EQ(std::wstring(), wideFrom1254(nullptr));
  EXPECT_EQ(std::string(), cp1254FromWide(L""));
  EXPECT_EQ(std::string(), utf8FromWide(nullptr));
}

TEST(TextCodePage, Utf8HoldsEveryLetterOfAPath) {
  EXPECT_EQ(std::string("C:\\S\xC3\xB6zl\xC3\xBCk \xC4\xB0\xC5\x9Fleri\\\xD0\xA1\xD0\xBB"),
            utf8FromWide(L"C:\\S\x00F6zl\x00FCk \x0130\x015Fleri\\\x0421\x043B"));
}
