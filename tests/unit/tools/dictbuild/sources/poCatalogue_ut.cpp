/*
 * Tests readPoCatalogue on PO text. It must collect msgctxt, msgid, msgid_plural and indexed
 * msgstr values, join continued string lines, and unescape C-style escapes. It must ignore
 * comments and obsolete #~ entries and drop the header entry. It must refuse malformed lines, or a
 * header charset other than UTF-8, with an error that names a line. The last test makes a real
 * catalogue with Qt's lconvert and reads the PO file it writes. It is skipped when lconvert is
 * absent.
 */
#include "sources/poCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dictbuildTestSupport.h"

namespace {

TEST(PoCatalogue, ReadsEntriesContextsPluralsAndContinuedStrings) {
  // "Kat" and "man" on two lines join into "Katman". The octal escape 101 and hex escape 42 come
  // out as "A" and "B" in the expected id.
  const std::string text =
      "# translator comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\n"
      "msgctxt \"QObject|\"\n"
      "msgid \"&File\"\n"
      "msgstr \"&Dosya\"\n"
      "\n"
      "msgid \"Layer\"\n"
      "msgid_plural \"Layers\"\n"
      "msgstr[0] \"Kat\"\n"
      "\"man\"\n"
      "msgstr[1] \"Katmanlar\"\n"
      "\n"
      "#~ msgid \"Obsolete\"\n"
      "#~ msgstr \"Eski\"\n"
      "msgid \"Tab\\tand \\\"quote\\\" \\101\\x42\"\n"
      "msgstr \"\xC4\xB0z\"\n";
  std::vector<CatalogueEntry> entries;
  std::string error;
  ASSERT_TRUE(readPoCatalogue(text, entries, error)) << error;
  // The header and the #~ entry are not counted, leaving three entries.
  ASSERT_EQ(3u, entries.size());
  EXPECT_EQ("QObject|", entries[0].context);
  EXPECT_EQ("&File", entries[0].id);
  EXPECT_EQ(std::vector<std::string>{"&Dosya"}, entries[0].translations);
  EXPECT_EQ("Layers", entries[1].idPlural);
  EXPECT_EQ((std::vector<std::string>{"Katman", "Katmanlar"}), entries[1].translations);
  EXPECT_EQ("Tab\tand \"quote\" AB", entries[2].id);
  EXPECT_EQ(std::vector<std::string>{"\xC4\xB0z"}, entries[2].translations);
}

// With a context, the empty-id entry is not taken as the header, so its ISO-8859-9 charset causes
// no refusal. It is not kept as an entry either.
TEST(PoCatalogue, AContextWithoutAMessageIsNoEntryAndNoHeader) {
  std::vector<CatalogueEntry> entries;
  std::string error;
  ASSERT_TRUE(readPoCatalogue("msgctxt \"x\"\nmsgid \"\"\nmsgstr \"charset=ISO-8859-9\"\n\n"
                              "msgid \"Arc\"\nmsgstr \"Yay\"\n",
                              entries, error))
      << error;
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ("Arc", entries[0].id);
}

TEST(PoCatalogue, RefusesBrokenLinesAndOtherCharacterSets) {
  // Five cases must each fail: an unclosed quote, the unknown escape \q, an unknown keyword, a
  // string with no keyword before it, and a header naming ISO-8859-9.
  for (const char* text : {"msgid \"open\n", "msgid \"a\\q\"\nmsgstr \"b\"\n", "banana \"x\"\n",
                           "\"stray\"\n",
                           "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-9\\n\"\n"}) {
    std::vector<CatalogueEntry> entries;
    std::string error;
    EXPECT_FALSE(readPoCatalogue(text, entries, error)) << text;
    // The error must contain "line ", so each refusal points to where in the text it happened.
    EXPECT_NE(std::string::npos, error.find("line ")) << text << ": " << error;
  }
}

// A Qt catalogue made here from a Qt source file with Qt's own tools, then written out as the
// fetch script does it (lconvert, .qm to .po) and read.
TEST(QtCatalogue, AQmCatalogueReadsThroughLconvert) {
  // Without the file named by LCONVERT_PATH the test is skipped, not failed.
  if (!exists(LCONVERT_PATH)) GTEST_SKIP() << "no lconvert: run scripts/fetch-glossary-sources.sh";
  TempFolder folder;
  writeFile(folder.file("tr.ts"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
            "<TS version=\"2.1\" language=\"tr_TR\">\n"
            "<context><name>QG_DlgLine</name>\n"
            "<message><source>&amp;Arc</source><translation>&amp;Yay</translation></message>\n"
            "<message><source>Dimension</source><translation>" u8"Ölçü" "</translation></message>\n"
            "<message numerus=\"yes\"><source>%n layer(s)</source>"
            "<translation><numerusform>%n katman</numerusform></translation></message>\n"
            "</context>\n</TS>\n");
  std::string lconvert = LCONVERT_PATH;
  // Going from .ts to .qm and back to .po passes the messages through the binary form. Each
  // conversion must exit with status 0.
  ASSERT_EQ(0, std::system((lconvert + " -i " + folder.file("tr.ts") + " -o " + folder.file("tr.qm")).c_str()));
  ASSERT_EQ(0, std::system((lconvert + " -i " + folder.file("tr.qm") + " -o " + folder.file("tr.po")).c_str()));
  std::vector<CatalogueEntry> entries;
  std::string error;
  ASSERT_TRUE(readPoCatalogue(readFile(folder.file("tr.po")), entries, error)) << error;
  ASSERT_EQ(3u, entries.size());
  // The &amp; of the XML source comes back as a plain &. The numerus message keeps its single
  // form.
  EXPECT_EQ("&Arc", entries[0].id);
  EXPECT_EQ(std::vector<std::string>{"&Yay"}, entries[0].translations);
  EXPECT_EQ(std::vector<std::string>{u8"Ölçü"}, entries[1].translations);
  EXPECT_EQ("%n layer(s)", entries[2].id);
  EXPECT_EQ(std::vector<std::string>{"%n katman"}, entries[2].translations);
}

}  // namespace
