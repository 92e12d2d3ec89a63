/*
 * Tests spelling suggestions. spellingCost weighs typed text against a headword, and
 * suggestionLimit picks the cost a text may reach. suggestHeadwords ranks the headwords of a
 * folded index built from a fixture dictionary, and wordSuggestions asks a loaded Hunspell
 * stemmer. The fixture tests set currentDirection before building, and TearDown closes the
 * dictionary and resets that direction. Expected costs are written in terms of EDIT_COST,
 * MARK_COST and NEIGHBOUR_KEY_COST rather than plain numbers.
 */
#include "spellingSuggestions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionaryFixture.h"
#include "morphologyFixture.h"
#include "wordStems.h"

namespace {

// Code page 1254, as every literal.
constexpr int NO_LIMIT = 1000;

TEST(SpellingCost, WeighsEditsMarksNeighbouringKeysAndCase) {
  // Costs add up per difference. A missing, extra or wrong letter, or two neighbours swapped,
  // costs EDIT_COST. A letter differing only by marks costs MARK_COST, a key beside the right one
  // costs NEIGHBOUR_KEY_COST, and case costs nothing.
  const struct {
    const char* typed;
    const char* headword;
    int limit;
    int cost;
  } cases[] = {
      {"receive", "receive", NO_LIMIT, 0},
      {"recieve", "receive", NO_LIMIT, EDIT_COST},  // two neighbours swapped
      {"transistr", "transistor", NO_LIMIT, EDIT_COST},
      {"transistoor", "transistor", NO_LIMIT, EDIT_COST},
      {"kondansator", "kondansatör", NO_LIMIT, MARK_COST},
      {"sogutucu", "soğutucu", NO_LIMIT, MARK_COST},
      {"sogutucü", "soğutucu", NO_LIMIT, 2 * MARK_COST},
      {"isik", "ışık", NO_LIMIT, 3 * MARK_COST},
      {"cafe", "café", NO_LIMIT, MARK_COST},
      {"ısık", "isik", NO_LIMIT, 2 * MARK_COST},  // i and ı are two letters
      {"İ", "ı", NO_LIMIT, MARK_COST},
      // Case costs nothing; I is the capital of both i and ı.
      {"RECEIVE", "receive", NO_LIMIT, 0},
      {"İSİM", "isim", NO_LIMIT, 0},
      {"ISIK", "ısık", NO_LIMIT, 0},
      {"ISIK", "isik", NO_LIMIT, 0},
      {"IŞIK", "Işık", NO_LIMIT, 0},
      {"ÇÖĞÜŞ", "çöğüş", NO_LIMIT, 0},
      // Neighbouring keys: English rows, then the Turkish row ends.
      {"cst", "cat", NO_LIMIT, NEIGHBOUR_KEY_COST},
      {"kalen", "kalem", NO_LIMIT, NEIGHBOUR_KEY_COST},
      {"daü", "dağ", NO_LIMIT, NEIGHBOUR_KEY_COST},
      {"kıi", "kış", NO_LIMIT, NEIGHBOUR_KEY_COST},
      {"gçç", "göç", NO_LIMIT, NEIGHBOUR_KEY_COST},
      {"kolı", "kolo", NO_LIMIT, NEIGHBOUR_KEY_COST},  // ı beside o on the Turkish keyboard
      {"cxt", "cat", NO_LIMIT, EDIT_COST},             // x is no neighbour of a
      {"act", "cat", NO_LIMIT, EDIT_COST},
      {"cta", "act", NO_LIMIT, 2 * EDIT_COST},
      {"abc", "", NO_LIMIT, 3 * EDIT_COST},
      {"", "abc", NO_LIMIT, 3 * EDIT_COST},
      // Above the limit: limit + 1.
      {"recieve", "receive", EDIT_COST - 1, EDIT_COST},
      {"recieve", "receive", EDIT_COST, EDIT_COST},
      {"abcdef", "uvwxyz", 2 * EDIT_COST, 2 * EDIT_COST + 1},
      {"a", "abcd", 2 * EDIT_COST, 2 * EDIT_COST + 1},
      {"sogutucu", "soğutucu", 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.cost, spellingCost(c.typed, c.headword, c.limit))
        << c.typed << " / " << c.headword << " up to " << c.limit;
  }
}

// Symmetry is checked over every ordered pair, each word against itself included.
TEST(SpellingCost, IsTheSameBothWays) {
  const char* const words[] = {"recieve", "receive", "ışık", "ISIK", "kalem", "soğutucu", "cta"};
  for (const char* a : words) {
    for (const char* b : words) {
      EXPECT_EQ(spellingCost(a, b, NO_LIMIT), spellingCost(b, a, NO_LIMIT)) << a << " / " << b;
    }
  }
}

// A limit only cuts the cost short: below it the cost is the whole cost, above it limit + 1.
TEST(SpellingCost, ALimitGivesTheWholeCostOrLimitPlusOne) {
  const char letters[] = "abcdeişıoöçs";
  std::mt19937 random(2006);
  auto word = [&] {
    std::string text(random() % 9, ' ');
    for (char& c : text) c = letters[random() % (sizeof letters - 1)];
    return text;
  };
  for (int i = 0; i < 2000; ++i) {
    std::string a = word();
    // Half the pairs are unrelated words, and the other half share the first half of a, so close
    // pairs occur as well as distant ones.
    std::string b = random() % 2 ? word() : a.substr(0, a.size() / 2) + word().substr(0, 2);
    int whole = spellingCost(a.c_str(), b.c_str(), NO_LIMIT);
    // The limits run from zero up to three edits, so both the whole cost and limit + 1 get
    // checked.
    for (int limit : {0, MARK_COST, EDIT_COST, MAX_SUGGESTION_COST, 3 * EDIT_COST}) {
      EXPECT_EQ(whole <= limit ? whole : limit + 1, spellingCost(a.c_str(), b.c_str(), limit))
          << a << " / " << b << " up to " << limit;
    }
  }
}

TEST(SpellingCost, ShortTextsAllowOneEdit) {
  // Texts of three or four letters, cta and ışık, get one edit, while kalen with five gets
  // MAX_SUGGESTION_COST.
  EXPECT_EQ(EDIT_COST, suggestionLimit("cta"));
  EXPECT_EQ(EDIT_COST, suggestionLimit("ışık"));
  EXPECT_EQ(MAX_SUGGESTION_COST, suggestionLimit("kalen"));
}

// English words with counts in en_frequency, and Turkish words whose groups differ in rows. The
// expected costs are worked out by hand from the constants.
class SpellingSuggestionsTest : public testing::Test {
 protected:
  void SetUp() override {
    // en_frequency gives counts to four English words; in Turkish, kalın has two rows and kalan
    // three, so their groups differ in rows.
    path = fixturePath("spellingSuggestions.db");
    writeFixtureDictionary(path,
                           {{"receive", "1. almak"}, {"relieve", "1. rahatlatmak"},
                            {"receiver", "1. alıcı"}, {"deceive", "1. aldatmak"},
                            {"receives", "1. alır"}, {"recipe", "1. tarif"},
                            {"reprieve", "1. erteleme"}, {"cat", "1. kedi"}, {"act", "1. eylem"}},
                           {{"kalem", "pen"}, {"kale", "castle"}, {"kalın", "thick"},
                            {"kalın", "fat"}, {"kalan", "remaining"}, {"kalan", "rest"},
                            {"kalan", "remainder"}, {"ışık", "light"}, {"isim", "name"}});
    // en_frequency is added to the file after it is written and before it is opened, so the opened
    // dictionary sees it.
    execOnFile(path,
               "CREATE TABLE en_frequency (name TEXT PRIMARY KEY, count INTEGER);"
               "INSERT INTO en_frequency VALUES ('relieve', 500), ('receive', 100),"
               "('receiver', 50), ('deceive', 5)");
    DbFailure failure;
    ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  }
  void TearDown() override {
    closeDictionary();
    currentDirection = 0;
  }

