/*
 * Tests how an entry document is composed: an RTF head with the headword in bold, the entry text
 * below it, and for a Turkish entry the English entry of its translation appended. EntryTest
 * writes one fixture and opens it for each test; compose sets the global currentDirection and
 * calls composeEntry with a row id, so expected ids follow the collation sort. BrokenEntry damages
 * a copy of a loosened fixture for each case and checks that composing still succeeds, with the
 * damage described in entry.fault or entry.translationFault. The last tests call readEntryText and
 * the bounded document functions directly.
 */
#include "entryDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dictionaryFixture.h"

namespace {

// Every entry document starts with this prefix. expectedDocument adds the headword, the body and a
// closing par but not the final '}', so each test appends that after whatever composing adds.
const std::string HEAD = "{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs22 ";

std::string expectedDocument(const std::string& headword, const std::string& body) {
  return HEAD + headword + "\\par\\par\\b0\\fs18 " + body + "\\par";
}

class EntryTest : public testing::Test {
 protected:
  void SetUp() override {
    path = fixturePath("entries.db");
    // Both tables are sorted before ids are given, so the tests' ids come from collation order,
    // not from this listing; a leading-space name and empty texts are included on purpose.
    writeFixtureDictionary(
        path,
        {{"computer", "bilgisayar\\par 2. hesap makinesi"},
         {"o'clock", "saat"},
         {"  spaced", "bo\xFEluklu"},
         {"empty", ""}},
        {{"bilgisayar", "Computer"}, {"saat", "o'clock"}, {"hiç", "nothing"}, {"boş", ""}});
    DbFailure failure;
    ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  }
  // Closing and resetting currentDirection keep global state from leaking into the next test.
  void TearDown() override {
    closeDictionary();
    currentDirection = 0;
  }

  // Returns only the document; the headword and fault fields stay in entry for the test to check.
  std::string compose(int direction, int id) {
    currentDirection = direction;
    DbFailure failure;
    EXPECT_TRUE(composeEntry(id, entry, failure)) << failure.text;
    return entry.document;
  }

  std::string path;
  Entry entry;
};

}  // namespace

TEST_F(EntryTest, EnglishEntryIsTheHeadwordInBoldAndTheTextBelow) {
  // en2tr sorted: 1 "  spaced", 2 computer, 3 empty, 4 o'clock.
  EXPECT_EQ(expectedDocument("computer", "bilgisayar\\par 2. hesap makinesi") + "}",
            compose(DIRECTION_EN2TR, 2));
  // composeEntry fills entry.headword as well as the document.
  EXPECT_STREQ("computer", entry.headword);
  EXPECT_EQ(expectedDocument("  spaced", "bo\xFEluklu") + "}", compose(DIRECTION_EN2TR, 1));
  // An empty text still gives the full frame, with nothing between the paragraph marks and the
  // closing par.
  EXPECT_EQ(expectedDocument("empty", "") + "}", compose(DIRECTION_EN2TR, 3));
}

// The appended part is a space, \par and the English entry's text without its headword, placed
// before the final brace.
TEST_F(EntryTest, TurkishEntryCarriesTheEnglishEntryOfItsTranslation) {
  // tr2en sorted: 1 bilgisayar, 2 boş, 3 hiç, 4 saat.
  // "Computer" differs from the English headword only in case: still found.
  EXPECT_EQ(expectedDocument("bilgisayar", "Computer") +
                " \\par bilgisayar\\par 2. hesap makinesi}",
            compose(DIRECTION_TR2EN, 1));
  // A translation with an apostrophe is found too, and ends nothing.
  EXPECT_EQ(expectedDocument("saat", "o'clock") + " \\par saat}", compose(DIRECTION_TR2EN, 4));
  // No English headword: the Turkish entry alone.
  EXPECT_EQ(expectedDocument("hiç", "nothing") + "}", compose(DIRECTION_TR2EN, 3));
}

TEST_F(EntryTest, MissingRowFailsWithTheStatementText) {
  currentDirection = DIRECTION_EN2TR;
  DbFailure failure;
  // Id 99 matches no row, so composeEntry fails, and the message quotes the SQL it ran.
  EXPECT_FALSE(composeEntry(99, entry, failure));
  EXPECT_STREQ("Database hatası! : SQL statement step edilemedi SELECT name,desc FROM en2tr WHERE id=99\n",
               failure.text);
}

namespace {

// A stored row broken one way, and what composing it gives.
struct BrokenRow {
  const char* name;
  std::function<void(const std::string& path)> damage;
  int direction;
  int id;
  // The expected entry.document.
  std::string document;
  // The expected entry.fault, empty for a sound row.
  std::string fault;
  // The expected entry.translationFault, about the English entry looked up for a tr2en row.
  std::string translationFault;
};

void sql(const std::string& path, const char* statements) { execOnFile(path, statements); }

}  // namespace

