/*
 * Unit tests for the code page 1254 conversions: single bytes both ways through cp1254ToUnicode
 * and unicodeToCp1254, the UTF-8 decoder, encoder and validator (nextUtf8, appendUtf8,
 * isValidUtf8), and the whole-string conversions cp1254ToUtf8, utf8ToCp1254 and roughCp1254. The
 * byte tests walk fixed tables of expected pairs or all 256 bytes. The string tests check both the
 * returned flag and the output, because a conversion can report failure and still fill its output.
 */
#include "cp1254.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

// One expected pair, a code page byte and the Unicode scalar value it maps to, checked in both
// directions.
struct Mapping {
  unsigned char byte;
  std::uint32_t character;
};

// Every place where code page 1254 differs from Latin-1, and a few where it does not.
const Mapping MAPPINGS[] = {
    {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192},
    {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6},
    {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152}, {0x91, 0x2018},
    {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013},
    {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
    {0x9C, 0x0153}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xC7, 0x00C7}, {0xD0, 0x011E},
    {0xD6, 0x00D6}, {0xDC, 0x00DC}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xE7, 0x00E7},
    {0xF0, 0x011F}, {0xF6, 0x00F6}, {0xFC, 0x00FC}, {0xFD, 0x0131}, {0xFE, 0x015F},
    {0xFF, 0x00FF}, {0xE2, 0x00E2},
};

// Each pair must hold both ways; the streamed byte or code point names the failing table entry.
TEST(Cp1254, MapsEachSpecialPlaceBothWays) {
  for (const Mapping& mapping : MAPPINGS) {
    EXPECT_EQ(mapping.character, cp1254ToUnicode(mapping.byte)) << int(mapping.byte);
    // unicodeToCp1254 returns an int, with -1 for a character that has no byte, so the byte is
    // widened to int before comparing.
    EXPECT_EQ(int(mapping.byte), unicodeToCp1254(mapping.character)) << mapping.character;
  }
}

TEST(Cp1254, LeavesExactlySevenBytesUndefined) {
  std::set<int> undefined;
  // All 256 bytes are tried: each one that maps to NO_CHARACTER is collected, and each other one
  // must come back to itself, so the two directions are inverse on every defined byte.
  for (int byte = 0; byte < 256; ++byte) {
    std::uint32_t character = cp1254ToUnicode(static_cast<unsigned char>(byte));
    if (character == NO_CHARACTER) {
      undefined.insert(byte);
    } else {
      EXPECT_EQ(byte, unicodeToCp1254(character)) << byte;  // every defined byte round-trips
    }
  }
  // The undefined set must be exactly these seven bytes; one extra or missing byte fails the set
  // comparison.
  EXPECT_EQ((std::set<int>{0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}), undefined);
}

TEST(Cp1254, HasNoPlaceForWhatItGaveUp) {
  // Latin-1 letters displaced by Turkish ones, C1 controls, IPA, CJK, emoji.
  for (std::uint32_t character : {0x00D0u, 0x00DDu, 0x00DEu, 0x00F0u, 0x00FDu, 0x00FEu, 0x0081u,
                                  0x0259u, 0x02C8u, 0x4E2Du, 0x1F600u}) {
    // Each listed character must give -1, including one above the Basic Multilingual Plane.
    EXPECT_EQ(-1, unicodeToCp1254(character)) << character;
  }
}

// One UTF-8 input, whether nextUtf8 and isValidUtf8 must accept it, and for a valid input the
// single code point it holds.
struct Utf8Case {
  const char* bytes;
  bool valid;
  std::uint32_t character;  // of a valid single character
};

const Utf8Case UTF8_CASES[] = {
    {"A", true, 0x41},
    {"\xC4\xB1", true, 0x0131},
    {"\xE2\x82\xAC", true, 0x20AC},
    {"\xF0\x9F\x98\x80", true, 0x1F600},
    {"\xF4\x8F\xBF\xBF", true, 0x10FFFF},
    {"\xC0\x80", false, 0},           // overlong zero
    {"\xE0\x80\xAF", false, 0},       // overlong slash
    {"\xED\xA0\x80", false, 0},       // surrogate
    {"\xF4\x90\x80\x80", false, 0},   // beyond U+10FFFF
    {"\xE2\x82", false, 0},           // cut short
    {"\x80", false, 0},               // continuation without a lead
    {"\xF8\x88\x80\x80\x80", false, 0},  // five-byte form
    {"\xC3(", false, 0},              // lead followed by ASCII
};

