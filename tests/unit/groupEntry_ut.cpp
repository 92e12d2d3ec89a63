/*
 * Tests how one headword's group of rows becomes a single displayed RTF entry. The fixture makes
 * eight tr2en "sert" rows that point at English words with entries of their own, plus rows for
 * "ungiven", which has no English entry. compose sets the global currentDirection, then finds the
 * anchor id, the group's first id and row count, and composes the entry, in that order. Other
 * tests cover reading which sense holds the Turkish word, converting stored text to plain text,
 * ranking by English word counts once an en_frequency table exists, and leaving broken rows out
 * while naming them in fault strings.
 */
#include "groupEntry.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "dictionaryFixture.h"
#include "displayedText.h"
#include "headwordGroups.h"
#include "headwordList.h"

namespace {

// tr2en "sert": seven rows, "hard" twice and "HARD" once; en2tr entries of the translations.
class GroupEntryTest : public testing::Test {
 protected:
  void SetUp() override {
    path = fixturePath("groupEntry.db");
    // The first vector holds en2tr rows and the second tr2en rows, each a name and a stored RTF
    // fragment. The three bound/Bound rows form one English group.
    writeFixtureDictionary(
        path,
        {{"hard", "/h/\\par 1. kat\xfd, sert, pek\\par 2. g\xfc\xe7, zor\\par 3. zalim"},
         {"acerb", "1. ac\xfd, sert."},
         {"stern", "1. (den.) k\xfd\xe7\\par 2. sert, haşin"},
         {"rigid", "1. (mak.) sert, rijit\\par 2. katı"},
         {"severe", "1. \xfe" "iddetli\\par 2. ciddi\\par 3. a\xfe\xfdr\xfd\\par 4. sert"},
         {"bound", "/b\\u618?/\\par 1. sekmek"},
         {"bound", "1. ba\xf0l\xfd, kay\xfdtl\xfd"},
         {"Bound", "1. s\xfdn\xfdr"}},
        {{"sert", "acerb"}, {"sert", "hard"}, {"sert", "severe"}, {"sert", "stern"},
         {"sert", "rigid"}, {"sert", "HARD"}, {"sert", "hard"}, {"sert", "ungiven"},
         {"ba\xf0l\xfd", "bound"}});
    DbFailure failure;
    ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  }
  void TearDown() override {
    closeDictionary();
    // currentDirection is global and set by compose, so it is cleared before the next test.
    currentDirection = 0;
  }

  void compose(int direction, const char* headword) {
    currentDirection = direction;
    DbFailure failure;
    int anchorId = 0, firstId = 0, rows = 0;
    // Each step feeds the next: the anchor id leads to the group's first id and row count, which
    // composeGroupEntry reads.
    ASSERT_TRUE(findAnchorId(headword, anchorId, failure)) << failure.text;
    ASSERT_TRUE(findGroupOf(anchorId, firstId, rows, failure)) << failure.text;
    ASSERT_TRUE(composeGroupEntry(firstId, rows, entry, failure)) << failure.text;
  }

  std::string path;
  GroupEntry entry;
};

std::vector<std::string> targets(const GroupEntry& entry) {
  std::vector<std::string> result;
  // Only the first linkCount links are filled.
  for (int i = 0; i < entry.linkCount; ++i) result.push_back(entry.links[i].target);
  return result;
}

}  // namespace

TEST_F(GroupEntryTest, TurkishGroupHoldsEveryTranslationOnceInRankedOrder) {
  compose(DIRECTION_TR2EN, "sert");
  // First senses, the Turkish word leading its sense first, then the longer entry; then the
  // second sense; then further down; then a word without an English entry.
  EXPECT_EQ((std::vector<std::string>{"rigid", "hard", "acerb", "stern", "severe", "ungiven"}),
            targets(entry));
  // Eight "sert" rows give six translations, because HARD and the repeated hard merge into the one
  // target "hard".
  EXPECT_EQ(6, entry.translations);
  EXPECT_STREQ("sert", entry.headword);
}