TEST(BrokenEntry, IsComposedAsFarAsItGoesAndDescribed) {
  // 7000 bytes, more than the 4999 kept, so the text is cut.
  const std::string longText(7000, 'a');
  const BrokenRow rows[] = {
      {"sound", [](const std::string&) {}, DIRECTION_EN2TR, 1,
       expectedDocument("able", "yetenekli") + "}", "", ""},
      {"null name", [](const std::string& p) { sql(p, "UPDATE en2tr SET name=NULL WHERE id=1"); },
       DIRECTION_EN2TR, 1, expectedDocument("", "yetenekli") + "}",
       "Bozuk madde en2tr id=1: adi NULL", ""},
      {"integer name", [](const std::string& p) { sql(p, "UPDATE en2tr SET name=4711 WHERE id=1"); },
       DIRECTION_EN2TR, 1, expectedDocument("4711", "yetenekli") + "}",
       "Bozuk madde en2tr id=1: adi metin degil", ""},
      {"blob name",
       [](const std::string& p) { sql(p, "UPDATE en2tr SET name=X'626C6F62' WHERE id=1"); },
       DIRECTION_EN2TR, 1, expectedDocument("blob", "yetenekli") + "}",
       "Bozuk madde en2tr id=1: adi metin degil", ""},
      {"null text", [](const std::string& p) { sql(p, "UPDATE en2tr SET desc=NULL WHERE id=1"); },
       DIRECTION_EN2TR, 1, expectedDocument("able", "") + "}", "Bozuk madde en2tr id=1: metni NULL",
       ""},
      {"empty text", [](const std::string& p) { sql(p, "UPDATE en2tr SET desc=X'' WHERE id=1"); },
       DIRECTION_EN2TR, 1, expectedDocument("able", "") + "}", "Bozuk madde en2tr id=1: metni bos",
       ""},
      {"no name, no text",
       [](const std::string& p) { sql(p, "UPDATE en2tr SET name=NULL, desc=NULL WHERE id=1"); },
       DIRECTION_EN2TR, 1, expectedDocument("", "") + "}",
       "Bozuk madde en2tr id=1: adi NULL, metni NULL", ""},
      {"integer text",
       [](const std::string& p) { sql(p, "UPDATE en2tr SET desc=1234567890123 WHERE id=1"); },
       DIRECTION_EN2TR, 1, expectedDocument("able", "") + "}",
       "Bozuk madde en2tr id=1: metni RTF degil (kontrol bayti)", ""},
      {"text not RTF",
       [](const std::string& p) { storeEntryText(p, "en2tr", "able", "yetenekli} kapanan {\\b"); },
       DIRECTION_EN2TR, 1, expectedDocument("able", "") + "}",
       "Bozuk madde en2tr id=1: metni RTF degil (fazla kapanan parantez)", ""},
      {"long text", [&](const std::string& p) { storeEntryText(p, "en2tr", "able", longText); },
       DIRECTION_EN2TR, 1, expectedDocument("able", longText.substr(0, ENTRY_TEXT_SIZE - 1)) + "}",
       "Bozuk madde en2tr id=1: metni 7000 bayt, 4999 bayta kesildi", ""},
      {"long text cut inside a group",
       [&](const std::string& p) {
         // The four-byte "{\b " and the closing "}" make 7005 bytes. The cut falls inside the
         // group, so the kept text has an unclosed brace and also fails as RTF: two faults joined
         // by a comma, and an empty body.
         storeEntryText(p, "en2tr", "able", "{\\b " + longText + "}");
       },
       DIRECTION_EN2TR, 1, expectedDocument("able", "") + "}",
       "Bozuk madde en2tr id=1: metni 7005 bayt, 4999 bayta kesildi, metni RTF degil "
       "(kapanmayan parantez)",
       ""},
      {"Turkish text not RTF",
       [](const std::string& p) { storeEntryText(p, "tr2en", "bilgisayar", "computer}"); },
       DIRECTION_TR2EN, 1, expectedDocument("bilgisayar", "") + "}",
       "Bozuk madde tr2en id=1: metni RTF degil (fazla kapanan parantez)", ""},
      {"English entry of the translation not RTF",
       [](const std::string& p) { storeEntryText(p, "en2tr", "computer", "bilgisayar\x01"); },
       DIRECTION_TR2EN, 1, expectedDocument("bilgisayar", "computer") + "}", "",
       "Bozuk madde en2tr \"computer\": metni RTF degil (kontrol bayti)"},
      {"English entry of the translation without text",
       [](const std::string& p) { sql(p, "UPDATE en2tr SET desc=NULL WHERE name='computer'"); },
       DIRECTION_TR2EN, 1, expectedDocument("bilgisayar", "computer") + " \\par }", "",
       "Bozuk madde en2tr \"computer\": metni NULL"},
  };
  // en2tr: 1 able, 2 computer; tr2en: 1 bilgisayar. Each row damages a copy of it.
  std::string sound = fixturePath("sound-entries.db");
  writeFixtureDictionary(sound, {{"able", "yetenekli"}, {"computer", "bilgisayar"}},
                         {{"bilgisayar", "computer"}});
  // Loosening lets the damage store NULL, integers and blobs where the schema says NOT NULL, and
  // keeps an integer an integer instead of converting it through TEXT affinity.
  loosenTable(sound, "en2tr");
  loosenTable(sound, "tr2en");
  for (const BrokenRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Every case reuses one file name, and fixturePath removes the previous copy first.
    std::string path = fixturePath("broken-entry.db");
    {
      // The scope closes both streams, so the copy is complete before the damage opens the file.
      std::ifstream from(sound, std::ios::binary);
      std::ofstream to(path, std::ios::binary);
      to << from.rdbuf();
    }
    row.damage(path);
    DbFailure failure;
    // Every damaged file must still open, because the damage is inside one row and the tables
    // remain.
    ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
    currentDirection = row.direction;
    // One Entry serves every case, so composeEntry must reset each field checked below, or a fault
    // from an earlier case would carry over.
    static Entry entry;
    // Composing succeeds on every damaged row; damage shows only in the fault texts and in the
    // parts of the document left empty.
    EXPECT_TRUE(composeEntry(row.id, entry, failure)) << failure.text;
    EXPECT_EQ(row.document, entry.document);
    EXPECT_EQ(row.fault, entry.fault);
    EXPECT_EQ(row.translationFault, entry.translationFault);
    closeDictionary();
    currentDirection = 0;
  }
}

