/*
 * Checks composeOfferEntry, which writes a document into a GroupEntry that lists headwords as
 * numbered links. The tests read the document back through displayedText and compare each link's
 * target, direction and span with the text shown.
 */
#include "offerEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "displayedText.h"

namespace {

TEST(OfferEntryTest, EachHeadwordIsANumberedLinkToItself) {
  static GroupEntry entry;
  // Turkish letters, and braces the document has to escape.
  std::vector<std::string> headwords = {"ac\xfd", "a\xe7\xfd", "a{c}"};
  composeOfferEntry("aci", OFFER_UNMARKED, headwords, DIRECTION_TR2EN, entry);
  std::string shown = displayedText(entry.document);
  // find returning 0 means the shown text begins with the heading used for an unmarked offer.
  EXPECT_EQ(0, shown.find("\n\"aci\" birden çok başlığa uyuyor.\n"));
  ASSERT_EQ(3, entry.linkCount);
  EXPECT_EQ(3, entry.translations);
  for (int i = 0; i < entry.linkCount; ++i) {
    const EntryLink& link = entry.links[i];
    EXPECT_EQ(headwords[std::size_t(i)], link.target);
    EXPECT_EQ(DIRECTION_TR2EN, link.direction);
    ASSERT_LE(std::size_t(link.start + link.length), shown.size());
    EXPECT_EQ(headwords[std::size_t(i)], shown.substr(std::size_t(link.start), std::size_t(link.length)));
    // Each link is preceded by its number, a period and a blank, the three characters before
    // link.start, for example "1. " before the first headword.
    EXPECT_EQ(std::to_string(i + 1) + ". ", shown.substr(std::size_t(link.start) - 3, 3));
  }
  // The braces of "a{c}" are escaped, so the document still ends with its own closing brace.
  EXPECT_EQ('}', entry.document[std::strlen(entry.document) - 1]);
}

TEST(OfferEntryTest, SuggestionsSayTheWordIsMissingAndStopWhereTheDocumentIsFull) {
  static GroupEntry entry;
  composeOfferEntry("recieve", OFFER_SUGGESTIONS, {"receive", "relieve"}, DIRECTION_EN2TR, entry);
  std::string shown = displayedText(entry.document);
  EXPECT_NE(std::string::npos, shown.find("\"recieve\" sözlükte yok."));
  EXPECT_NE(std::string::npos, shown.find("Bunlardan birini mi aradınız?"));
  EXPECT_EQ(2, entry.linkCount);

  // More than the document holds: what is shown stays whole and linked, the document closed.
  std::vector<std::string> many(1000, std::string(400, 'x'));
  composeOfferEntry("x", OFFER_SUGGESTIONS, many, DIRECTION_EN2TR, entry);
  // With 1000 headwords of 400 characters, the document fills after more than 100 of them and
  // before all of them, and every headword shown keeps its link.
  EXPECT_GT(entry.translations, 100);
  EXPECT_LT(entry.translations, 1000);
  EXPECT_EQ(entry.translations, entry.linkCount);
  std::string document = entry.document;
  EXPECT_EQ('}', document.back());
  EXPECT_LT(document.size(), sizeof entry.document);
}

}  // namespace