TEST_F(GroupEntryTest, LinksCoverTheShownEnglishWords) {
  compose(DIRECTION_TR2EN, "sert");
  // displayedText gives the plain text as shown, which the link offsets index into.
  std::string shown = displayedText(entry.document);
  ASSERT_EQ(6, entry.linkCount);
  for (int i = 0; i < entry.linkCount; ++i) {
    const EntryLink& link = entry.links[i];
    ASSERT_LE(std::size_t(link.start + link.length), shown.size());
    EXPECT_EQ(link.target, shown.substr(std::size_t(link.start), std::size_t(link.length)));
    // The three characters before each link are its item number, "N. ". This check works while
    // there are fewer than ten links.
    EXPECT_EQ(std::to_string(i + 1) + ". ", shown.substr(std::size_t(link.start) - 3, 3));
  }
  // Drawn as links: underlined, in the colour table's link colour.
  EXPECT_NE(nullptr, std::strstr(entry.document, "{\\colortbl ;\\red0\\green70\\blue180;}"));
  EXPECT_NE(nullptr, std::strstr(entry.document, "\\cf1\\ul rigid\\ulnone\\cf0 "));
}

TEST_F(GroupEntryTest, ItemsCarryTheirFieldLabelAndGist) {
  compose(DIRECTION_TR2EN, "sert");
  std::string shown = displayedText(entry.document);
  // Each item line shows the number, the English word and any field label. The next line is the
  // gist of that word's own entry, with senses joined by "; ".
  const char* expectedLines[] = {
      "2. hard\n1. kat\xfd, sert, pek; 2. g\xfc\xe7, zor\n",
      "1. rigid (mak.)\n1. (mak.) sert, rijit; 2. katı\n",
      "4. stern\n1. (den.) k\xfd\xe7; 2. sert, haşin\n",
      "5. severe\n1. \xfe" "iddetli; 2. ciddi; 4. sert\n",
      "6. ungiven\n",
  };
  for (const char* line : expectedLines) {
    EXPECT_NE(std::string::npos, shown.find(line)) << line << "\n" << shown;
  }
  // The gist is a paragraph of its own, indented.
  EXPECT_NE(nullptr, std::strstr(entry.document, "\\par\\li240 1. (den.) k\xfd\xe7; "));
  // The sense that holds the Turkish word is bold.
  EXPECT_NE(nullptr, std::strstr(entry.document, "\\b 1. kat\xfd, sert, pek\\b0 "));
  EXPECT_NE(nullptr, std::strstr(entry.document, "\\b 4. sert\\b0 "));
}

TEST_F(GroupEntryTest, EnglishHomographsAreNumberedBlocksOfOneEntry) {
  compose(DIRECTION_EN2TR, "bound");
  // Three rows give three translations in the English direction, with no links.
  EXPECT_EQ(3, entry.translations);
  EXPECT_EQ(0, entry.linkCount);
  EXPECT_EQ("\nbound\n\n1.\n/b?/\n1. sekmek\n\n2.\n1. ba\xf0l\xfd, kay\xfdtl\xfd\n\n3.\n1. s\xfdn\xfdr\n",
            displayedText(entry.document));
  // Each block as the stored row gives it: a pronunciation keeps its Unicode letters.
  EXPECT_NE(nullptr, std::strstr(entry.document, "/b\\u618?/\\par 1. sekmek"));
}

TEST_F(GroupEntryTest, OneEnglishRowIsComposedAsBefore) {
  compose(DIRECTION_EN2TR, "acerb");
  EXPECT_EQ(1, entry.translations);
  // A single row gets no block number.
  EXPECT_EQ("\nacerb\n\n1. ac\xfd, sert.\n", displayedText(entry.document));
}

