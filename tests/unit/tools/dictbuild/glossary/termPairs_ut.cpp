/*
 * Tests phrase-pair extraction and counting, which sit on top of the word aligner.
 * consistentPhrases turns one sentence pair's word links into boxes of the form {first English,
 * last English, first Turkish, last Turkish}. countTermPairs counts such pairs over the aligned
 * fixture corpus. termCandidates filters the counted pairs, and addTermCandidates merges the
 * candidates into a nested English-to-Turkish map of count vectors.
 */
#include "glossary/termPairs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "alignmentFixture.h"

namespace {

using Boxes = std::vector<std::vector<int>>;

// Only "the" (0) and "is" (3) have no link. None of the expected boxes starts or ends on either of
// them, and "is" appears only inside {2,4,1,2}. The box {1,4,0,2} is absent because it would span
// four English words.
TEST(TermPairs, APhrasePairIsABoxThatNoLinkLeaves) {
  // "the power supply is hot" / "güç kaynağı sıcak"
  std::vector<WordLink> links = {{1, 0}, {2, 1}, {4, 2}};
  Boxes boxes;
  consistentPhrases(links, 5, 3, boxes);
  EXPECT_EQ((Boxes{{1, 1, 0, 0}, {1, 2, 0, 1}, {2, 2, 1, 1}, {2, 4, 1, 2}, {4, 4, 2, 2}}), boxes);
  // Two English words on one Turkish word: neither goes alone.
  boxes.clear();
  // Single boxes {0,0,0,0} and {1,1,0,0} are rejected because the other English word's link to
  // Turkish 0 would fall outside the box.
  consistentPhrases({{0, 0}, {1, 0}, {2, 1}}, 3, 2, boxes);
  EXPECT_EQ((Boxes{{0, 1, 0, 0}, {0, 2, 0, 1}, {2, 2, 1, 1}}), boxes);
}

TEST(TermPairs, AtMostThreeWordsASide) {
  Boxes boxes;
  consistentPhrases({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 4, 4, boxes);
  for (const std::vector<int>& box : boxes) {
    EXPECT_LE(box[1] - box[0], 2);
    EXPECT_LE(box[3] - box[2], 2);
  }
  // On a four-word diagonal, each span of one to three words is one box: 4 singles, 3 pairs and 2
  // triples. The four-word span is excluded.
  EXPECT_EQ(9u, boxes.size());  // 4 + 3 + 2
}

// Returns the first pair listed for the English text, or nullptr when none matches, so the test
// relies on the order in which countTermPairs lists a word's pairs.
const TermPair* best(const std::vector<TermPair>& pairs, const std::string& english) {
  for (const TermPair& pair : pairs) {
    if (pair.english == english) return &pair;
  }
  return nullptr;
}

TEST(TermPairs, TheFixturesTermsAreTheirWordsBestPairs) {
  std::vector<SentencePair> corpus = alignmentFixture();
  std::vector<TermPair> pairs = countTermPairs(corpus, alignSentencePairs(corpus, AlignerSettings()));
  const char* const expected[][2] = {
      {"power supply", u8"güç kaynağı"}, {"file", u8"dosya"},      {"layer", u8"katman"},
      {"printer", u8"yazıcı"},           {"voltage", u8"gerilim"},   {"battery", u8"pil"},
      {"resistor", u8"direnç"},          {"network", u8"ağ"},        {"new", u8"yeni"},
      {"hot", u8"sıcak"},                {"delete", u8"sil"},
  };
  for (const auto& term : expected) {
    const TermPair* pair = best(pairs, term[0]);
    ASSERT_TRUE(pair) << term[0];
    EXPECT_EQ(term[1], pair->turkish) << term[0];
    EXPECT_GT(pair->turkishGivenEnglish, 0.5) << term[0];
  }
  const TermPair* supply = best(pairs, "power supply");
  ASSERT_TRUE(supply);
  EXPECT_EQ(6, supply->count);  // five sentences and the label; "kaynağını" is another pair
  EXPECT_DOUBLE_EQ(1.0, supply->englishGivenTurkish);
}

TEST(TermPairs, NoFunctionWordIsPairedWithAContentWord) {
  const std::set<std::string> english = {"the", "a", "is", "be", "could", "to", "of"};
  const std::set<std::string> turkishContent = {
      u8"dosya", u8"katman", u8"yazıcı", u8"gerilim", u8"pil", u8"direnç", u8"ağ", u8"güç",
      u8"kaynağı", u8"güç kaynağı", u8"sıcak"};
  const std::set<std::string> englishContent = {"file", "layer", "printer", "voltage", "battery",
                                                "resistor", "network", "power", "supply", "hot"};
  std::vector<SentencePair> corpus = alignmentFixture();
  for (const TermPair& pair : countTermPairs(corpus, alignSentencePairs(corpus, AlignerSettings()))) {
    EXPECT_FALSE(english.count(pair.english) && turkishContent.count(pair.turkish))
        << pair.english << " - " << pair.turkish;
    EXPECT_FALSE(pair.turkish == "bir" && englishContent.count(pair.english)) << pair.english;
  }
}

// With a minimum count of 2, each rejected pair trips one filter: "the file" has a function word
// at its English end, "bir dosya" has one at its Turkish end, "xml" is the same on both sides, and
// "resistor" is seen only once. With a minimum of 1, the resistor passes too, giving two
// candidates.
TEST(TermPairs, CandidatesAreRepeatedTranslatedAndHaveNoFunctionWordAtAnEnd) {
  std::vector<TermPair> pairs(5);
  pairs[0] = {"power supply", u8"güç kaynağı", 5, {5}, 1.0, 1.0};
  pairs[1] = {"the file", "dosya", 3, {3}, 0.5, 0.2};
  pairs[2] = {"file", "bir dosya", 3, {3}, 0.3, 0.9};
  pairs[3] = {"xml", "xml", 4, {4}, 1.0, 1.0};
  pairs[4] = {"resistor", u8"direnç", 1, {1}, 1.0, 1.0};
  std::vector<TermPair> candidates = termCandidates(pairs, 2);
  ASSERT_EQ(1u, candidates.size());
  EXPECT_EQ("power supply", candidates[0].english);
  EXPECT_EQ(2u, termCandidates(pairs, 1).size());
}

TEST(TermPairs, CandidatesTakeTheShapeOfTheCataloguesPairs) {
  std::vector<TermPair> candidates(2);
  candidates[0] = {"file", "dosya", 4, {1, 3}, 0.9, 0.9};
  candidates[1] = {"layer", "katman", 2, {0, 0, 0, 2}, 0.9, 0.9};
  std::map<std::string, std::map<std::string, std::vector<int>>> pairs;
  pairs["file"]["dosya"] = {1, 0, 0, 0};
  addTermCandidates(candidates, 4, pairs);
  // The candidate's shorter vector {1,3} is added slot by slot to the stored {1,0,0,0}, giving
  // {2,3,0,0} of length 4. A pair not yet in the map is stored as its own vector.
  EXPECT_EQ((std::vector<int>{2, 3, 0, 0}), pairs["file"]["dosya"]);
  EXPECT_EQ((std::vector<int>{0, 0, 0, 2}), pairs["layer"]["katman"]);
}

}  // namespace
