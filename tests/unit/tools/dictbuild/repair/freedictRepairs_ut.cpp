// The repairs of FreeDict's text on a small fixture in FreeDict's shape, through the freedict
// command; and the audit, which counts what they repair.
#include <gtest/gtest.h>

#include "dictbuildTestSupport.h"
#include "repairTestSupport.h"

namespace {

const std::vector<DictdFixtureEntry> ENGLISH_TURKISH = {
    {"accumulate", u8"accumulate /ɐkjˈuːmjʊlˌeɪt/\n1. birikmek, (çoğ.)almak, yığılmak.\n"},
    {"action", u8"action /ˈakʃən/\n1. (huk.) dava\n2. (huk.)uk terimi\n"},
    {"alibi", u8"alibi /ˈalɪbˌaɪ/\n1. ABD, (k.dili.) özür, mazeret.\n"},
    {"angle", u8"angle /ˈaŋɡəl/\n1. açı\n"},
    {"bailiff", u8"bailiff /bˈeɪlɪf/\n1. mübaşir\n2. ing. sınırlı görevleri olan hâkim.\n"},
    {"become", u8"become /bɪkˈʌm/\n1. olmak. (bak.)come\n"},
    {"brusque", u8"brusque, brusk /bɹˈʊsk/\n1. kaba, sert\n"},
    {"bye", u8"bye /bˈaɪ/\n1. by\n"},
    {"c", u8"c /sˈiː/\n1. copyright\n"},
    {"dye", u8"dye /dˈaɪ/\n1. boya. dyer  boyacı.\n"},
    {"engineer", u8"engineer /ˌɛndʒɪnˈiə/\n1. mühendis\n"},
    {"frequency", u8"frequency /fɹˈiːkwənsi/\n1. (fiz.) frekans\n"},
    {"full", u8"full /fˈʊl/\n1. dolu. full pay tam ücret veya maaş.\n"},
    {"hard", u8"hard /hˈɑːd/\n1. sert. hard luck talihsizlik, şanssızlık.\n"},
    {"pain", u8"pain /pˈeɪn/\n1. aci\n"},
    // FreeDict's labels are those its text uses as labels: "(çoğ.)" here.
    {"pair", u8"pair /pˈeə/\n1. çift\n2. (çoğ.) çiftler\n"},
    {"phlegmatic", u8"phlegmatic ,- ical /flɛɡmˈatɪk/\n1. soğukkanlı\n"},
    {"puzzle", u8"puzzle /pˈʌzəl/\n1. bilmece. be puzzled şaşırmak, afallamak.\n"},
    {"still", u8"still /stˈɪl/\n1. sessiz. still life natürmort.\n"},
    {"technician", u8"technician /tɛknˈɪʃən/\n1. muhendis\n"},
};

const std::vector<DictdFixtureEntry> TURKISH_ENGLISH = {
    {"saat", u8"saat /saˈat/\nhour\n"},
};

class FreedictRepairs : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testLexicon()) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
    writeDictdFixture(folder.path, "freedict-eng-tur", ENGLISH_TURKISH);
    writeDictdFixture(folder.path, "freedict-tur-eng", TURKISH_ENGLISH);
    run = runTool({"freedict", db, "--dictd", folder.path, "--repairs", folder.file("repairs.tsv")});
    ASSERT_EQ(0, run.exitCode) << run.err;
  }

  // The text of the row named name (code page 1254), or "-" when there is none.
  std::string textOf(const char* table, const std::string& name) {
    for (const StoredRow& row : readRows(db, table)) {
      if (row.name == name) return row.text;
    }
    return "-";
  }

  TempFolder folder;
  std::string db = folder.file("dict.db");
  ToolRun run;
};

TEST_F(FreedictRepairs, RepairsWhatIsFaultyAndLeavesWhatIsRight) {
  const struct {
    const char* table;
    const char* name;
    const char* text;  // nullptr: no such row; "": any text
  } cases[] = {
      // Cut words rejoined; a real label stays; a cut that joins to no word stays.
      {"en2tr", "accumulate", u8"1. birikmek, çoğalmak, yığılmak."},
      {"tr2en", u8"çoğalmak", "accumulate"},
      {"en2tr", "action", u8"1. (huk.) dava\\par 2. hukuk terimi"},
      {"en2tr", "become", u8"1. olmak. (bak.)come"},
      // Usage labels made labels, never rows.
      {"en2tr", "bailiff", u8"2. (İng.) sınırlı görevleri olan hâkim."},
      {"en2tr", "alibi", u8"1. (ABD) (k.dili.) özür, mazeret."},
      {"tr2en", "ing", nullptr},
      {"tr2en", "ABD", nullptr},
      // Fragments and English are no Turkish headwords.
      {"tr2en", "by", nullptr},
      {"tr2en", "copyright", nullptr},
      // Each spelling a headword with the entry.
      {"en2tr", "brusque", u8"1. kaba, sert"},
      {"en2tr", "brusk", u8"1. kaba, sert"},
      {"en2tr", "brusque, brusk", nullptr},
      {"en2tr", "phlegmatic", u8"1. soğukkanlı"},
      {"en2tr", "phlegmatical", u8"1. soğukkanlı"},
      // The letterless spelling joined into the right one beside it; "aci" is both "acı" and
      // "açı": it stays.
      {"tr2en", "muhendis", nullptr},
      {"tr2en", u8"mühendis", "engineer"},
      {"tr2en", "aci", "pain"},
      {"tr2en", u8"açı", "angle"},
      // A labelled sense gives its word; an idiom its own headword.
      {"tr2en", "frekans", "frequency"},
      {"en2tr", "hard luck", u8"1. talihsizlik, şanssızlık\\par (bak.) hard"},
      {"tr2en", u8"talihsizlik", "hard luck"},
      {"tr2en", u8"şanssızlık", "hard luck"},
      // An idiom ending in a word Turkish reads as a form ("life": "lif" and an ending) is one;
      // "tam" is Turkish: "full pay tam" is none.
      {"en2tr", "still life", u8"1. natürmort\\par (bak.) still"},
      {"tr2en", u8"natürmort", "still life"},
      {"en2tr", "full pay tam", nullptr},
      {"tr2en", u8"ücret veya maaş", nullptr},
      // An idiom of a word derived from the headword; a derived word points to its entry.
      {"en2tr", "be puzzled", u8"1. şaşırmak, afallamak\\par (bak.) puzzle"},
      {"tr2en", u8"boyacı", "dye"},
  };
  for (const auto& c : cases) {
    std::string text = textOf(c.table, cp(c.name));
    if (!c.text) {
      EXPECT_EQ("-", text) << c.table << " " << c.name;
    } else if (c.table == std::string("tr2en")) {
      EXPECT_EQ(c.text, text) << c.table << " " << c.name;
    } else {
      EXPECT_NE(std::string::npos, text.find(cp(c.text))) << c.table << " " << c.name << ": " << utf8(text);
    }
  }
  // The letterless row took the right spelling: "mühendis" has both.
  std::vector<std::string> english;
  for (const StoredRow& row : readRows(db, "tr2en")) {
    if (row.name == cp(u8"mühendis")) english.push_back(row.text);
  }
  EXPECT_EQ((std::vector<std::string>{"engineer", "technician"}), english);
}

