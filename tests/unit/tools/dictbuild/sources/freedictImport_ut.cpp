// The freedict command on a small fixture in the dictd format.
#include <gtest/gtest.h>

#include "collation.h"
#include "dictbuildTestSupport.h"
#include "dictionary.h"
#include "entryDocument.h"

namespace {

const std::vector<DictdFixtureEntry> ENGLISH_TURKISH = {
    {"apple", u8"apple /ˈapəl/\n1. elma\n2. elma ağacı\n"},
    {"oclock", u8"o'clock /əˈklɒk/\n1. saate göre. It' one o'clock. Saat bir.\n"},
    {"clock", u8"clock /klˈɒk/\n1. saat, duvar saati\n"},
    {"turkey", u8"Turkey /tˈɜːki/\n1. Türkiye\n"},
    {"turkey", u8"turkey /tˈɜːki/\n1. hindi\n"},
    {"watch", u8"watch /wˈɒtʃ/\n1. kol saati, saat\n2. nöbet. on watch nöbette.\n"},
    // Turkish letters that went through the wrong code page (ý for ı), put back; not in the
    // pronunciation, where ð is a sound.
    {"deviant deviate", u8"deviant devýate /ðˈiːvɪənt/\n1. sapkýn\n"},
    {"book", u8"book /bˈʊk/\n1. kitap, Ali'nin kitabı\n"},
    {"ab", u8"ab /ˈab/\n1. (kıs.) able-bodied seaman.\n"
           u8"2. birinci, her bir, 3 kere, çok çok çok uzun bir ifade\n"},
};

const std::vector<DictdFixtureEntry> TURKISH_ENGLISH = {
    {"saat", u8"saat /saˈat/\nhour, o'clock, watch.\n"},
    {"hindi", u8"hindi /hindˈi/\nTURKEY\n"},
    {"elma", u8"elma /elmˈa/\napple\n"},
    {"elma", u8"Elma /ˈelma/\nAPPLE\n"},
    {"agac", u8"ağaç /aˈaːtʃ/\ntree\n"},
};

class FreedictImport : public ::testing::Test {
 protected:
  void SetUp() override {
    englishLines = writeDictdFixture(folder.path, "freedict-eng-tur", ENGLISH_TURKISH);
    writeDictdFixture(folder.path, "freedict-tur-eng", TURKISH_ENGLISH);
    run = runTool({"freedict", db, "--dictd", folder.path});
    ASSERT_EQ(0, run.exitCode) << run.err;
  }

