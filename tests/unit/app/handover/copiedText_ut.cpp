// What a copy must be to be looked up, and the timing of two copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "handover/copiedText.h"
#include "handover/doubleCopy.h"

TEST(CopiedText, AWordOrATermOfUpToFiveWordsIsLookedUpTrimmed) {
  struct Case {
    const char* copied;
    const char* word;
  };
  const Case cases[] = {
      {"transistor", "transistor"},
      {"  transistor\t", "transistor"},
      {"transistor\r\n", "transistor"},               // a word copied with its line end
      {"\r\n  \n transistor \r\n\t\r\n", "transistor"},  // blank lines around it
      {"root mean square value", "root mean square value"},
      {"one two three four five", "one two three four five"},
      {"a  b", "a  b"},                                // words, not spaces, are counted
      {"\xFE\xFD\xFE" "e", "\xFE\xFD\xFE" "e"},        // şışe
      {"\xDDzmir", "\xDDzmir"},                        // İzmir
      {"caf\xE9", "caf\xE9"},
      {"p-n junction", "p-n junction"},
      {"O'Brien", "O'Brien"},
      {"don\x92t", "don\x92t"},                        // a typographic apostrophe
      {"8086", "8086"},
      {"\xA0word\xA0", "word"},                        // no-break spaces around it
      {"12345678901234567890123456789012", "12345678901234567890123456789012"},  // 32
  };
  for (const Case& c : cases) {
    char word[LOOKUP_TEXT_LIMIT + 1] = "x";
    EXPECT_EQ(kCopiedWord, copiedWord(c.copied, word)) << c.copied;
    EXPECT_STREQ(c.word, word) << c.copied;
  }
}

TEST(CopiedText, EverythingElseIsIgnoredWithItsReason) {
  const std::string over200(201, 'a');
  const std::string lineOf200 = std::string(100, ' ') + "word" + std::string(96, ' ');
  struct Case {
    std::string copied;
    CopiedTextKind kind;
  };
  const Case cases[] = {
      {"", kCopiedBlank},
      {" \t\r\n ", kCopiedBlank},
      {"first line\r\nsecond line", kCopiedSeveralLines},
      {"first\nsecond", kCopiedSeveralLines},
      {"first\rsecond", kCopiedSeveralLines},
      {over200, kCopiedTooLong},
      {"123456789012345678901234567890123", kCopiedTooLong},  // 33 characters on the line
      {"one two three four five six", kCopiedTooManyWords},
      {"C:\\Windows\\notepad.exe", kCopiedNotAWord},
      {"http://example.com", kCopiedNotAWord},
      {"word.", kCopiedNotAWord},
      {"a,b", kCopiedNotAWord},
      {"tab\tinside", kCopiedNotAWord},
      {"?????", kCopiedNotAWord},  // letters code page 1254 lacks, as they arrive here
      {"2\xD7" "3", kCopiedNotAWord},  // ×
  };
  for (const Case& c : cases) {
    char word[LOOKUP_TEXT_LIMIT + 1] = "x";
    EXPECT_EQ(c.kind, copiedWord(c.copied.c_str(), word)) << c.copied;
    EXPECT_STREQ("", word) << c.copied;
    EXPECT_STRNE("", copiedTextReason(c.kind));
  }
  // 200 characters are still read: a word among blanks.
  char word[LOOKUP_TEXT_LIMIT + 1];
  EXPECT_EQ(kCopiedWord, copiedWord(lineOf200.c_str(), word));
  EXPECT_STREQ("word", word);
}

TEST(CopiedText, OnlyLettersOfTurkishAloneMakeATextTurkish) {
  for (const char* turkish : {"\xFD", "\xDD", "\xF0", "\xD0", "\xFE", "\xDE", "ka\xFE\xFDk"}) {
    EXPECT_TRUE(hasTurkishLetters(turkish)) << turkish;
  }
  // ç ö ü and I i are English letters too, or at least not only Turkish ones.
  for (const char* other : {"computer", "\xE7\xF6\xFC\xC7\xD6\xDC", "Iii", ""}) {
    EXPECT_FALSE(hasTurkishLetters(other)) << other;
  }
}

TEST(DoubleCopy, TheSameTextTwiceWithin600MillisecondsIsADoubleCopy) {
  struct Copy {
    const char* text;
    std::uint32_t at;
    bool doubled;
  };
  struct Case {
    const char* name;
    std::vector<Copy> copies;
  };
  const Case cases[] = {
      {"one copy", {{"word", 1000, false}}},
      {"twice quickly", {{"word", 1000, false}, {"word", 1300, true}}},
      {"exactly 600 ms", {{"word", 1000, false}, {"word", 1600, true}}},
      {"601 ms", {{"word", 1000, false}, {"word", 1601, false}}},
      {"one second apart", {{"word", 1000, false}, {"word", 2000, false}}},
      {"two texts", {{"word", 1000, false}, {"other", 1200, false}}},
      {"a third copy starts a new pair",
       {{"word", 1000, false}, {"word", 1200, true}, {"word", 1400, false}, {"word", 1500, true}}},
      {"a late copy is the first of a new pair",
       {{"word", 1000, false}, {"word", 2000, false}, {"word", 2300, true}}},
      {"across the clock's wrap", {{"word", 0xFFFFFF00u, false}, {"word", 0x100u, true}}},
  };
  for (const Case& c : cases) {
    DoubleCopyWatch watch;
    for (const Copy& copy : c.copies) {
      EXPECT_EQ(copy.doubled, isDoubleCopy(watch, copy.text, copy.at)) << c.name << " at " << copy.at;
    }
  }
}