TEST_F(FreedictRepairs, CountsEachRepairInTheReportAndListsIt) {
  const char* counted[] = {
      "2  words cut by a label rejoined",
      "2  usage labels made labels",
      "2  headwords with several spellings split",
      "1  tr2en headwords given their letters' marks",
      "3  en2tr headwords made of idioms inside entries",
  };
  for (const char* count : counted) EXPECT_NE(std::string::npos, run.out.find(count)) << count << "\n" << run.out;
  std::string repairs = readFile(folder.file("repairs.tsv"));
  EXPECT_NE(std::string::npos, repairs.find(u8"1\taccumulate: (çoğ.)almak -> çoğalmak\n")) << repairs;
  EXPECT_NE(std::string::npos, repairs.find(u8"6\tmuhendis -> mühendis (technician)\n")) << repairs;
}

TEST_F(FreedictRepairs, TheAuditFindsNoneOfTheMechanicalClassesAfterTheRepairs) {
  ToolRun audit = runTool({"audit", db});
  ASSERT_EQ(0, audit.exitCode) << audit.err;
  for (const char* heading : {"1. words cut by a label\n   en2tr: 0\n   tr2en: 0\n",
                              "3. commas in headwords\n   en2tr: 0\n   tr2en: 0\n",
                              "4. Turkish without its letters beside its right spelling\n   en2tr: -\n   tr2en: 0\n"}) {
    EXPECT_NE(std::string::npos, audit.out.find(heading)) << heading << audit.out;
  }
  EXPECT_NE(std::string::npos, audit.out.find("2. usage labels, fragments and English words as translations\n"
                                              "   en2tr: 0\n   tr2en: 0\n")) << audit.out;
  ToolRun check = runTool({"check", db});
  EXPECT_EQ(0, check.exitCode) << check.out << check.err;
}

// The faults as FreeDict has them, stored as they are by the tsv command: the audit counts each.
TEST(TextAudit, CountsEachClassWithItsExamples) {
  if (!testLexicon()) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  TempFolder folder;
  writeFile(folder.file("en2tr.tsv"),
            u8"accumulate\t1. birikmek, (çoğ.)almak\\n2. (çoğ.) yığınlar\n"
            u8"bailiff\t1. mübaşir\\n2. ing. hâkim\n"
            u8"brusque, brusk\t1. kaba\n"
            u8"engineer\t1. mühendis\n"
            u8"frequency\t1. (fiz.) frekans\n");
  writeFile(folder.file("tr2en.tsv"),
            u8"ing\tbailiff\n"
            u8"muhendis\tengineer\n"
            u8"mühendis\tengineer\n");
  std::string db = folder.file("dict.db");
  ASSERT_EQ(0, runTool({"tsv", folder.file("en2tr.tsv"), folder.file("tr2en.tsv"), db}).exitCode);
  ToolRun audit = runTool({"audit", db});
  ASSERT_EQ(0, audit.exitCode) << audit.err;
  const char* expected[] = {
      u8"1. words cut by a label\n   en2tr: 1\n      accumulate: (çoğ.)almak -> çoğalmak\n   tr2en: 0\n",
      u8"2. usage labels, fragments and English words as translations\n   en2tr: 1\n",
      "   tr2en: 1\n      ing (usage label) -> bailiff\n",
      "3. commas in headwords\n   en2tr: 1\n      brusque, brusk\n",
      u8"   tr2en: 1\n      muhendis beside mühendis\n",
      u8"5. Turkish words of the senses that are no tr2en headword\n   en2tr: ",
  };
  for (const char* text : expected) EXPECT_NE(std::string::npos, audit.out.find(text)) << text << "\n" << audit.out;
  // No row inverts "kaba": the tsv command takes tr2en as it is given.
  EXPECT_NE(std::string::npos, audit.out.find("kaba (a translation of its own) in brusque, brusk")) << audit.out;
  ToolRun list = runTool({"audit", db, "--list", "3"});
  EXPECT_EQ("en2tr\tbrusque, brusk\n", list.out);
  EXPECT_EQ(2, runTool({"audit", db, "--list", "7"}).exitCode);
}

}  // namespace
