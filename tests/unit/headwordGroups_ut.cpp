/*
 * Tests how headword rows that share a name under the direction's collation are gathered into
 * groups, each with a first id and a row count, and how pages of groups are read forward, backward
 * and around an anchor. The fixture writes one dictionary whose ids follow sort order, opens it
 * and sets the current direction before each test. The helper methods wrap loadGroupsFrom,
 * loadGroupsBefore, and findAnchorId followed by loadGroupPage. The callback collectGroup appends
 * each reported group to a vector passed as the opaque context, and eachOnce checks that a page is
 * contiguous and free of repeats.
 */
#include "headwordGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaryFixture.h"
#include "headwordList.h"

namespace {

// One group as the loaders report it: its name, the id of its first row and how many rows share
// that name. Equality compares all three fields, so expectations can be whole vectors.
struct Group {
  std::string name;
  int firstId;
  int rows;
  bool operator==(const Group& other) const {
    return name == other.name && firstId == other.firstId && rows == other.rows;
  }
};

// Has the callback shape the loaders take. The context must point to a std::vector<Group>, and the
// name is copied into a std::string before the call returns.
void collectGroup(void* context, const char* name, int firstId, int rows) {
  static_cast<std::vector<Group>*>(context)->push_back({name, firstId, rows});
}

// Reduces a page to its names, for checks where ids do not matter.
std::vector<std::string> names(const std::vector<Group>& groups) {
  std::vector<std::string> result;
  for (const Group& group : groups) result.push_back(group.name);
  return result;
}

// en2tr: "a" 1, "Bound" x3 (homographs) 2-4, "c" 5, then "daa".."dep" (120) 6-125, "z" 126.
// tr2en: "ağaç" 1, "ılık" 2, "iğne" 3, "sert" x62 4-65, "sertçe" 66, "sertlik" 67.
class HeadwordGroupsTest : public testing::Test {
 protected:
  // Six named rows plus 120 generated ones give en2tr 126 rows, enough for a 100-group page from
  // the top and a 50-group run above "z". tr2en gets 67 rows, 62 of them in one "sert" group.
  void SetUp() override {
    path = fixturePath("groups.db");
    std::vector<FixtureRow> en2tr = {{"a", "1. bir"}, {"Bound", "1. sekmek"}, {"bound", "1. bağlı"},
                                     {"BOUND", "1. sınır"}, {"c", "1. c"}, {"z", "1. z"}};
    for (int i = 0; i < 120; ++i) {
      // Letters only: digits weigh nothing under EN_NoCase.
      std::string name = {'d', char('a' + i / 26), char('a' + i % 26)};
      en2tr.push_back({name, "1. d"});
    }
    std::vector<FixtureRow> tr2en = {{"ağaç", "tree"}, {"sertçe", "harshly"},
                                     {"sertlik", "hardness"}, {"ılık", "lukewarm"},
                                     {"iğne", "needle"}};
    // The 62 rows share one name but have distinct translations, so they sort together as ids 4 to
    // 65.
    for (int i = 0; i < 62; ++i) tr2en.push_back({"sert", "word" + std::to_string(i)});
    writeFixtureDictionary(path, en2tr, tr2en);
    DbFailure failure;
    ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
    // The direction is set after opening because the lookups follow it, as the Turkish tests show
    // by switching it. TearDown resets it to 0, so each test starts from a known direction.
    currentDirection = DIRECTION_EN2TR;
  }
  void TearDown() override {
    closeDictionary();
    currentDirection = 0;
  }

  std::string path;

