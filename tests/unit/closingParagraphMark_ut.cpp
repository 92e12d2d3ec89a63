#include "closingParagraphMark.h"

#include <gtest/gtest.h>

#include <string>

#include "entryDocument.h"

namespace {

std::string dropped(std::string document) {
  dropClosingParagraphMark(&document[0]);
  return document.c_str();
}

std::string composed(const char* headword, const char* entryText, const char* english = nullptr) {
  char document[ENTRY_DOCUMENT_SIZE];
  composeEntryHead(headword, entryText, document, sizeof document);
  if (english) appendTranslationEntry(english, document, sizeof document);
  closeEntryDocument(document, sizeof document);
  return document;
}

}  // namespace

TEST(ClosingParagraphMark, AnEnglishEntryLosesTheMarkAfterItsText) {
  EXPECT_EQ("{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs22 gear\\par\\par\\b0\\fs18 di\xFEli}",
            dropped(composed("gear", "di\xFEli")));
  EXPECT_EQ("{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs22 computer\\par\\par\\b0\\fs18 "
            "bilgisayar\\par 2. hesap makinesi}",
            dropped(composed("computer", "bilgisayar\\par 2. hesap makinesi")));
}

TEST(ClosingParagraphMark, AnEntryWithoutTextKeepsItsMarks) {
  // The mark follows the empty line under the headword: taking it would take a line away.
  std::string empty = composed("empty", "");
  EXPECT_EQ(empty, dropped(empty));
  std::string endsInABreak = composed("word", "bir\\par ");
  EXPECT_EQ(endsInABreak, dropped(endsInABreak));
}

TEST(ClosingParagraphMark, ATurkishEntryEndingInItsEnglishEntryStaysAsItIs) {
  std::string turkish = composed("bilgisayar", "computer", "bilgisayar\\par 2. hesap makinesi");
  EXPECT_EQ(turkish, dropped(turkish));
}

TEST(ClosingParagraphMark, OnlyAMarkThatEndsTextAndIsFollowedByNoneGoes) {
  EXPECT_EQ("{\\rtf abc}", dropped("{\\rtf abc\\par}"));
  EXPECT_EQ("{\\rtf abc}", dropped("{\\rtf abc\\par }"));
  EXPECT_EQ("{\\rtf abc\\b0\\fs18 }", dropped("{\\rtf abc\\par\\b0\\fs18 }"));
  EXPECT_EQ("{\\rtf abc\\pard}", dropped("{\\rtf abc\\par\\pard}"));
  EXPECT_EQ("{\\rtf{\\b abc}}", dropped("{\\rtf{\\b abc\\par}}"));
  EXPECT_EQ("{\\rtf \\'fe}", dropped("{\\rtf \\'fe\\par}"));
  EXPECT_EQ("{\\rtf \\u351?}", dropped("{\\rtf \\u351?\\par}"));
  EXPECT_EQ("{\\rtf a\\\\}", dropped("{\\rtf a\\\\\\par}"));
  EXPECT_EQ("{\\rtf a\\tab }", dropped("{\\rtf a\\tab \\par}"));
  EXPECT_EQ("{\\rtf a{\\*\\x \\par}}", dropped("{\\rtf a\\par{\\*\\x \\par}}"));

  for (const char* kept : {
           "{\\rtf abc\\par\\par}",        // the line under the text stays
           "{\\rtf abc\\par def}",         // text after the mark
           "{\\rtf abc\\line\\par}",       // a line break in between
           "{\\rtf abc\\\n\\par}",         // a backslash and a line end: a mark of its own
           "{\\rtf abc\\par\\tab}",        // a tab shows
           "{\\rtf abc\\par\\zzz}",        // a word whose output is not known, after the mark
           "{\\rtf abc\\zzz\\par}",        // and before it
           "{\\rtf abc\\par\\~}",          // so does a non-breaking space
           "{\\rtf abc\\\\par}",           // an escaped backslash: "par" is text
           "{\\rtf abc\\pard}",            // no mark at all
           "{\\rtf abc\\par2}",            // not a plain mark
           "{\\rtf\\par}",                 // no text before the mark
           "{\\rtf\\par{\\*\\x abc}\\par}",  // hidden text is no text
           "{\\rtf\\par{\\fonttbl abc}\\par}",
           "{\\rtf abc\\par",              // not closed
           "",
       }) {
    EXPECT_EQ(kept, dropped(kept)) << kept;
  }
}