  TempFolder folder;
  std::string db = folder.file("dict.db");
  std::vector<long> englishLines;
  ToolRun run;
};

TEST_F(FreedictImport, StoresOneRowPerEnglishEntryInCollationOrder) {
  std::vector<StoredRow> rows = readRows(db, "en2tr");
  std::vector<std::string> names;
  for (const StoredRow& row : rows) names.push_back(row.name);
  // Turkey and turkey are equal under EN_NoCase: they keep the file's order. "on watch", an
  // idiom inside the entry of watch, is a headword of its own.
  EXPECT_EQ((std::vector<std::string>{"ab", "apple", "book", "clock", "deviant dev\xFD" "ate",
                                      "o'clock", "on watch", "Turkey", "turkey", "watch"}),
            names);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ((long long)(i + 1), rows[i].id);
}

TEST_F(FreedictImport, WritesPronunciationAndSensesAsParagraphs) {
  std::vector<StoredRow> rows = readRows(db, "en2tr");
  ASSERT_EQ(10u, rows.size());
  // ˈ U+02C8 and ə U+0259 have no byte in code page 1254; ğ and ı have.
  EXPECT_EQ("/\\u712?ap\\u601?l/\\par 1. elma\\par 2. elma a\xF0" "ac\xFD", rows[1].text);
  EXPECT_EQ("/\\u601?\\u712?kl\\u594?k/\\par 1. saate g\xF6re. It' one o'clock. Saat bir.",
            rows[5].text);
  // ð stays in the pronunciation (as its RTF escape, 240); the sense has its ı back.
  EXPECT_EQ("/\\u240?\\u712?i\\u720?v\\u618?\\u601?nt/\\par 1. sapk\xFDn", rows[4].text);
  EXPECT_EQ(storedDesc(rows[1].text), rows[1].desc);  // enciphered with its trailing byte
}

TEST_F(FreedictImport, PairsTurkishWordsWithEnglishHeadwordsOnly) {
  struct Pair {
    const char* turkish;  // code page 1254
    const char* english;
  };
  // Sorted by TR_NoCase; the three rows of "saat" keep the order they were found in: first
  // freedict-tur-eng, then the inverted English entries. "hour" and "tree" are no headword;
  // "Elma"/"APPLE" and "hindi"/"turkey" repeat a pair under the collations. The idiom "on
  // watch" gives "nöbette".
  const Pair expected[] = {
      {"Ali'nin kitab\xFD", "book"}, {"birinci", "ab"},   {"duvar saati", "clock"},
      {"elma", "apple"},             {"elma a\xF0" "ac\xFD", "apple"},
      {"her bir", "ab"},             {"hindi", "Turkey"}, {"kitap", "book"},
      {"kol saati", "watch"},        {"n\xF6" "bet", "watch"},   {"n\xF6" "bette", "on watch"},
      {"saat", "o'clock"},           {"saat", "watch"},   {"saat", "clock"},
      {"saate g\xF6re", "o'clock"},  {"sapk\xFDn", "deviant dev\xFD" "ate"},
      {"T\xFCrkiye", "Turkey"},
  };
  std::vector<StoredRow> rows = readRows(db, "tr2en");
  ASSERT_EQ(sizeof expected / sizeof expected[0], rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ((long long)(i + 1), rows[i].id);
    EXPECT_EQ(std::string(expected[i].turkish), rows[i].name) << i;
    EXPECT_EQ(std::string(expected[i].english), rows[i].text) << i;
  }
  EXPECT_NE(std::string::npos, run.out.find("4  tr2en rows from freedict-tur-eng")) << run.out;
  EXPECT_NE(std::string::npos, run.out.find("13  tr2en rows from inverting")) << run.out;
  EXPECT_NE(std::string::npos, run.out.find("4  duplicate Turkish-English pairs")) << run.out;
  EXPECT_NE(std::string::npos, run.out.find("2  freedict-tur-eng translations dropped"))
      << run.out;
}

TEST_F(FreedictImport, PutsBackTurkishLettersDecodedInTheWrongCodePage) {
  EXPECT_EQ(std::string::npos, run.out.find("skipped")) << run.out;
  EXPECT_NE(std::string::npos,
            run.out.find("1  freedict-eng-tur headwords with Turkish letters in the wrong code page"))
      << run.out;
  EXPECT_NE(std::string::npos,
            run.out.find("1  freedict-eng-tur sense lines with Turkish letters in the wrong code"))
      << run.out;
}

// The program itself: a Turkish entry shows the English entry its text names, found by
// equality under EN_NoCase, apostrophe and all.
TEST_F(FreedictImport, TheProgramShowsTheEnglishEntryOfATurkishOne) {
  DbFailure failure;
  ASSERT_TRUE(openDictionaryFile(db.c_str(), db.c_str(), failure)) << failure.text;
  currentDirection = DIRECTION_TR2EN;
  static Entry entry;
  bool composed = composeEntry(12, entry, failure);  // saat -> o'clock
  currentDirection = 0;
  closeDictionary();
  ASSERT_TRUE(composed) << failure.text;
  std::string document = entry.document;
  EXPECT_EQ("saat", std::string(entry.headword));
  EXPECT_NE(std::string::npos, document.find("\\b0\\fs18 o'clock\\par \\par /\\u601?"))
      << document;
  EXPECT_NE(std::string::npos, document.find("saate g\xF6re")) << document;
}

TEST_F(FreedictImport, BuildsADatabaseThatPassesTheCheck) {
  ToolRun check = runTool({"check", db});
  EXPECT_EQ(0, check.exitCode) << check.out << check.err;
  EXPECT_NE(std::string::npos, check.out.find("en2tr 10 rows, 0 problems; tr2en 17 rows, 0 problems"))
      << check.out;
  EXPECT_EQ(std::string::npos, check.out.find("warning")) << check.out;
  EXPECT_NE(std::string::npos, run.out.find("time: ")) << run.out;
}

}  // namespace

TEST(FreedictLabels, WordsWrappedAsUsageLabelsArePutBackInHeadwords) {
  TempFolder folder;
  writeDictdFixture(folder.path, "freedict-eng-tur",
                    {{"ark", u8"(ark.) /ˈɑːk/\n1. duba\n"},
                     {"disinfect", u8"di(sin.)fect /dˌɪsɪnfˈɛkt/\n1. dezenfekte etmek\n"},
                     {"id", u8"(i.)'d /ˈaɪ dˈiː/\n1. (kıs.) I would.\n"},
                     {"beguile", u8"beguile (a person) out of (a thing) /bɪɡˈaɪl/\n1. kandırmak\n"},
                     {"x", u8"(x) /ˈɛks/\n1. bilinmeyen\n"}});
  writeDictdFixture(folder.path, "freedict-tur-eng", {{"duba", u8"duba /dubˈa/\nark\n"}});
  std::string db = folder.file("dict.db");
  ToolRun run = runTool({"freedict", db, "--dictd", folder.path});
  ASSERT_EQ(0, run.exitCode) << run.err;
  std::vector<std::string> names;
  for (const StoredRow& row : readRows(db, "en2tr")) names.push_back(row.name);
  // Only a parenthesised run of small letters with a period is a wrapped word.
  EXPECT_EQ((std::vector<std::string>{"(x)", "ark", "beguile (a person) out of (a thing)",
                                      "disinfect", "i'd"}),
            names);
  // The Turkish word finds the repaired English headword.
  bool dubaFindsArk = false;
  for (const StoredRow& row : readRows(db, "tr2en")) {
    if (row.name == "duba" && row.text == "ark") dubaFindsArk = true;
  }
  EXPECT_TRUE(dubaFindsArk);
}