  // count is seeded with -1 and must come back equal to the number of callbacks, so a loader that
  // reports one count and delivers another fails here.
  std::vector<Group> from(int id, int maxGroups) {
    std::vector<Group> groups;
    int count = -1;
    DbFailure failure;
    EXPECT_TRUE(loadGroupsFrom(id, maxGroups, collectGroup, &groups, count, failure)) << failure.text;
    EXPECT_EQ(int(groups.size()), count);
    return groups;
  }
  std::vector<Group> before(int id, int maxGroups) {
    std::vector<Group> groups;
    int count = -1;
    DbFailure failure;
    EXPECT_TRUE(loadGroupsBefore(id, maxGroups, collectGroup, &groups, count, failure)) << failure.text;
    EXPECT_EQ(int(groups.size()), count);
    return groups;
  }
  // Goes from the typed text to the anchor row id, then loads the page around that row.
  // anchorIndex receives the position of the anchor's group within the returned groups.
  std::vector<Group> page(const char* typed, int& anchorIndex) {
    int anchorId = 0;
    DbFailure failure;
    EXPECT_TRUE(findAnchorId(typed, anchorId, failure)) << failure.text;
    std::vector<Group> groups;
    EXPECT_TRUE(loadGroupPage(anchorId, collectGroup, &groups, anchorIndex, failure)) << failure.text;
    return groups;
  }
};

// Whether no two neighbours of the list are the same headword.
bool eachOnce(const std::vector<Group>& groups) {
  // First check: each group must begin exactly at the previous group's first id plus its rows, so
  // no row is skipped or shown twice. Example: Bound at 2 with 3 rows must be followed by a group
  // at 5.
  for (std::size_t i = 1; i < groups.size(); ++i) {
    if (groups[i].firstId != groups[i - 1].firstId + groups[i - 1].rows) return false;
  }
  // Second check: no two groups anywhere on the page may share a name after lowering with
  // std::tolower, which in the default C locale lowers only ASCII letters. Under that check
  // "Bound" and "BOUND" count as one name.
  std::vector<std::string> seen;
  for (const Group& group : groups) {
    for (const std::string& name : seen) {
      std::string a = name, b = group.name;
      for (char& c : a) c = char(std::tolower(static_cast<unsigned char>(c)));
      for (char& c : b) c = char(std::tolower(static_cast<unsigned char>(c)));
      if (a == b) return false;
    }
    seen.push_back(group.name);
  }
  return true;
}

}  // namespace

TEST_F(HeadwordGroupsTest, HomographsStandAsOneGroupWithTheirRows) {
  // From id 1 with room for 3 groups: "a", then all three spellings of "bound" as one group named
  // by its first row, then "c".
  EXPECT_EQ((std::vector<Group>{{"a", 1, 1}, {"Bound", 2, 3}, {"c", 5, 1}}), from(1, 3));
  // From any row of a group: the whole group.
  EXPECT_EQ((std::vector<Group>{{"Bound", 2, 3}, {"c", 5, 1}}), from(3, 2));
  // Id 4 is the last row of the group, yet the group is still reported from its first id 2.
  EXPECT_EQ((std::vector<Group>{{"Bound", 2, 3}}), from(4, 1));
}

TEST_F(HeadwordGroupsTest, ScrollingUpGivesWholeGroupsInIdOrder) {
  const struct {
    int beforeId;
    int maxGroups;
    std::vector<Group> expected;
  } cases[] = {
      {5, 50, {{"a", 1, 1}, {"Bound", 2, 3}}},
      {5, 1, {{"Bound", 2, 3}}},
      {3, 50, {{"a", 1, 1}}},  // a row inside a group: what lies before the group
      {2, 50, {{"a", 1, 1}}},
      {1, 50, {}},
      {7, 2, {{"c", 5, 1}, {"daa", 6, 1}}},
  };
  // Each case asks for at most maxGroups groups lying wholly before beforeId. When the count is
  // capped, the nearest groups are kept, and they come back in ascending id order. Example: before
  // 7 with a cap of 2 gives "c" and "daa" (id 6), since id 7 is "dab".
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, before(c.beforeId, c.maxGroups)) << c.beforeId << " " << c.maxGroups;
  }
}

