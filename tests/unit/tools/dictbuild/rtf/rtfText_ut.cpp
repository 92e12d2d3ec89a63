#include "rtf/rtfText.h"

#include <gtest/gtest.h>

#include <cstring>

#include <cstdint>
#include <random>

#include "cp1254.h"
#include "rtf/rtfCheck.h"

namespace {

struct Conversion {
  const char* plain;  // UTF-8
  const char* rtf;    // code page 1254
};

// Both directions: plainToRtf writes the fragment and rtfToPlain reads it back exactly.
const Conversion CONVERSIONS[] = {
    {"", ""},
    {"plain words", "plain words"},
    {"one\ntwo", "one\\par two"},
    {"one\n two", "one\\par  two"},  // the delimiter space is the escape's, the next is text
    {"\n\n", "\\par \\par "},
    {"a\tb", "a\\tab b"},
    {"back\\slash", "back\\\\slash"},
    {"{group}", "\\{group\\}"},
    {"\\par", "\\\\par"},  // a literal backslash-word stays text
    {u8"ağaç ılık İş Şu Ğ ö ü", "a\xF0" "a\xE7 \xFDl\xFDk \xDD\xFE \xDEu \xD0 \xF6 \xFC"},
    {u8"â î û é", "\xE2 \xEE \xFB \xE9"},
    {u8"€ “q” – …", "\x80 \x93q\x94 \x96 \x85"},
    {u8"/ˈeɪ/", "/\\u712?e\\u618?/"},
    {u8"ə?", "\\u601??"},              // a question mark after the fallback is text
    {u8"ə5", "\\u601?5"},
    {u8"\u0081", "\\u129?"},             // C1 control: no byte of its own
    {u8"\u8000", "\\u-32768?"},          // signed 16-bit
    {u8"\uFFFD", "\\u-3?"},
    {u8"😀", "\\u-10179?\\u-8704?"},     // U+1F600 as a surrogate pair
    {u8"x𝄞y", "x\\u-10188?\\u-8930?y"},  // U+1D11E
};

TEST(RtfText, ConvertsPlainTextToTheFragment) {
  for (const Conversion& test : CONVERSIONS) {
    std::string rtf;
    TextFault fault;
    EXPECT_TRUE(plainToRtf(test.plain, std::strlen(test.plain), rtf, fault)) << test.plain;
    EXPECT_EQ(std::string(test.rtf), rtf) << test.plain;
    EXPECT_EQ(nullptr, fault.what);
  }
}

TEST(RtfText, ReadsTheFragmentBackToPlainText) {
  for (const Conversion& test : CONVERSIONS) {
    std::string plain;
    EXPECT_TRUE(rtfToPlain(test.rtf, std::strlen(test.rtf), plain)) << test.rtf;
    EXPECT_EQ(std::string(test.plain), plain) << test.rtf;
  }
}

struct Fault {
  std::string plain;
  const char* what;
  std::size_t offset;
};

TEST(RtfText, RefusesControlCharactersAndInvalidUtf8) {
  const Fault faults[] = {
      {std::string("ab\x01" "c"), "control character", 2},
      {std::string("a\rb"), "control character", 1},
      {std::string("nul\0x", 5), "control character", 3},
      {std::string("del\x7F"), "control character", 3},
      {std::string(u8"ç\xC3"), "invalid UTF-8", 2},
      {std::string("\xED\xA0\x80"), "invalid UTF-8", 0},
  };
  for (const Fault& test : faults) {
    std::string rtf;
    TextFault fault;
    EXPECT_FALSE(plainToRtf(test.plain.data(), test.plain.size(), rtf, fault)) << test.plain;
    ASSERT_NE(nullptr, fault.what);
    EXPECT_STREQ(test.what, fault.what);
    EXPECT_EQ(test.offset, fault.offset);
  }
}

struct Reading {
  const char* rtf;
  const char* plain;
  bool complete;
};

// Fragments other programs may have written: what has a plain form is read, the rest dropped
// and reported.
const Reading READINGS[] = {
    {"\\'e7\\'fd", u8"çı", true},
    {"\\u601 ?", u8"ə", true},        // delimiter space before the fallback
    {"\\u601\\'3f!", u8"ə!", true},   // fallback written as a hex byte
    {"\\~\\-\\_", u8"\u00A0\u00AD\u2011", true},
    {"a\r\nb", "ab", true},            // raw line ends mean nothing in RTF
    {"{\\b bold}", "bold", false},
    {"\\fs22 x", "x", false},
    {"\\u-10179?z", u8"\uFFFDz", false},  // high surrogate without its pair
    {"\\u-8704?", u8"\uFFFD", false},     // low surrogate alone
    {"a\x81", u8"a\uFFFD", false},
    {"\\'81", u8"\uFFFD", false},
    {"tail\\", "tail", false},
    {"a\x01z", "az", false},
};

TEST(RtfText, ReadsForeignFragmentsAsFarAsTheyHavePlainForm) {
  for (const Reading& test : READINGS) {
    std::string plain;
    EXPECT_EQ(test.complete, rtfToPlain(test.rtf, std::strlen(test.rtf), plain)) << test.rtf;
    EXPECT_EQ(std::string(test.plain), plain) << test.rtf;
  }
}

// Random texts of everything a text may hold: conversion there and back is the identity
// and the fragment is always one the program shows.
TEST(RtfText, RandomTextsSurviveTheRoundTrip) {
  std::mt19937 random(12345);
  const std::uint32_t pool[] = {'a', 'Z', ' ', '\n', '\t', '\\', '{', '}', '?', '0', '-', 0x00E7,
                                0x0131, 0x0130, 0x011F, 0x015E, 0x20AC, 0x00A0, 0x0259, 0x02C8,
                                0x0081, 0x8000, 0xFFFD, 0xFFFF, 0x1F600, 0x10FFFF, 0x00FD};
  for (int round = 0; round < 500; ++round) {
    std::string plain;
    int length = int(random() % 60);
    for (int i = 0; i < length; ++i) {
      appendUtf8(pool[random() % (sizeof pool / sizeof pool[0])], plain);
    }
    std::string rtf, back;
    TextFault fault;
    ASSERT_TRUE(plainToRtf(plain.data(), plain.size(), rtf, fault)) << plain;
    std::size_t offset;
    EXPECT_EQ(nullptr, findEntryTextFault(rtf.data(), rtf.size(), offset)) << rtf;
    EXPECT_TRUE(rtfToPlain(rtf.data(), rtf.size(), back)) << rtf;
    EXPECT_EQ(plain, back) << rtf;
  }
}

}  // namespace
