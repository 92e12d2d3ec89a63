/*
 * Tests containsText, which checks whether the current scan text occurs in a headword, comparing
 * letters by the weights of the current direction. It also tests scanHeadwords, which feeds each
 * headword row to a callback. setScan sets the global direction, weights and scan text before each
 * check, and a brute-force counter serves as the reference for random inputs.
 */
#include "headwordScan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <random>
#include <string>
#include <vector>

#include "dictionaryFixture.h"

namespace {

// The direction is set before selectScanWeights, which takes no argument. snprintf truncates any
// text longer than scanText.
void setScan(int direction, const char* text) {
  currentDirection = direction;
  selectScanWeights();
  std::snprintf(scanText, sizeof scanText, "%s", text);
}

// The counting loop as first written: every position of a start is compared.
int containsTextByCounting(const char* headword) {
  // Example: "aab" in "aaab" fails at start 0 with 2 of 3 letters matching, and matches at start
  // 1. Empty scan text matches any headword, since the count 0 equals n at start 0.
  size_t n = std::strlen(scanText), length = std::strlen(headword);
  if (n > length) return 0;
  for (size_t i = 0; i + n <= length; ++i) {
    size_t count = 0;
    for (size_t j = 0; j < n; ++j) {
      count += sameLetter(static_cast<unsigned char>(scanText[j]),
                          static_cast<unsigned char>(headword[i + j]));
    }
    if (count == n) return 1;
  }
  return 0;
}

}  // namespace

TEST(ContainsText, MatchesLettersByTheDirectionsWeights) {
  struct Case {
    int direction;
    const char* scan;
    const char* headword;
    int expected;
  };
  const Case cases[] = {
      {DIRECTION_EN2TR, "ab", "AB", 1},       {DIRECTION_EN2TR, "ab", "cab", 1},
      {DIRECTION_EN2TR, "ab", "tABle", 1},    {DIRECTION_EN2TR, "ab", "a b", 0},
      {DIRECTION_EN2TR, "C++", "C--", 1},     {DIRECTION_EN2TR, "C++", "C 1", 1},
      {DIRECTION_EN2TR, "C++", "xc.-y", 1},   {DIRECTION_EN2TR, "C++", "Cab", 0},
      {DIRECTION_TR2EN, "ılık", "ILIK", 1},   {DIRECTION_TR2EN, "ılık", "ilik", 0},
      {DIRECTION_EN2TR, "ilik", "ILIK", 1},   {DIRECTION_EN2TR, "ılık", "x-l k", 1},
      {DIRECTION_EN2TR, "ılık", "ilik", 0},   {DIRECTION_TR2EN, "I", "ı", 1},
      {DIRECTION_TR2EN, "I", "i", 0},         {DIRECTION_TR2EN, "i", "İzmir", 1},
      {DIRECTION_EN2TR, "abcd", "abc", 0},    {DIRECTION_EN2TR, "abc", "abc", 1},
      {DIRECTION_EN2TR, "aab", "aaab", 1},    {DIRECTION_TR2EN, "şeker", "ŞEKERLİ", 1},
  };
  for (const Case& c : cases) {
    setScan(c.direction, c.scan);
    EXPECT_EQ(c.expected, containsText(c.headword))
        << c.direction << " '" << c.scan << "' in '" << c.headword << "'";
  }
  currentDirection = 0;
}

TEST(ContainsText, StoppingAtTheFirstMismatchFindsWhatCountingFinds) {
  // The fixed seed makes any failing pair reproducible. sizeof alphabet - 1 leaves out the
  // terminating zero.
  std::mt19937 random(1254);
  const char alphabet[] = "abAB -ıIiİ";
  auto randomText = [&](int maxLength) {
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text) c = alphabet[random() % (sizeof alphabet - 1)];
    return text;
  };
  for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
    for (int i = 0; i < 20000; ++i) {
      std::string scan = randomText(3), headword = randomText(8);
      setScan(direction, scan.c_str());
      ASSERT_EQ(containsTextByCounting(headword.c_str()), containsText(headword.c_str()))
          << "'" << scan << "' in '" << headword << "'";
    }
  }
  currentDirection = 0;
}

namespace {

// scanHeadwords hands each row name to this callback, which keeps only the names containing the
// scan text.
void collectMatch(void* context, const char* name) {
  if (containsText(name)) static_cast<std::vector<std::string>*>(context)->push_back(name);
}

}  // namespace

TEST(ScanHeadwords, ListsMatchesInIdOrderOncePerRow) {
  std::string path = fixturePath("scan.db");
  writeFixtureDictionary(path, {{"tABle", "x"}, {"cab", "x"}, {"AB", "x"}, {"a b", "x"}, {"cab", "y"}},
                         {{"kabak", "x"}});
  DbFailure failure;
  ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure));
  setScan(DIRECTION_EN2TR, "ab");
  std::vector<std::string> matches;
  ASSERT_TRUE(scanHeadwords(collectMatch, &matches, failure)) << failure.text;
  // Both "cab" rows come back and "a b" does not. tr2en's "kabak" is not listed under the English
  // direction.
  EXPECT_EQ((std::vector<std::string>{"AB", "cab", "cab", "tABle"}), matches);
  closeDictionary();
  currentDirection = 0;
}
