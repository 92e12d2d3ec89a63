#include "headwordPattern.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dictionary.h"
#include "scanOracle.h"
#include "tableHeadwords.h"

namespace {

ScanIndex indexOf(int direction, const std::vector<std::string>& names) {
  ScanIndex index;
  index.direction = direction;
  for (const std::string& name : names) addToScanIndex(index, name.data(), name.size());
  return index;
}

std::vector<std::string> patternMatches(const ScanIndex& index, const std::string& pattern) {
  return namesFound(findPatternInScanIndex, index, pattern);
}

TEST(HeadwordPattern, AWildcardIsAStarOrAQuestionMark) {
  const struct {
    const char* text;
    bool wildcard;
  } cases[] = {
      {"trans*or", true}, {"?ip", true}, {"*", true},     {"ab?", true},
      {"tip", false},     {"C++", false}, {"a-b.c", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.wildcard, hasScanWildcard(c.text)) << c.text;
}

// Code page 1254, as every literal.
TEST(HeadwordPattern, CoversWholeHeadwordsUnderTheDirectionsWeights) {
  const struct {
    int direction;
    const char* pattern;
    const char* name;
    bool covered;
  } cases[] = {
      // A star in the middle; never a part of the headword.
      {DIRECTION_EN2TR, "trans*or", "transistor", true},
      {DIRECTION_EN2TR, "trans*or", "translator", true},
      {DIRECTION_EN2TR, "trans*or", "transor", true},
      {DIRECTION_EN2TR, "trans*or", "transistors", false},
      {DIRECTION_EN2TR, "trans*or", "atransistor", false},
      {DIRECTION_EN2TR, "trans*or", "transistr", false},
      // A star at the end or at the start.
      {DIRECTION_EN2TR, "trans*", "trans", true},
      {DIRECTION_EN2TR, "trans*", "transport", true},
      {DIRECTION_EN2TR, "trans*", "tran", false},
      {DIRECTION_EN2TR, "*or", "or", true},
      {DIRECTION_EN2TR, "*or", "resistor", true},
      {DIRECTION_EN2TR, "*or", "orb", false},
      // A question mark is one character of the headword, no more and no fewer.
      {DIRECTION_EN2TR, "?ip", "tip", true},
      {DIRECTION_EN2TR, "?ip", "Zip", true},
      {DIRECTION_EN2TR, "?ip", "ip", false},
      {DIRECTION_EN2TR, "?ip", "chip", false},
      {DIRECTION_EN2TR, "?ip", "tips", false},
      {DIRECTION_EN2TR, "??", "ab", true},
      {DIRECTION_EN2TR, "??", "a", false},
      {DIRECTION_EN2TR, "??", "abc", false},
      {DIRECTION_EN2TR, "*?", "a", true},
      {DIRECTION_EN2TR, "*?", "", false},
      {DIRECTION_EN2TR, "t?a*s", "transistors", true},
      // Several stars, and stars that have to give back what they took.
      {DIRECTION_EN2TR, "*a*b*c*", "xaybzc", true},
      {DIRECTION_EN2TR, "*a*b*c*", "cba", false},
      {DIRECTION_EN2TR, "t*n*r", "transistor", true},
      {DIRECTION_EN2TR, "t*n*r", "tiny", false},
      {DIRECTION_EN2TR, "*ab", "aab", true},
      {DIRECTION_EN2TR, "*aab", "aaab", true},
      {DIRECTION_EN2TR, "a*b*c", "abcbc", true},
      {DIRECTION_EN2TR, "a*a", "a", false},
      {DIRECTION_EN2TR, "a**b", "ab", true},
      // Only stars: every headword, the empty one too.
      {DIRECTION_EN2TR, "*", "", true},
      {DIRECTION_EN2TR, "*", "anything at all", true},
      {DIRECTION_EN2TR, "***", "x-y", true},
      // Case and the kind of non-letter do not count; in English a Turkish letter weighs as one.
      {DIRECTION_EN2TR, "TrAnS*", "transport", true},
      {DIRECTION_EN2TR, "trans*", "TRANSPORT", true},
      {DIRECTION_EN2TR, "c++*", "C--", true},
      {DIRECTION_EN2TR, "a b*", "a-bc", true},
      {DIRECTION_EN2TR, "a b*", "axbc", false},
      {DIRECTION_EN2TR, "?ılık", "x-l k", true},
      // Turkish: I pairs with ı and İ with i; the letters with marks are letters of their own.
      {DIRECTION_TR2EN, "I*K", "ılık", true},
      {DIRECTION_TR2EN, "i*", "İzmir", true},
      {DIRECTION_TR2EN, "ı*", "izmir", false},
      {DIRECTION_TR2EN, "İZM?R", "izmir", true},
      {DIRECTION_TR2EN, "?ş", "Iş", true},
      {DIRECTION_TR2EN, "*ş", "iş", true},
      {DIRECTION_TR2EN, "*s", "iş", false},
      {DIRECTION_TR2EN, "ç*", "cam", false},
      {DIRECTION_TR2EN, "Ç*K", "çiçek", true},
      {DIRECTION_TR2EN, "ö*ü", "ÖLÇÜ", true},
      {DIRECTION_TR2EN, "?ğ?ç", "ağaç", true},
  };
  for (const auto& c : cases) {
    ScanIndex index = indexOf(c.direction, {c.name});
    std::vector<std::string> expected;
    if (c.covered) expected.push_back(c.name);
    EXPECT_EQ(expected, patternMatches(index, c.pattern))
        << c.direction << " \"" << c.pattern << "\" \"" << c.name << "\"";
  }
}

TEST(HeadwordPattern, ListsTheCoveredHeadwordsOfAnIndexInIdOrderEachOnce) {
  ScanIndex english = indexOf(DIRECTION_EN2TR, {"trade", "transistor", "Transistors", "translator",
                                                "TRANSFORMER", "", "trans-or", "tip", "chip"});
  EXPECT_EQ((std::vector<std::string>{"transistor", "translator", "trans-or"}),
            patternMatches(english, "trans*or"));
  EXPECT_EQ((std::vector<std::string>{"tip"}), patternMatches(english, "?ip"));
  EXPECT_EQ((std::vector<std::string>{"tip", "chip"}), patternMatches(english, "*ip"));
  EXPECT_EQ((std::vector<std::string>{}), patternMatches(english, "trans*x"));
  // Only stars: every headword, in its place.
  std::vector<std::string> all = {"trade", "transistor", "Transistors", "translator",
                                  "TRANSFORMER", "", "trans-or", "tip", "chip"};
  EXPECT_EQ(all, patternMatches(english, "**"));

  // A name ends at its first zero byte, as in the plain scan.
  ScanIndex cut = indexOf(DIRECTION_EN2TR, {std::string("ab\0cd", 5), "abcd"});
  EXPECT_EQ((std::vector<std::string>{"ab"}), patternMatches(cut, "a?"));
  EXPECT_EQ((std::vector<std::string>{"abcd"}), patternMatches(cut, "a*d"));

  ScanIndex turkish = indexOf(DIRECTION_TR2EN, {"ılık", "ilik", "ILIK", "kılık", "İlik"});
  EXPECT_EQ((std::vector<std::string>{"ılık", "ILIK"}), patternMatches(turkish, "I?IK"));
  EXPECT_EQ((std::vector<std::string>{"ilik", "İlik"}), patternMatches(turkish, "i*"));
}

// Random names of letters of both alphabets in both cases, blanks and punctuation, and patterns
// made from them: the matcher covers what the pattern's meaning written out plainly covers.
TEST(HeadwordPattern, CoversWhatThePlainMeaningCovers) {
  std::mt19937 random(1254);
  const std::string letters = "abAB iIıİşŞ-.";
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) {
    std::string name(random() % 9, ' ');
    for (char& c : name) c = letters[random() % letters.size()];
    names.push_back(name);
  }
  for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
    ScanIndex index = indexOf(direction, names);
    for (int i = 0; i < 300; ++i) {
      std::string pattern = names[random() % names.size()];
      // Some characters become a question mark, some runs a star.
      for (std::size_t at = 0; at < pattern.size(); ++at) {
        switch (random() % 6) {
          case 0: pattern[at] = '?'; break;
          case 1: pattern.replace(at, random() % (pattern.size() - at + 1), "*"); break;
          default: break;
        }
      }
      if (random() % 4 == 0) pattern.insert(random() % (pattern.size() + 1), "*");
      std::vector<std::string> expected;
      for (const std::string& name : names) {
        if (patternCovers(directionWeights(direction), pattern.c_str(), name.c_str())) {
          expected.push_back(name);
        }
      }
      ASSERT_EQ(expected, patternMatches(index, pattern)) << direction << " \"" << pattern << "\"";
    }
  }
}

}  // namespace