TEST(TranslationSignals, ReadTheSenseThatHoldsTheTurkishWord) {
  const struct {
    const char* entry;
    int holdingSense, placeInSense, senses;
    const char* label;
  } cases[] = {
      {"/x/\n1. kat\xfd, sert, pek\n2. zor", 1, 2, 2, ""},
      {"1. (elek.) sert", 1, 1, 1, "(elek.)"},
      {"1. bir\n2. iki\n3. (mak.) sert", 3, 1, 3, "(mak.)"},
      {"1. bir\n2. (gen.) (bilg.) sert (i\xe7ki)", 2, 1, 2, "(bilg.)"},
      {"1. serti, sertlik", 0, 0, 1, ""},
      {"1. kaba. sert konu\xfemak", 0, 0, 1, ""},  // an example, not a translation
      {"(1) /x/\n1. a\n(2) 2. b, sert", 2, 2, 2, ""},
  };
  for (const auto& c : cases) {
    // The entry is passed as an array of one text with a count of 1.
    const char* texts[] = {c.entry};
    TranslationSignals signals;
    // As these cases expect: holdingSense is the numbered sense where "sert" stands as a whole
    // item, and placeInSense is its position among that sense's comma-separated items. A label is
    // the parenthesised one nearest before the word. "serti" does not count as "sert", text after
    // a period does not count, and "(2)" adds no sense of its own.
    readTranslationSignals("sert", texts, 1, signals);
    EXPECT_EQ(c.holdingSense, signals.holdingSense) << c.entry;
    EXPECT_EQ(c.placeInSense, signals.placeInSense) << c.entry;
    EXPECT_EQ(c.senses, signals.senses) << c.entry;
    EXPECT_STREQ(c.label, signals.label) << c.entry;
  }
}

TEST(EntryPlainText, ReadsTheStoredFragment) {
  const std::pair<const char*, const char*> cases[] = {
      {"1. a\\par 2. b", "1. a\n2. b"}, {"a\\tab b", "a\tb"}, {"\\{x\\}\\\\", "{x}\\"},
      {"a\\u8364?b", "a?b"},           {"", ""},
  };
  for (const auto& c : cases) {
    char plain[100];
    entryPlainText(c.first, plain, sizeof plain);
    EXPECT_STREQ(c.second, plain) << c.first;
  }
}

namespace {

TranslationSignals firstSenseSignals(int senses, int placeInSense, long frequency) {
  // Brace initialisation zeroes every other field. The word is first in sense 1 of homograph 1,
  // and only the sense count, place and count vary.
  TranslationSignals s{};
  s.holdingSense = 1;
  s.senseInHomograph = 1;
  s.placeInSense = placeInSense;
  s.senses = senses;
  s.frequency = frequency;
  return s;
}

struct FrequencyCase {
  const char* what;
  TranslationSignals a;
  const char* englishA;
  TranslationSignals b;
  const char* englishB;
  bool aFirst;
};

}  // namespace

TEST(RanksBefore, EnglishWordCountsDecideBetweenWordsOfOneTierAndKind) {
  // By these cases a count decides only when it is more than four times the other: 80 against 20
  // leaves the longer entry first, and 400 against 10 does not. A phrase with a space stays after
  // a word whatever its count.
  const FrequencyCase cases[] = {
      {"far commoner word first, though its entry is shorter", firstSenseSignals(2, 1, 500),
       "hard", firstSenseSignals(9, 1, 20), "rigid", true},
      {"far commoner word first, though the Turkish word is not its leading translation",
       firstSenseSignals(2, 2, 400), "hard", firstSenseSignals(2, 1, 10), "stern", true},
      {"a counted word before one without a count", firstSenseSignals(1, 1, 3), "zeta",
       firstSenseSignals(5, 1, 0), "alpha", true},
      {"counts less than the ratio apart leave the longer entry first", firstSenseSignals(2, 1, 40),
       "hard", firstSenseSignals(9, 1, 20), "rigid", false},
      {"counts exactly the ratio apart leave the longer entry first", firstSenseSignals(2, 1, 80),
       "hard", firstSenseSignals(9, 1, 20), "rigid", false},
      {"equal counts go by the other signals", firstSenseSignals(2, 1, 7), "alpha",
       firstSenseSignals(3, 1, 7), "beta", false},
      {"a far commoner phrase stays after a word", firstSenseSignals(2, 1, 900), "hard up",
       firstSenseSignals(2, 1, 1), "stern", false},
  };
  for (const FrequencyCase& c : cases) {
    EXPECT_EQ(c.aFirst, ranksBefore(c.a, c.englishA, c.b, c.englishB)) << c.what;
    // Swapping the two sides must reverse the answer, so no pair ranks first both ways.
    EXPECT_EQ(!c.aFirst, ranksBefore(c.b, c.englishB, c.a, c.englishA)) << c.what;
  }
  // The tier stays first: a common word in a far-down sense after a rare one in its first sense.
  TranslationSignals farDown = firstSenseSignals(9, 1, 1000);
  farDown.senseInHomograph = 6;
  farDown.holdingSense = 6;
  EXPECT_TRUE(ranksBefore(firstSenseSignals(1, 1, 1), "rare", farDown, "common"));
}

