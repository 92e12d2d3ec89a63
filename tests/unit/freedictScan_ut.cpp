// The scan index against the row-by-row scan (the oracle) on the real FreeDict dictionary and on a
// synthetic one: the same matches in the same order for texts drawn from the headwords (at their
// start, at their end, whole, anywhere), with Turkish letters, accents and blanks among them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "builtDictionaries.h"
#include "dictionary.h"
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

void checkAgainstTheRowByRowScan(const std::string& path, int textsPerDirection) {
  DbFailure failure;
  ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  std::mt19937 random(2006);
  for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
    ScanIndex index;
    ASSERT_TRUE(buildScanIndex(dictionaryDb, direction, index, failure)) << failure.text;
    std::vector<std::string> names = tableNames(direction);
    ASSERT_FALSE(names.empty());
    std::vector<std::string> texts = {"ab", "ar", "ı", "İ", "ş ", "é", "-", "  "};
    while (int(texts.size()) < textsPerDirection) {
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
    for (const std::string& text : texts) {
      std::vector<std::string> found;
      findInScanIndex(index, text.c_str(),
                      [](void* context, const char* name) {
                        static_cast<std::vector<std::string>*>(context)->push_back(name);
                      },
                      &found);
      ASSERT_EQ(rowByRowMatches(direction, text), found) << direction << " \"" << text << "\"";
    }
  }
  closeDictionary();
}

TEST(ScanIndexOnBuiltDictionaries, FreedictFindsWhatTheRowByRowScanFinds) {
  std::string path = freedictDictionary();
  if (path.empty()) GTEST_SKIP() << "FreeDict is not installed";
  checkAgainstTheRowByRowScan(path, 120);
}

TEST(ScanIndexOnBuiltDictionaries, ASyntheticDictionaryFindsWhatTheRowByRowScanFinds) {
  std::string path = syntheticDictionary(50000);
  ASSERT_FALSE(path.empty());
  checkAgainstTheRowByRowScan(path, 80);
}

}  // namespace
