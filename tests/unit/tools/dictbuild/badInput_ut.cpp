// Bad input stops a build with "file:line: message", exit code 1 and no output file.
#include <gtest/gtest.h>

#include "dictbuildTestSupport.h"

#include <sys/stat.h>

namespace {

// These are dictd entries in the fixture's text form: a headword line, then a sense line.
// goodDictd writes them as the eng-tur data.
const std::vector<DictdFixtureEntry> GOOD_ENGLISH = {
    {"apple", "apple /x/\n1. elma\n"},
    {"pear", "pear /x/\n1. armut\n"},
};
const std::vector<DictdFixtureEntry> GOOD_TURKISH = {{"elma", "elma /x/\napple\n"}};

// There is one valid line per direction, the smallest input the tsv command builds from (see
// GoodFixturesBuild). Most cases then overwrite one of the two files.
void goodTsv(const TempFolder& folder) {
  writeFile(folder.file("en.tsv"), "apple\telma\n");
  writeFile(folder.file("tr.tsv"), "elma\tapple\n");
}

// Both directions are written in the folder itself, so "--dictd @" finds them.
void goodDictd(const TempFolder& folder) {
  writeDictdFixture(folder.path, "freedict-eng-tur", GOOD_ENGLISH);
  writeDictdFixture(folder.path, "freedict-tur-eng", GOOD_TURKISH);
}

// The parent's mkdir may fail because the parent already exists, so only the result of the second
// mkdir is returned.
bool makeFolderForTest(const std::string& path) {
  std::size_t slash = path.rfind('/');
  mkdir(path.substr(0, slash).c_str(), 0777);
  return mkdir(path.c_str(), 0777) == 0;
}

// Flips a byte in the middle of a compressed file.
void damage(const std::string& path) {
  // XOR with a nonzero mask always changes the byte. The byte is picked halfway through the file
  // rather than at its start.
  std::string bytes = readFile(path);
  bytes[bytes.size() / 2] ^= 0x5A;
  writeFile(path, bytes);
}

// Capture-less lambdas in CASES convert to the prepare pointer. prepare writes the fixture into
// the case's own fresh folder before the run.
struct BadInput {
  const char* what;
  void (*prepare)(const TempFolder& folder);
  std::vector<std::string> arguments;  // "@" stands for the folder
  std::string message;                 // expected in the error output
};

// Each case starts from goodTsv or goodDictd and spoils a single thing, so the expected message
// can only come from that spoil. The line numbers in messages are 1-based.
const BadInput CASES[] = {
    {"missing TSV file", goodTsv, {"tsv", "@/missing.tsv", "@/tr.tsv", "@/dict.db"},
     "@/missing.tsv: No such file or directory"},
    {"invalid UTF-8 in a headword",
     [](const TempFolder& folder) {
       goodTsv(folder);
       writeFile(folder.file("en.tsv"), "ok\tfine\nbad\xC3(\ttext\n");
     },
     {"tsv", "@/en.tsv", "@/tr.tsv", "@/dict.db"}, "@/en.tsv:2: invalid UTF-8"},
    {"invalid UTF-8 in an entry text",
     [](const TempFolder& folder) {
       goodTsv(folder);
       writeFile(folder.file("tr.tsv"), "elma\tapp\xFFle\n");
     },
     {"tsv", "@/en.tsv", "@/tr.tsv", "@/dict.db"}, "@/tr.tsv:1: invalid UTF-8"},
    {"empty headword",
     [](const TempFolder& folder) {
       goodTsv(folder);
       writeFile(folder.file("en.tsv"), "a\tb\nc\td\n\tno headword\n");
     },
     {"tsv", "@/en.tsv", "@/tr.tsv", "@/dict.db"}, "@/en.tsv:3: empty headword"},
    {"blank headword",
     [](const TempFolder& folder) {
       goodTsv(folder);
       // The headword is only three spaces, and the expected message is the same as for a headword
       // with no characters at all.
       writeFile(folder.file("tr.tsv"), "   \tapple\n");
     },
     {"tsv", "@/en.tsv", "@/tr.tsv", "@/dict.db"}, "@/tr.tsv:1: empty headword"},
    {"line without TAB",
     [](const TempFolder& folder) {
       goodTsv(folder);
       writeFile(folder.file("tr.tsv"), "elma\tapple\nno tab here\n");
     },
     {"tsv", "@/en.tsv", "@/tr.tsv", "@/dict.db"},
     "@/tr.tsv:2: no TAB between headword and entry text"},
    {"control character",
     [](const TempFolder& folder) {
       goodTsv(folder);
       writeFile(folder.file("en.tsv"), "apple\telma\npear\tar\x01mut\n");
     },
     {"tsv", "@/en.tsv", "@/tr.tsv", "@/dict.db"},
     "@/en.tsv:2: control character in the entry text"},
    {"missing dictd files", goodDictd, {"freedict", "@/dict.db", "--dictd", "@/nowhere"},
     "@/nowhere/freedict-eng-tur.index: No such file or directory"},
    {"corrupt dictzip",
     [](const TempFolder& folder) {
       goodDictd(folder);
       // Only the path and a colon are expected, so any decompression error the damaged byte
       // causes is accepted.
       damage(folder.file("freedict-eng-tur.dict.dz"));
     },
     {"freedict", "@/dict.db", "--dictd", "@"}, "@/freedict-eng-tur.dict.dz: "},
    {"data file that is no gzip",
     [](const TempFolder& folder) {
       goodDictd(folder);
       // Plain text sits under the name that the compressed data should have. The file exists, so
       // the failure comes from its format alone.
       writeFile(folder.file("freedict-tur-eng.dict.dz"), "elma /x/\napple\n");
     },
     {"freedict", "@/dict.db", "--dictd", "@"},
     "@/freedict-tur-eng.dict.dz: not a dictzip (gzip) file"},
    {"invalid UTF-8 in a dictd entry",
     [](const TempFolder& folder) {
       goodDictd(folder);
       // The fixture's data: three lines of meta entry, then apple on lines 4-5.
       writeDictdFixture(folder.path, "freedict-eng-tur",
                         {{"apple", "apple /x/\n1. elma\n"}, {"bad", "bad /x/\n1. k\xC3(\n"}});
     },
     {"freedict", "@/dict.db", "--dictd", "@"}, "@/freedict-eng-tur.dict.dz:7: invalid UTF-8"},
    {"empty dictd headword",
     [](const TempFolder& folder) {
       goodDictd(folder);
       writeDictdFixture(folder.path, "freedict-tur-eng",
                         {{"elma", "elma /x/\napple\n"}, {"", " /x/\npear\n"}});
     },
     {"freedict", "@/dict.db", "--dictd", "@"}, "@/freedict-tur-eng.dict.dz:6: empty headword"},
    {"index entry beyond the data",
     [](const TempFolder& folder) {
       goodDictd(folder);
       // Offset A is 0, but the length zzz is a dictd number far larger than the few dozen bytes
       // of data.
       writeFile(folder.file("freedict-eng-tur.index"), "00databaseinfo\tA\tB\napple\tA\tzzz\n");
     },
     {"freedict", "@/dict.db", "--dictd", "@"},
     "@/freedict-eng-tur.index:2: entry lies outside the data file"},
    {"index line without TAB",
     [](const TempFolder& folder) {
       goodDictd(folder);
       writeFile(folder.file("freedict-tur-eng.index"), "00databaseinfo\tA\tB\nelma A B\n");
     },
     {"freedict", "@/dict.db", "--dictd", "@"},
     "@/freedict-tur-eng.index:2: expected word<TAB>offset<TAB>length"},
};

// Each @ is replaced with the folder path, searching again from the front each time, so one
// argument may hold several.
std::string resolve(std::string text, const TempFolder& folder) {
  for (std::size_t at; (at = text.find('@')) != std::string::npos;) {
    text.replace(at, 1, folder.path);
  }
  return text;
}

// Each case gets its own TempFolder, so no file left by one case can make another pass or fail.
TEST(BadInput, StopsWithFileLineMessageAndLeavesNoDatabase) {
  for (const BadInput& test : CASES) {
    TempFolder folder;
    test.prepare(folder);
    std::vector<std::string> arguments;
    for (const std::string& argument : test.arguments) arguments.push_back(resolve(argument, folder));
    ToolRun run = runTool(arguments);
    EXPECT_EQ(1, run.exitCode) << test.what;
    EXPECT_NE(std::string::npos, run.err.find("dictbuild: " + resolve(test.message, folder)))
        << test.what << ": " << run.err;
    // Every case writes to dict.db, so neither the database nor the .part file beside it may
    // remain, whichever command failed.
    EXPECT_FALSE(exists(folder.file("dict.db"))) << test.what;
    EXPECT_FALSE(exists(folder.file("dict.db.part"))) << test.what;
  }
}

TEST(BadInput, LeavesAnEarlierDatabaseAsItWas) {
  TempFolder folder;
  goodTsv(folder);
  ASSERT_EQ(0, runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), folder.file("dict.db")})
                   .exitCode);
  std::string before = readFile(folder.file("dict.db"));
  writeFile(folder.file("en.tsv"), "apple\telma\nbroken line\n");
  ToolRun run = runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), folder.file("dict.db")});
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ(before, readFile(folder.file("dict.db")));
  EXPECT_FALSE(exists(folder.file("dict.db.part")));
}

// The database cannot take its place: the temporary file beside it goes too.
TEST(BadInput, RemovesTheTemporaryFileWhenTheRenameFails) {
  TempFolder folder;
  goodTsv(folder);
  std::string out = folder.file("taken");
  // The output path becomes a folder holding a folder, so renaming taken.part onto it fails. The
  // folder must survive, and taken.part must be removed.
  ASSERT_TRUE(makeFolderForTest(out + "/inside"));
  ToolRun run = runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), out});
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.err.find(out + ".part: cannot rename to " + out)) << run.err;
  EXPECT_FALSE(exists(out + ".part"));
  EXPECT_TRUE(exists(out + "/inside"));
}

TEST(BadInput, GoodFixturesBuild) {  // the cases above fail for their damage alone
  // The unchanged fixtures must build with both commands and exit 0.
  TempFolder folder;
  goodTsv(folder);
  goodDictd(folder);
  EXPECT_EQ(0, runTool({"tsv", folder.file("en.tsv"), folder.file("tr.tsv"), folder.file("a.db")})
                   .exitCode);
  EXPECT_EQ(0, runTool({"freedict", folder.file("b.db"), "--dictd", folder.path}).exitCode);
}

}  // namespace