namespace {

// Table en_frequency added to the fixture: the English word counts then take part.
void addFrequencyTable(const std::string& path, const char* rows) {
  // Writes through a separate connection, which is why the test closes the dictionary before
  // calling this. rows is pasted into the SQL as it stands.
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
  std::string sql = std::string("CREATE TABLE en_frequency (name TEXT PRIMARY KEY, count INTEGER);"
                                "INSERT INTO en_frequency VALUES ") + rows;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr))
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace

TEST_F(GroupEntryTest, WithoutWordCountsTheRankingIsAsBefore) {
  // The fixture has no en_frequency table, so the flag is false.
  EXPECT_FALSE(dictionaryHasFrequency);
  compose(DIRECTION_TR2EN, "sert");
  EXPECT_EQ((std::vector<std::string>{"rigid", "hard", "acerb", "stern", "severe", "ungiven"}),
            targets(entry));
}

TEST_F(GroupEntryTest, WordCountsRankCommonerWordsFirstInTheirTier) {
  closeDictionary();
  addFrequencyTable(path, "('hard', 900), ('acerb', 1), ('rigid', 30), ('stern', 12)");
  DbFailure failure;
  // Only after reopening does the dictionary report the new table.
  ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  EXPECT_TRUE(dictionaryHasFrequency);
  compose(DIRECTION_TR2EN, "sert");
  // "hard" (looked up lower-cased) over "rigid", "rigid" over "acerb"; the tiers stay.
  EXPECT_EQ((std::vector<std::string>{"hard", "rigid", "acerb", "stern", "severe", "ungiven"}),
            targets(entry));
  long count = 0;
  // "HARD" reads 900 from the row stored as "hard". An absent word succeeds with a count of 0.
  ASSERT_TRUE(readEnglishFrequency("HARD", count, failure)) << failure.text;
  EXPECT_EQ(900, count);
  ASSERT_TRUE(readEnglishFrequency("ungiven", count, failure)) << failure.text;
  EXPECT_EQ(0, count);
}

TEST_F(GroupEntryTest, BrokenRowsAreLeftOutAndNamedForTheLog) {
  // A control byte where no RTF text has one: the English entry of "acerb", and the last of
  // "sert"'s own rows ("ungiven").
  execOnFile(path, "UPDATE en2tr SET desc = X'01020300' WHERE name = 'acerb'");
  // The max-id "sert" row is the last one written, the one pointing at "ungiven".
  execOnFile(path, "UPDATE tr2en SET desc = X'01020300' WHERE desc IS NOT NULL AND id = "
                   "(SELECT max(id) FROM tr2en WHERE name = 'sert')");
  compose(DIRECTION_TR2EN, "sert");
  // The English side's fault goes to translationFault and the group's own row fault goes to fault,
  // each beginning with its table.
  EXPECT_NE(std::string::npos, std::string(entry.translationFault).find("Bozuk madde en2tr \"acerb\": "))
      << entry.translationFault;
  EXPECT_NE(std::string::npos, std::string(entry.fault).find("Bozuk madde tr2en id=")) << entry.fault;
  // "acerb" is still a translation, without a gist; the broken row gives none.
  std::string shown = displayedText(entry.document);
  EXPECT_NE(std::string::npos, shown.find(". acerb\n")) << shown;
  EXPECT_EQ(std::string::npos, shown.find("ungiven")) << shown;
  // The broken "ungiven" row is dropped, leaving five translations, while "acerb" stays as a
  // translation without its gist.
  EXPECT_EQ(5, entry.translations);
  // Bytes 1 to 8 would mean the broken row's control bytes reached the display.
  for (char c : shown) EXPECT_FALSE(c > 0 && c < 9) << "a control byte shown";
}