TEST_F(HeadwordGroupsTest, BothEndsOfTheTableShowEachHeadwordOnce) {
  const struct {
    const char* typed;
    int anchorIndex;
    std::size_t groups;
    const char* first;
    const char* last;
  } cases[] = {
      {"", 0, 100, "a", "dds"},   {"a", 0, 100, "a", "dds"},  {"bou", 1, 100, "a", "dds"},
      {"z", 50, 51, "dcs", "z"},  {"dep", 50, 52, "dcr", "z"},
  };
  // From the top, the anchor is group 0 and the page holds 100 groups, from "a" to "dds": three
  // named groups plus the generated names for i 0 to 96. "bou" puts the anchor at index 1, since
  // only "a" lies above Bound. Near the end, the anchor stands at index 50: "z" gives 51 groups
  // starting at "dcs", and "dep" gives 52 groups from "dcr" through "z".
  for (const auto& c : cases) {
    int anchorIndex = -1;
    std::vector<Group> groups = page(c.typed, anchorIndex);
    EXPECT_EQ(c.anchorIndex, anchorIndex) << c.typed;
    EXPECT_EQ(c.groups, groups.size()) << c.typed;
    EXPECT_TRUE(eachOnce(groups)) << c.typed;
    if (groups.empty()) continue;
    EXPECT_EQ(c.first, groups.front().name) << c.typed;
    EXPECT_EQ(c.last, groups.back().name) << c.typed;
  }
}

TEST_F(HeadwordGroupsTest, TypingThroughAGroupLetterByLetterLandsOnItOnce) {
  // The Turkish rows make "sert" a 62-row group, so every prefix of it must land on that group
  // once and not on one of its inner rows.
  currentDirection = DIRECTION_TR2EN;
  const struct {
    const char* typed;
    const char* anchor;
  } cases[] = {{"s", "sert"}, {"se", "sert"}, {"ser", "sert"}, {"sert", "sert"},
               {"SERT", "sert"}, {"sertç", "sertçe"}, {"sertl", "sertlik"}, {"ı", "ılık"}};
  for (const auto& c : cases) {
    int anchorIndex = -1;
    std::vector<Group> groups = page(c.typed, anchorIndex);
    // Guards the index before it is used to read the anchor's group.
    ASSERT_LT(anchorIndex, int(groups.size())) << c.typed;
    EXPECT_EQ(c.anchor, groups[anchorIndex].name) << c.typed;
    EXPECT_TRUE(eachOnce(groups)) << c.typed;
    // tr2en holds only six groups, so every page, wherever it is anchored, must hold all of them
    // in this order.
    EXPECT_EQ((std::vector<std::string>{"ağaç", "ılık", "iğne", "sert", "sertçe", "sertlik"}),
              names(groups))
        << c.typed;
  }
  // From id 40, inside "sert", the group is reported from its first id 4 with all 62 rows, then
  // "sertçe" follows. Before 66, the four groups above "sertçe" come back, with "sert" whole.
  EXPECT_EQ((std::vector<Group>{{"sert", 4, 62}, {"sertçe", 66, 1}}), from(40, 2));
  EXPECT_EQ((std::vector<Group>{{"ağaç", 1, 1}, {"ılık", 2, 1}, {"iğne", 3, 1}, {"sert", 4, 62}}),
            before(66, 50));
}

TEST_F(HeadwordGroupsTest, GroupOfARowIsFoundFromAnyOfItsRows) {
  currentDirection = DIRECTION_TR2EN;
  const struct {
    int id;
    int firstId;
    int rows;
  } cases[] = {{1, 1, 1}, {4, 4, 62}, {35, 4, 62}, {65, 4, 62}, {66, 66, 1}, {67, 67, 1}, {68, 68, 0}};
  // Ids 4, 35 and 65 are the first, a middle and the last row of "sert", and all must give first
  // id 4 and 62 rows. Id 68 lies past the 67 rows, so it gives 0 rows and its first id is left
  // unchecked.
  for (const auto& c : cases) {
    int firstId = -1, rows = -1;
    DbFailure failure;
    ASSERT_TRUE(findGroupOf(c.id, firstId, rows, failure)) << failure.text;
    EXPECT_EQ(c.rows, rows) << c.id;
    if (c.rows) {
      EXPECT_EQ(c.firstId, firstId) << c.id;
    }
  }
}