  // min(id) is the first row of the name's group, the id a suggestion is expected to carry.
  int idOf(const char* table, const char* name) {
    return int(integerOnFile(path, std::string("SELECT min(id) FROM ") + table + " WHERE name='" +
                                       name + "'"));
  }

  // The names and costs suggested for typed in direction's table.
  std::vector<std::pair<std::string, int>> suggest(int direction, const char* typed,
                                                   const std::vector<int>& extraIds = {}) {
    // Sets the global direction and builds a fresh FoldedIndex on every call, so each list is
    // drawn from the table as it stands.
    currentDirection = direction;
    FoldedIndex index;
    DbFailure failure;
    std::vector<std::pair<std::string, int>> result;
    EXPECT_TRUE(buildFoldedIndex(dictionaryDb, direction, index, failure)) << failure.text;
    std::vector<Suggestion> suggestions;
    EXPECT_TRUE(suggestHeadwords(index, typed, extraIds, suggestions, failure)) << failure.text;
    for (const Suggestion& suggestion : suggestions) {
      EXPECT_EQ(idOf(directionTable(direction), suggestion.name.c_str()), suggestion.id);
      result.emplace_back(suggestion.name, suggestion.cost);
    }
    return result;
  }

  std::string path;
};

using Suggested = std::vector<std::pair<std::string, int>>;

TEST_F(SpellingSuggestionsTest, RankedByCostThenEnglishWordCountThenIdAtMostFive) {
  // Within two edits of "recieve": receive and relieve one edit, five more two; of those,
  // receives has the first id of the words without a count.
  Suggested expected = {{"relieve", EDIT_COST},      {"receive", EDIT_COST},
                        {"receiver", 2 * EDIT_COST}, {"deceive", 2 * EDIT_COST},
                        {"receives", 2 * EDIT_COST}};
  // Both calls give one list because case costs nothing; relieve leads receive at equal cost by
  // its larger count, 500 against 100.
  EXPECT_EQ(expected, suggest(DIRECTION_EN2TR, "recieve"));
  EXPECT_EQ(expected, suggest(DIRECTION_EN2TR, "RECIEVE"));
}

TEST_F(SpellingSuggestionsTest, TurkishWordsOfOneCostRankByTheirGroupsRows) {
  Suggested expected = {{"kalem", NEIGHBOUR_KEY_COST},
                        {"kalan", EDIT_COST},  // three rows
                        {"kalın", EDIT_COST},  // two
                        {"kale", EDIT_COST}};
  // kalen is one neighbouring key from kalem; kalan, kalın and kale are each one edit away and are
  // ranked by rows, so kale's single row comes last.
  EXPECT_EQ(expected, suggest(DIRECTION_TR2EN, "kalen"));
}

TEST_F(SpellingSuggestionsTest, AHeadwordIsNotSuggestedForItself) {
  // Receive is the headword receive apart from case, so it is left out. At one edit, receiver and
  // deceive rank by count ahead of receives; at two, relieve comes before recipe.
  EXPECT_EQ((Suggested{{"receiver", EDIT_COST}, {"deceive", EDIT_COST}, {"receives", EDIT_COST},
                       {"relieve", 2 * EDIT_COST}, {"recipe", 2 * EDIT_COST}}),
            suggest(DIRECTION_EN2TR, "Receive"));
  // ışık comes first at three marks and isim second at one edit, so three marks cost no more than
  // an edit.
  EXPECT_EQ((Suggested{{"ışık", 3 * MARK_COST}, {"isim", EDIT_COST}}),
            suggest(DIRECTION_TR2EN, "isik"));
  // isim is 3 marks and a letter away: beyond one edit.
  EXPECT_EQ((Suggested{}), suggest(DIRECTION_TR2EN, "ışık"));
  // IŞIK differs from ışık only by case, so it too is the headword itself and gets nothing.
  EXPECT_EQ((Suggested{}), suggest(DIRECTION_TR2EN, "IŞIK"));
}

TEST_F(SpellingSuggestionsTest, ShortTextsGetHeadwordsOneEditAwayAndExtraHeadwordsAtAnyCost) {
  EXPECT_EQ((Suggested{{"cat", EDIT_COST}}), suggest(DIRECTION_EN2TR, "cta"));
  int act = idOf("en2tr", "act");
  int recipe = idOf("en2tr", "recipe");
  // Extra ids bypass the limit: recipe comes at its full cost of five edits and act at two. The
  // repeated id gives one entry, and 9999, an id with no row, adds nothing. The list follows cost,
  // not the order of extraIds.
  EXPECT_EQ((Suggested{{"cat", EDIT_COST}, {"act", 2 * EDIT_COST}, {"recipe", 5 * EDIT_COST}}),
            suggest(DIRECTION_EN2TR, "cta", {recipe, act, act, 9999}));
}

TEST_F(SpellingSuggestionsTest, NothingForAnEmptyText) {
  EXPECT_EQ((Suggested{}), suggest(DIRECTION_EN2TR, ""));
}

TEST(WordSuggestions, HunspellSuggestsWordsOfTheCodePage) {
  // Runs only where both dictionaries are installed; otherwise the test is skipped rather than
  // failed.
  if (!hasHunspellDictionary("tr_TR") || !hasHunspellDictionary("en_US")) {
    GTEST_SKIP() << "hunspell-tr or hunspell-en-us missing";
  }
  WordStemmer english, turkish;
  ASSERT_TRUE(loadTestStemmer("en_US", english));
  ASSERT_TRUE(loadTestStemmer("tr_TR", turkish));
  const struct {
    WordStemmer* stemmer;
    const char* word;
    const char* suggested;  // among the suggestions; nullptr: there are none
  } cases[] = {
      {&english, "recieve", "receive"}, {&english, "transistr", "transistor"},
      {&turkish, "kalen", "kalem"},     {&turkish, "sogutucu", "soğutucu"},
      {&english, "two words", nullptr}, {&english, "", nullptr},
  };
  for (const auto& c : cases) {
    std::vector<std::string> suggestions = wordSuggestions(*c.stemmer, c.word);
    // A text with a blank and the empty text must give no suggestions at all.
    if (!c.suggested) {
      EXPECT_TRUE(suggestions.empty()) << c.word;
      continue;
    }
    EXPECT_NE(suggestions.end(), std::find(suggestions.begin(), suggestions.end(), c.suggested))
        << c.word;
  }
  // Each stemmer holds a loaded dictionary and is freed by hand once its cases are done.
  freeWordStemmer(english);
  freeWordStemmer(turkish);
}

}  // namespace
