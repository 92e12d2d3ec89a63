/*
 * Tests how an inflected word is led back to a dictionary headword. The pieces tested are the
 * Turkish infinitive suffix chosen by the stem's last vowel, the ordered candidate list built from
 * stems, noun roots and verb endings, and the stripping of noun endings. The whole lookup is also
 * tested through Hunspell stemmers over a small fixture dictionary. The stemmers are loaded once
 * per suite and shared, and each fixture test writes and opens its own dictionary or is skipped
 * when a Hunspell dictionary is absent.
 */
#include "inflectedWord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <string>
#include <vector>

#include "dictionaryFixture.h"
#include "morphologyFixture.h"
#include "turkishEndings.h"

namespace {

TEST(InfinitiveSuffix, FollowsTheLastVowelOfTheStem) {
  struct Case {
    const char* stem;
    const char* suffix;
  };
  // The last vowel decides: e, i, ö or ü gives "mek", and a, ı, o or u gives "mak", in either
  // letter case. So "hükmet" takes "mek" from its e, and "abart" takes "mak" from its last a.
  const Case cases[] = {
      {"ölç", "mek"}, {"çiz", "mek"},  {"gel", "mek"},  {"gör", "mek"},   {"yüz", "mek"},
      {"abart", "mak"}, {"yaz", "mak"}, {"koş", "mak"}, {"oku", "mak"},   {"kır", "mak"},
      {"bağla", "mak"}, {"ÖLÇ", "mek"}, {"KIR", "mak"}, {"İZLE", "mek"}, {"hükmet", "mek"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.suffix, infinitiveSuffix(c.stem)) << c.stem;
  // With no vowel, or no text, there is no suffix, and the result is a null pointer.
  EXPECT_EQ(nullptr, infinitiveSuffix("krş"));
  EXPECT_EQ(nullptr, infinitiveSuffix(""));
}

TEST(HeadwordCandidates, StemsFirstThenTurkishInfinitives) {
  WordStems word;
  word.stems = {"ölçü", "ölç"};
  // In Turkish, the stems come first and then the infinitive of each stem in the same order. In
  // English the stems come back alone, and no stems give no candidates.
  EXPECT_EQ((std::vector<std::string>{"ölçü", "ölç", "ölçümek", "ölçmek"}),
            headwordCandidates(DIRECTION_TR2EN, "", word));
  EXPECT_EQ(word.stems, headwordCandidates(DIRECTION_EN2TR, "", word));
  EXPECT_TRUE(headwordCandidates(DIRECTION_TR2EN, "", WordStems()).empty());
}

TEST(HeadwordCandidates, ANounRootReplacesTheStemsItBeginsWithButNotTheirInfinitives) {
  WordStems word;
  word.stems = {"gerili", "ger"};
  word.nounRoot = "gerilim";
  // "gerilim" begins with both "gerili" and "ger", so both stems drop out. Their infinitives
  // "gerilimek" and "germek" stay after the root, and the root itself gets no infinitive.
  EXPECT_EQ((std::vector<std::string>{"gerilim", "gerilimek", "germek"}),
            headwordCandidates(DIRECTION_TR2EN, "", word));
  word.stems = {"kap"};  // a stem the root does not begin with stays
  word.nounRoot = "yazlık";
  // "yazlık" does not begin with "kap", so "kap" and its infinitive stay after the root.
  EXPECT_EQ((std::vector<std::string>{"yazlık", "kap", "kapmak"}),
            headwordCandidates(DIRECTION_TR2EN, "", word));
}

TEST(HeadwordCandidates, AVerbEndingPutsTheInfinitiveBeforeTheStem) {
  WordStems word;
  word.stems = {"çalış"};
  // The test treats the endings of "çalışıyor" and "ölçmeli" as verb endings that put the
  // infinitive first. "çalışlar" keeps the plain order of stem, then infinitive.
  EXPECT_EQ((std::vector<std::string>{"çalışmak", "çalış"}),
            headwordCandidates(DIRECTION_TR2EN, "çalışıyor", word));
  EXPECT_EQ((std::vector<std::string>{"çalış", "çalışmak"}),
            headwordCandidates(DIRECTION_TR2EN, "çalışlar", word));
  word.stems = {"ölç"};
  EXPECT_EQ((std::vector<std::string>{"ölçmek", "ölç"}),
            headwordCandidates(DIRECTION_TR2EN, "ölçmeli", word));
}

TEST(RootsBeforeNounEnding, TakesOffEachEndingAndRestoresASoftenedConsonant) {
  // Roots come longest first, one for each ending taken off: "gerilimin" gives "gerilim", then
  // "gerili" and "geril".
  EXPECT_EQ((std::vector<std::string>{"gerilim", "gerili", "geril"}),
            rootsBeforeNounEnding("gerilimin"));
  std::vector<std::string> roots = rootsBeforeNounEnding("çocuğun");
  // Both the softened "çocuğ" and the restored "çocuk" are offered, so either spelling can be
  // found as a headword.
  EXPECT_NE(roots.end(), std::find(roots.begin(), roots.end(), "çocuk"));
  EXPECT_NE(roots.end(), std::find(roots.begin(), roots.end(), "çocuğ"));
  roots = rootsBeforeNounEnding("kablolarından");
  EXPECT_NE(roots.end(), std::find(roots.begin(), roots.end(), "kablo"));
  // A verb form gives no noun roots.
  EXPECT_TRUE(rootsBeforeNounEnding("ölçüyoruz").empty());
  EXPECT_TRUE(rootsBeforeNounEnding("a").empty());  // never an empty root
  EXPECT_TRUE(rootsBeforeNounEnding("").empty());
}

// Debian's dictionaries through the platform's Hunspell (under Wine, the Windows build opening
// them by a "\\?\" path), over a small dictionary of ours.
class InflectedWordTest : public testing::Test {
 protected:
  // Loads both stemmers only when both dictionaries exist. Otherwise they stay unloaded, and each
  // test's SetUp skips.
  static void SetUpTestSuite() {
    if (!hasHunspellDictionary("tr_TR") || !hasHunspellDictionary("en_US")) return;
    loadTestStemmer("tr_TR", turkish);
    loadTestStemmer("en_US", english);
  }
  // Frees both stemmers after the last test of the suite.
  static void TearDownTestSuite() {
    freeWordStemmer(turkish);
    freeWordStemmer(english);
  }
  void SetUp() override {
    if (!turkish.hunspell || !english.hunspell) GTEST_SKIP() << "hunspell-tr or hunspell-en-us missing";
    path = fixturePath("inflected.db");
    writeFixtureDictionary(path,
                           {{"transistor", "transistör"}, {"measure", "ölçmek"}, {"large", "büyük"}},
                           {{"direnç", "resistance"}, {"ölçmek", "measure"}, {"kitap", "book"},
                            {"yazılı", "written"}, {"gerili", "stretched"}, {"gerilim", "tension"},
                            {"Kitaplık", "bookcase"}});
    DbFailure failure;
    ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  }
  void TearDown() override { closeDictionary(); }

  // Picks the stemmer by direction. headword starts as "unset", so a call that returns without
  // writing it fails the comparison.
  std::string headwordFor(int direction, const char* word) {
    std::string headword = "unset";
    DbFailure failure;
    EXPECT_TRUE(findInflectedHeadword(direction, word, direction == DIRECTION_TR2EN ? turkish : english,
                                      headword, failure))
        << failure.text;
    return headword;
  }

  static WordStemmer turkish;
  static WordStemmer english;
  std::string path;
};
// Static data members declared in the class need this definition outside it.
WordStemmer InflectedWordTest::turkish;
WordStemmer InflectedWordTest::english;

TEST_F(InflectedWordTest, AnInflectedWordLeadsToItsHeadword) {
  EXPECT_EQ("direnç", headwordFor(DIRECTION_TR2EN, "dirençlerin"));
  // The upper-case form must lead to the same headword as the lower-case one above it.
  EXPECT_EQ("direnç", headwordFor(DIRECTION_TR2EN, "DİRENÇLERİN"));
  EXPECT_EQ("kitap", headwordFor(DIRECTION_TR2EN, "kitaplarımızdan"));
  EXPECT_EQ("ölçmek", headwordFor(DIRECTION_TR2EN, "ölçüyoruz"));  // the verb's infinitive
  EXPECT_EQ("gerilim", headwordFor(DIRECTION_TR2EN, "gerilimin"));  // not Hunspell's "gerili"
  EXPECT_EQ("transistor", headwordFor(DIRECTION_EN2TR, "transistors"));
  EXPECT_EQ("measure", headwordFor(DIRECTION_EN2TR, "measuring"));
  EXPECT_EQ("large", headwordFor(DIRECTION_EN2TR, "larger"));
}

TEST_F(InflectedWordTest, AWordThatIsAHeadwordOrHasNoHeadwordStaysAsItIs) {
  const struct {
    int direction;
    const char* word;
  } cases[] = {
      {DIRECTION_TR2EN, "kitap"},         // a headword itself
      {DIRECTION_TR2EN, "KİTAPLIK"},      // a headword under the collation, though Hunspell stems it
      {DIRECTION_TR2EN, "masalarımız"},   // its stem is no headword here
      {DIRECTION_TR2EN, "yazılımın"},     // "yazılım" is no headword; "yazılı" is not its stem
      {DIRECTION_TR2EN, "qxwzv"},         // no stem at all
      {DIRECTION_TR2EN, "dirençlerin ve"},  // not one word
      {DIRECTION_TR2EN, "diren?lerin"},   // a letter outside code page 1254
      {DIRECTION_TR2EN, ""},
      {DIRECTION_EN2TR, "transistor"},
      {DIRECTION_EN2TR, "housing"},
  };
  // An empty result means the word leads to no other headword: it is a headword already, its stems
  // are not in the dictionary, it is more than one word or it is empty.
  for (const auto& c : cases) EXPECT_EQ("", headwordFor(c.direction, c.word)) << c.word;
}

TEST_F(InflectedWordTest, WithoutADictionaryNothingIsStemmed) {
  WordStemmer none;
  // A default WordStemmer has no Hunspell handle, and stemming through it gives no stems rather
  // than failing.
  EXPECT_TRUE(wordStems(none, "dirençlerin").stems.empty());
  std::string failure;
  EXPECT_FALSE(loadWordStemmer(hunspellFile("xx_XX.aff").c_str(), hunspellFile("xx_XX.dic").c_str(),
                               none, failure));
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(nullptr, none.hunspell);

  // Files that are no dictionary: refused, not loaded as an empty one.
  std::string aff = fixturePath("garbage.aff");
  std::string dic = fixturePath("garbage.dic");
  for (const std::string& path : {aff, dic}) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("\x89PNG\r\n\x1a\nSET\n\xff\xfe 12 nonsense/\n", file);
    std::fclose(file);
  }
  // The message is cleared first, so the check below sees only the text from this second load.
  failure.clear();
  EXPECT_FALSE(loadWordStemmer(aff.c_str(), dic.c_str(), none, failure));
  // The refusal message must contain the literal "okunamadi", and the stemmer must stay without a
  // handle.
  EXPECT_NE(std::string::npos, failure.find("okunamadi")) << failure;
  EXPECT_EQ(nullptr, none.hunspell);
}

TEST_F(InflectedWordTest, StemsComeLongestFirstWithoutTheWordItself) {
  // "yazılım" itself is not among its stems, and its longest stem "yazılı" comes first.
  std::vector<std::string> stems = wordStems(turkish, "yazılım").stems;
  ASSERT_FALSE(stems.empty());
  EXPECT_EQ("yazılı", stems[0]);
  // Each stem is at least as long, in bytes, as the one after it.
  for (std::size_t i = 1; i < stems.size(); ++i) EXPECT_GE(stems[i - 1].size(), stems[i].size());
}

}  // namespace