TEST_F(HeadwordGroupsTest, APageWithoutItsAnchorRowStandsAroundTheNextRow) {
  // Ids lost in a damaged file: the first row, and rows inside the page.
  execOnFile(path, "DELETE FROM en2tr WHERE id IN (1, 5)");
  std::vector<Group> groups;
  int anchorIndex = -1;
  DbFailure failure;
  // With id 1 deleted, the page centres on the next existing row, Bound at 2, as index 0. Because
  // "c" at 5 is also gone, "daa" follows directly. Anchored at the missing id 5, the page puts
  // "daa" at index 1, behind Bound.
  ASSERT_TRUE(loadGroupPage(1, collectGroup, &groups, anchorIndex, failure)) << failure.text;
  ASSERT_GE(groups.size(), 3u);
  EXPECT_EQ(0, anchorIndex);
  EXPECT_EQ((Group{"Bound", 2, 3}), groups[0]);
  EXPECT_EQ((Group{"daa", 6, 1}), groups[1]);
  groups.clear();
  ASSERT_TRUE(loadGroupPage(5, collectGroup, &groups, anchorIndex, failure)) << failure.text;
  ASSERT_GE(groups.size(), 2u);
  EXPECT_EQ(1, anchorIndex);
  EXPECT_EQ("daa", groups[1].name);
  // Past the last row there is nothing to stand around.
  groups.clear();
  ASSERT_TRUE(loadGroupPage(500, collectGroup, &groups, anchorIndex, failure)) << failure.text;
  EXPECT_TRUE(groups.empty());
}

// Whether a headword begins with the typed text, where the text lands: what decides whether the
// list falls back to the letters without their marks.
TEST_F(HeadwordGroupsTest, TypedTextBeginsTheHeadwordItLandsOnOnlyUnderTheCollation) {
  struct Case {
    int direction;
    const char* typed;
    bool begins;
  } cases[] = {
      {DIRECTION_EN2TR, "bou", true},    {DIRECTION_EN2TR, "BOUND", true},
      {DIRECTION_EN2TR, "boundx", false}, {DIRECTION_EN2TR, "bz", false},
      {DIRECTION_EN2TR, "zz", false},     {DIRECTION_EN2TR, "", true},
      {DIRECTION_TR2EN, "ILI", true},     {DIRECTION_TR2EN, "ili", false},
      {DIRECTION_TR2EN, "SERTÇ", true},   {DIRECTION_TR2EN, "sertc", false},
      {DIRECTION_TR2EN, " ağa ", true},
  };
  for (const Case& c : cases) {
    currentDirection = c.direction;
    int anchorId = 0;
    // begins is seeded with the opposite of the expected answer, so the check fails unless
    // groupBeginsWith writes it. In the cases, a match needs the typed text, with blanks dropped
    // and letters compared under the direction's collation, to begin the landed headword. For
    // example, "ILI" begins "ılık" in Turkish but "ili" does not, and "bz" lands on "c", which it
    // does not begin.
    bool begins = !c.begins;
    DbFailure failure;
    ASSERT_TRUE(findAnchorId(c.typed, anchorId, failure)) << failure.text;
    ASSERT_TRUE(groupBeginsWith(anchorId, c.typed, begins, failure)) << failure.text;
    EXPECT_EQ(c.begins, begins) << c.typed;
  }
  // For an id past the table, readHeadwordName still reports success and clears the name; the name
  // starts as "x" to show that it was overwritten.
  std::string name = "x";
  DbFailure failure;
  ASSERT_TRUE(readHeadwordName(1000, name, failure));
  EXPECT_EQ("", name);
}
