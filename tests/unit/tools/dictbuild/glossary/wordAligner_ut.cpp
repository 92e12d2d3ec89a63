/*
 * Tests alignSentencePairs, which takes tokenised English/Turkish sentence pairs and returns, for
 * each pair, a list of WordLink index pairs. The tests run it on the shared fixture corpus and on
 * small hand-built corpora, and check for links with the linked helper.
 */
#include "glossary/wordAligner.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "alignmentFixture.h"

namespace {

// Does a linear search and is true when any link joins exactly this English index to this Turkish
// index.
bool linked(const std::vector<WordLink>& links, int english, int turkish) {
  for (const WordLink& link : links) {
    if (link.english == english && link.turkish == turkish) return true;
  }
  return false;
}

TEST(WordAligner, LinksTheWordsOfATermAndLeavesTheArticleOut) {
  std::vector<SentencePair> corpus = alignmentFixture();
  std::vector<std::vector<WordLink>> alignments = alignSentencePairs(corpus, AlignerSettings());
  ASSERT_EQ(corpus.size(), alignments.size());
  // "The power supply is too hot" / "Güç kaynağı çok sıcak"
  ASSERT_EQ("power", corpus[0].english[1]);
  const std::vector<WordLink>& links = alignments[0];
  EXPECT_TRUE(linked(links, 1, 0));  // power - güç
  EXPECT_TRUE(linked(links, 2, 1));  // supply - kaynağı
  EXPECT_TRUE(linked(links, 4, 2));  // too - çok
  EXPECT_TRUE(linked(links, 5, 3));  // hot - sıcak
  // No link may start at English index 0, the article "The".
  for (const WordLink& link : links) EXPECT_NE(0, link.english) << "the - " << link.turkish;
}

TEST(WordAligner, EveryContentWordIsLinkedToItsTranslation) {
  const std::map<std::string, std::set<std::string>> translations = {
      {"file", {u8"dosya", u8"dosyayı"}},   {"layer", {u8"katman", u8"katmanı"}},
      {"printer", {u8"yazıcı", u8"yazıcıda"}}, {"battery", {u8"pil", u8"pili"}},
      {"resistor", {u8"direnç", u8"direnci"}}, {"network", {u8"ağ"}},
      {"power", {u8"güç"}},                  {"supply", {u8"kaynağı", u8"kaynağını"}},
      {"delete", {u8"sil"}},                 {"save", {u8"kaydet"}},
  };
  std::vector<SentencePair> corpus = alignmentFixture();
  std::vector<std::vector<WordLink>> alignments = alignSentencePairs(corpus, AlignerSettings());
  // Every English word in the map must have at least one link that reaches one of its accepted
  // Turkish forms. Words not in the map are skipped.
  for (std::size_t p = 0; p < corpus.size(); ++p) {
    for (std::size_t e = 0; e < corpus[p].english.size(); ++e) {
      auto known = translations.find(corpus[p].english[e]);
      if (known == translations.end()) continue;
      bool found = false;
      for (const WordLink& link : alignments[p]) {
        // link.turkish indexes the Turkish words of the same pair, so it is cast to size_t to read
        // the word.
        found = found || (link.english == int(e) &&
                          known->second.count(corpus[p].turkish[std::size_t(link.turkish)]));
      }
      EXPECT_TRUE(found) << corpus[p].english[e] << " in pair " << p;
    }
  }
}

// The two one-word pairs teach "red"-"kırmızı" and "box"-"kutu". In the first pair, word choice
// alone cannot tell the two "red"s apart; only their position along the diagonal can.
TEST(WordAligner, TheDiagonalDecidesBetweenTheSameWordTwice) {
  // Each "kırmızı" goes with the "red" at its own end of the sentence.
  std::vector<SentencePair> corpus(3);
  corpus[0].english = {"red", "box", "red"};
  corpus[0].turkish = {u8"kırmızı", "kutu", u8"kırmızı"};
  corpus[1].english = {"red"};
  corpus[1].turkish = {u8"kırmızı"};
  corpus[2].english = {"box"};
  corpus[2].turkish = {"kutu"};
  std::vector<std::vector<WordLink>> alignments = alignSentencePairs(corpus, AlignerSettings());
  EXPECT_TRUE(linked(alignments[0], 0, 0));
  EXPECT_TRUE(linked(alignments[0], 1, 1));
  EXPECT_TRUE(linked(alignments[0], 2, 2));
  EXPECT_FALSE(linked(alignments[0], 0, 2));
  EXPECT_FALSE(linked(alignments[0], 2, 0));
}

// An empty corpus gives no alignments. A pair with no Turkish words still gets one entry, an empty
// link list, so the result stays one-to-one with the corpus.
TEST(WordAligner, NothingToAlign) {
  EXPECT_TRUE(alignSentencePairs({}, AlignerSettings()).empty());
  std::vector<SentencePair> corpus(1);
  corpus[0].english = {"file"};
  std::vector<std::vector<WordLink>> alignments = alignSentencePairs(corpus, AlignerSettings());
  ASSERT_EQ(1u, alignments.size());
  EXPECT_TRUE(alignments[0].empty());
}

}  // namespace