TEST(Utf8, DecodesValidAndRejectsInvalidSequences) {
  for (const Utf8Case& test : UTF8_CASES) {
    std::string text = test.bytes;
    std::size_t position = 0;
    std::uint32_t character = 0;
    // nextUtf8 decodes one character at position and moves position past it. A valid case must
    // consume the whole string, so every valid input is exactly one character.
    bool decoded = nextUtf8(text.data(), text.size(), position, character);
    EXPECT_EQ(test.valid, decoded) << text;
    if (test.valid) {
      EXPECT_EQ(test.character, character);
      EXPECT_EQ(text.size(), position);
      std::string encoded;
      // Encoding the code point again must give the same bytes, which holds only because every
      // valid case is in shortest form.
      appendUtf8(character, encoded);
      EXPECT_EQ(text, encoded);
    }
    // bad starts at an arbitrary value; only the returned flag is checked here.
    std::size_t bad = 99;
    EXPECT_EQ(test.valid, isValidUtf8(text.data(), text.size(), bad)) << text;
  }
}

// Worked example: a and b are bytes 0 and 1, the two-byte sequence is 2 and 3, c and d are 4 and
// 5. The lead at 6 is followed by one continuation and then 'x', so the fault is reported at the
// lead, index 6, not at the 'x' at index 8.
TEST(Utf8, NamesTheFirstBadByte) {
  std::string text = "ab\xC3\xA7" "cd\xE2\x82x";
  std::size_t bad = 0;
  EXPECT_FALSE(isValidUtf8(text.data(), text.size(), bad));
  EXPECT_EQ(6u, bad);
}

TEST(Cp1254, ConvertsToUtf8AndFlagsUndefinedBytes) {
  std::string out;
  EXPECT_TRUE(cp1254ToUtf8("\xFD\xDE\x80", 3, out));
  EXPECT_EQ(u8"ıŞ€", out);
  out.clear();
  // An undefined byte makes the call return false, but conversion goes on: the byte becomes U+FFFD
  // and the byte after it is still converted.
  EXPECT_FALSE(cp1254ToUtf8("a\x81" "b", 3, out));
  EXPECT_EQ(u8"a\uFFFDb", out);
}

TEST(Cp1254, TakesUtf8BackAndRefusesWhatItCannotHold) {
  std::string out;
  const char turkish[] = u8"dirençlerİŞ€";
  // strlen counts UTF-8 bytes, not characters, which is the length the converter takes.
  EXPECT_TRUE(utf8ToCp1254(turkish, std::strlen(turkish), out));
  EXPECT_EQ("diren\xE7ler\xDD\xDE\x80", out);
  const char cyrillic[] = "\xD1\x81\xD0\xBB";  // "сл" in UTF-8
  // A character with no byte in the code page makes the whole call fail.
  EXPECT_FALSE(utf8ToCp1254(cyrillic, std::strlen(cyrillic), out));
  // A sequence cut off at the end of the input fails as invalid UTF-8.
  EXPECT_FALSE(utf8ToCp1254("a\xC3", 2, out));  // a cut sequence
  EXPECT_TRUE(utf8ToCp1254("", 0, out));
  EXPECT_EQ("", out);
}

}  // namespace

TEST(Cp1254, RoughlyReadsAnyUtf8WithAQuestionMarkForWhatItCannotHold) {
  const struct {
    std::string utf8;
    std::string rough;
  } cases[] = {
      {u8"ağaç", "a\xF0" "a\xE7"},
      {u8"Ω ohm", "? ohm"},             // no place in the code page
      {"a\xFF" "b\xC3", "a?b?"},         // no UTF-8: a stray byte, a cut sequence
      {"", ""},
  };
  // roughCp1254 never fails: each character the code page lacks and each byte that is not valid
  // UTF-8 becomes one '?', as the stray byte and the cut lead in the third case show.
  for (const auto& c : cases) EXPECT_EQ(c.rough, roughCp1254(c.utf8)) << c.utf8;
}