TEST(ReadEntryText, UsesAllButTheLastStoredByte) {
  const std::string plain = "123456789";  // one block and a one-byte tail
  std::vector<unsigned char> desc(plain.size() + 1);
  writeEntryText(plain.data(), int(plain.size()), desc.data());
  EXPECT_EQ(0, desc.back());
  // readEntryText deciphers every byte except the last stored one, so overwriting that final 0
  // changes nothing.
  desc.back() = 0x7F;  // the last byte is never read
  char text[ENTRY_TEXT_SIZE];
  readEntryText(desc.data(), int(desc.size()), text);
  EXPECT_STREQ("123456789", text);

  // A one-byte value and a null pointer with size 0 both hold no text bytes and give an empty
  // string.
  readEntryText(desc.data(), 1, text);
  EXPECT_STREQ("", text);
  readEntryText(nullptr, 0, text);
  EXPECT_STREQ("", text);
}

TEST(ReadEntryText, CutsAValueBeyondTheDataModel) {
  std::string plain(7000, 'a');
  std::vector<unsigned char> desc(plain.size() + 1);
  writeEntryText(plain.data(), int(plain.size()), desc.data());
  char text[ENTRY_TEXT_SIZE];
  readEntryText(desc.data(), int(desc.size()), text);
  // Only ENTRY_TEXT_SIZE - 1 bytes are kept, leaving room for the terminator in an ENTRY_TEXT_SIZE
  // buffer.
  EXPECT_TRUE(std::string(ENTRY_TEXT_SIZE - 1, 'a') == text) << "cut to 4999 bytes of the plaintext";
}

TEST(EntryDocumentLimits, NeverOverrunsAndAlwaysCloses) {
  char document[ENTRY_DOCUMENT_SIZE];
  std::string longText(ENTRY_TEXT_SIZE - 1, 'x');
  // A text of the largest size fills most of the buffer, so the translation entry appended next
  // does not fit and is dropped whole.
  composeEntryHead("word", longText.c_str(), document, sizeof document);
  // An English entry that does not fit is left out whole, not cut.
  appendTranslationEntry(longText.c_str(), document, sizeof document);
  closeEntryDocument(document, sizeof document);
  std::string result = document;
  EXPECT_EQ(expectedDocument("word", longText) + "}", result);

  // The headword alone is as large as the buffer. The head is cut, but the result still starts
  // with HEAD, stays shorter than the buffer and ends with the closing brace.
  std::string hugeHeadword(ENTRY_DOCUMENT_SIZE, 'h');
  composeEntryHead(hugeHeadword.c_str(), "metin", document, sizeof document);
  closeEntryDocument(document, sizeof document);
  result = document;
  EXPECT_LT(result.size(), size_t(ENTRY_DOCUMENT_SIZE));
  EXPECT_EQ('}', result.back());
  EXPECT_EQ(0u, result.find(HEAD));
}
