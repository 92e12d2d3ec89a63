// The scan index against the row-by-row scan (the oracle) on the real FreeDict dictionary and on a
// synthetic one: the same matches in the same order for texts drawn from the headwords (at their
// start, at their end, whole, anywhere), with Turkish letters, accents and blanks among them; and
// the scan with wildcards against the same row-by-row scan with the pattern's plain meaning.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "builtDictionaries.h"
#include "dictionary.h"
#include "headwordPattern.h"
#include "scanIndex.h"
#include "scanOracle.h"

namespace {

std::vector<std::string> tableNames(int direction) {
  std::vector<std::string> names;
  std::string statement = std::string("SELECT name FROM ") + directionTable(direction) + " ORDER BY id";
  DbFailure failure;
  EXPECT_TRUE(forEachName(statement.c_str(),
                          [](void* context, const char* name) {
                            static_cast<std::vector<std::string>*>(context)->push_back(name);
                          },
                          &names, failure));
  return names;
}

// Texts drawn from the headwords: at their start, at their end, whole, anywhere.
std::vector<std::string> drawTexts(const std::vector<std::string>& names, std::mt19937& random,
                                   int count) {
  std::vector<std::string> texts = {"ab", "ar", "ı", "İ", "ş ", "é", "-", "  "};
  while (int(texts.size()) < count) {
    const std::string& name = names[random() % names.size()];
    if (name.empty()) continue;
    std::size_t from = random() % name.size();
    std::size_t length = 1 + random() % (name.size() - from);
    switch (texts.size() % 4) {
      case 0: texts.push_back(name.substr(0, length)); break;
      case 1: texts.push_back(name.substr(name.size() - length)); break;
      case 2: texts.push_back(name); break;
      default: texts.push_back(name.substr(from, std::min<std::size_t>(length, 4))); break;
    }
  }
  return texts;
}

// Patterns made from headwords: a few characters become "?", up to two runs a "*" (so that the
// plain meaning's trying of every split stays quick), now and then a star put before or after.
std::vector<std::string> drawPatterns(const std::vector<std::string>& names, std::mt19937& random,
                                      int count) {
  std::vector<std::string> patterns = {"trans*or", "?ip", "*l?k", "ab*", "*", "**", "?"};
  while (int(patterns.size()) < count) {
    std::string pattern = names[random() % names.size()];
    if (pattern.empty()) continue;
    int stars = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
      switch (random() % 8) {
        case 0: pattern[at] = '?'; break;
        case 1:
          if (stars++ < 2) pattern.replace(at, random() % (pattern.size() - at + 1), "*");
          break;
        default: break;
      }
    }
    if (random() % 4 == 0) pattern.insert(random() % 2 ? 0 : pattern.size(), "*");
    patterns.push_back(pattern);
  }
  return patterns;
}

typedef std::vector<std::string> (*DrawTexts)(const std::vector<std::string>& names,
                                              std::mt19937& random, int count);
typedef std::vector<std::string> (*RowByRowScan)(int direction, const std::string& text);

// count texts a direction drawn by draw, each searched with scan through the direction's scan
// index and with the row-by-row scan.
void checkAgainstTheRowByRowScan(const std::string& path, int count, DrawTexts draw,
                                 IndexScan scan, RowByRowScan rowByRow) {
  DbFailure failure;
  ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  std::mt19937 random(2006);
  for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
    ScanIndex index;
    ASSERT_TRUE(buildScanIndex(dictionaryDb, direction, index, failure)) << failure.text;
    std::vector<std::string> names = tableNames(direction);
    ASSERT_FALSE(names.empty());
    for (const std::string& text : draw(names, random, count)) {
      ASSERT_EQ(rowByRow(direction, text), namesFound(scan, index, text))
          << direction << " \"" << text << "\"";
    }
  }
  closeDictionary();
}

TEST(ScanIndexOnBuiltDictionaries, FreedictFindsWhatTheRowByRowScanFinds) {
  std::string path = freedictDictionary();
  if (path.empty()) GTEST_SKIP() << "FreeDict is not installed";
  checkAgainstTheRowByRowScan(path, 120, drawTexts, findInScanIndex, rowByRowMatches);
}

TEST(ScanIndexOnBuiltDictionaries, ASyntheticDictionaryFindsWhatTheRowByRowScanFinds) {
  std::string path = syntheticDictionary(50000);
  ASSERT_FALSE(path.empty());
  checkAgainstTheRowByRowScan(path, 80, drawTexts, findInScanIndex, rowByRowMatches);
}

TEST(ScanIndexOnBuiltDictionaries, FreedictPatternsFindWhatTheRowByRowScanFinds) {
  std::string path = freedictDictionary();
  if (path.empty()) GTEST_SKIP() << "FreeDict is not installed";
  checkAgainstTheRowByRowScan(path, 60, drawPatterns, findPatternInScanIndex,
                              rowByRowPatternMatches);
}

}  // namespace
