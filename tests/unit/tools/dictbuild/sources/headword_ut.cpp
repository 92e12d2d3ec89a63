/*
 * Checks convertHeadword and its helpers. convertHeadword trims a UTF-8 headword and converts it
 * to code page 1254. When it cannot, it returns a status giving the reason, plus the offending
 * character for characters outside the code page or with RTF meaning. The helpers decide which
 * statuses stop a build and how a status is described.
 */
#include "sources/headword.h"

#include <gtest/gtest.h>

namespace {

// The expected output is compared only when the status is OK and cp1254 is non-empty. The expected
// character is compared only for the two statuses that report one.
struct Case {
  std::string utf8;
  HeadwordStatus status;
  const char* cp1254;        // the converted headword when OK
  std::uint32_t character;   // the offending character otherwise
};

TEST(Headword, ConvertsOrSaysWhyNot) {
  // The 200- and 201-letter cases put the length limit between them. When a headword has both
  // invalid UTF-8 and an unconvertible character, invalid UTF-8 is reported whatever comes first.
  const Case cases[] = {
      {"o'clock", HEADWORD_OK, "o'clock", 0},
      {u8"Ali'nin", HEADWORD_OK, "Ali'nin", 0},
      {u8"  çığ  ", HEADWORD_OK, "\xE7\xFD\xF0", 0},  // blanks trimmed
      {u8"İstanbul", HEADWORD_OK, "\xDDstanbul", 0},
      {u8"façade (Fr.)", HEADWORD_OK, "fa\xE7" "ade (Fr.)", 0},
      {"", HEADWORD_EMPTY, "", 0},
      {"   ", HEADWORD_EMPTY, "", 0},
      {"bad\xC3", HEADWORD_INVALID_UTF8, "", 0},
      {u8"devýate", HEADWORD_NOT_CP1254, "", 0xFD},     // ý gave its place to ı
      {u8"ə then \xC3", HEADWORD_INVALID_UTF8, "", 0},  // invalid UTF-8 wins over skipping
      {u8"schwa ə", HEADWORD_NOT_CP1254, "", 0x259},
      {"a\\b", HEADWORD_RTF_CHARACTER, "", '\\'},
      {"{a}", HEADWORD_RTF_CHARACTER, "", '{'},
      {"tab\there", HEADWORD_RTF_CHARACTER, "", '\t'},
      {std::string(200, 'a'), HEADWORD_OK, "", 0},
      {std::string(201, 'a'), HEADWORD_TOO_LONG, "", 0},
  };
  for (const Case& test : cases) {
    std::string out;
    std::uint32_t character = 0;
    HeadwordStatus status = convertHeadword(test.utf8.data(), test.utf8.size(), out, character);
    EXPECT_EQ(test.status, status) << test.utf8;
    if (status == HEADWORD_OK && *test.cp1254) {
      EXPECT_EQ(std::string(test.cp1254), out);
    }
    if (status == HEADWORD_NOT_CP1254 || status == HEADWORD_RTF_CHARACTER) {
      EXPECT_EQ(test.character, character) << test.utf8;
    }
  }
}

// Only invalid UTF-8 and empty headwords are fatal. The other statuses let the headword be skipped
// with a report, as the tsv import does with "schwa ə".
TEST(Headword, OnlyInvalidUtf8AndEmptyStopTheBuild) {
  EXPECT_TRUE(isFatalHeadwordStatus(HEADWORD_INVALID_UTF8));
  EXPECT_TRUE(isFatalHeadwordStatus(HEADWORD_EMPTY));
  EXPECT_FALSE(isFatalHeadwordStatus(HEADWORD_NOT_CP1254));
  EXPECT_FALSE(isFatalHeadwordStatus(HEADWORD_RTF_CHARACTER));
  EXPECT_FALSE(isFatalHeadwordStatus(HEADWORD_TOO_LONG));
  // The code point is written as U+ followed by hex digits, padded so that 0x259 shows as U+0259.
  EXPECT_EQ("character U+0259 outside code page 1254",
            describeHeadwordStatus(HEADWORD_NOT_CP1254, 0x259));
}

}  // namespace
