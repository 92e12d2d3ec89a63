// The entry picture lookup over a picture folder "resim" made beside the test program: which
// directory entry gives which bitmap, and the log lines of every step.
#include <gtest/gtest.h>

#include <vector>

#include "Logger.h"
#include "Pictures.h"
#include "testFiles.h"
#include "testPictures.h"

namespace {

// Checks the headword picture lookup end to end against real files in a resim folder beside the
// test program. Each test builds the folder's entries with makeEntry, calls restartLog so the log
// holds only its own lines, then starts a Pictures object and calls findPicture. It then compares
// the returned bitmap's size and the log texts read back through logTexts. SetUp and TearDown
// remove both folders and own the global logger, so one test never sees another's files or log
// lines.
std::string pictureFolder() { return exeFolder() + "\\resim"; }
std::string outsideFolder() { return exeFolder() + "\\fremd"; }

// One directory entry to make: "gif WxH" (a GIF of that size), "jpeg" (the 41 x 19 sample),
// "text" (not an image) or "dir" (a folder).
struct Entry {
  const char* name;
  const char* kind;
};

// Returns false for an unknown kind or a "gif" kind whose text does not yield both numbers; for
// example "gif 11x7" is read by sscanf as width 11 and height 7, giving a red-and-blue GIF of that
// size.
bool makeEntry(const std::string& folder, const Entry& entry) {
  std::string path = folder + "\\" + entry.name;
  std::string kind = entry.kind;
  if (kind == "dir") return CreateDirectoryA(path.c_str(), nullptr);
  if (kind == "text") return writeFile(path, "metin, resim degil\r\n");
  if (kind == "jpeg") return CopyFileA(sampleJpegPath().c_str(), path.c_str(), FALSE);
  int width = 0, height = 0;
  if (std::sscanf(kind.c_str(), "gif %dx%d", &width, &height) != 2) return false;
  return writeFile(path, makeGif(width, height, RGB(255, 0, 0), RGB(0, 0, 255)));
}

// Reads lugatix.log beside the test program, splits it at CRLF and parses each line; a read, split
// or parse failure fails the test, but a line that fails to parse is still pushed as a default
// LogLine.
std::vector<LogLine> readLog() {
  std::string bytes;
  std::vector<std::string> lines;
  std::vector<LogLine> parsed;
  EXPECT_TRUE(readFile(exeFolder() + "\\lugatix.log", bytes));
  EXPECT_TRUE(splitCrLfLines(bytes, lines));
  for (const std::string& line : lines) {
    LogLine one;
    EXPECT_TRUE(parseLogLine(line, one)) << line;
    parsed.push_back(one);
  }
  return parsed;
}

// The texts of the log; every line must come from the lookup's own source file.
std::vector<std::string> logTexts() {
  std::vector<std::string> texts;
  for (const LogLine& line : readLog()) {
    // find returning 0 means the location starts with "Pictures:", so a line logged from any other
    // source fails here.
    EXPECT_EQ(0u, line.location.find("Pictures:")) << line.location;
    texts.push_back(line.text);
  }
  return texts;
}

class PicturesTest : public testing::Test {
 protected:
  void SetUp() override {
    removeTree(pictureFolder());
    removeTree(outsideFolder());
    gLogger = new Logger();
  }
  void TearDown() override {
    delete gLogger;
    gLogger = nullptr;
    removeTree(pictureFolder());
    removeTree(outsideFolder());
  }
  // A new log, so that the lines read afterwards are the test's own.
  void restartLog() {
    delete gLogger;
    gLogger = new Logger();
  }
};

// Expected verdict lines, compared byte for byte with what the lookup logs.
const char* const NOT_QUALIFIED = "Bulunan dosya kriterlere uymadi. '.' ya da '_' dogru yerde degil";
const char* const NOT_LINK = "Bulunan resim dosyasi link degil";
const char* const LINK = "Link cikarildi";
const char* const WRONG_EXTENSION = "Bulunan resim dosyasi '.GIF','.JPG','.JPEG' ile bitmiyor!";
const char* const NOTHING_FOUND = "FindFirstFile INVALID_HANDLE_VALUE verdi";
const char* const LOADED = "Resim doldurulmaya calisildi";

struct LookupCase {
  const char* name;
  std::vector<Entry> entries;  // in the picture folder
  const char* headword;
  // A width of 0 means findPicture must return null, and the height is then unused.
  int width;  // of the bitmap; 0: none
  int height;
  // The request's log lines; "@" stands for the picture folder's path with its backslash.
  std::vector<std::string> lines;
};

std::string expand(const std::string& line) {
  std::string text;
  for (char c : line) {
    if (c == '@') {
      text += pictureFolder() + "\\";
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

// "none" leaves no path at all, and "file" puts a plain file where the folder should be; both must
// make start fail, after which findPicture returns null for any headword, even an empty one, and
// logs nothing.
TEST_F(PicturesTest, WithoutTheFolderTheLookupStaysOff) {
  const char* shapes[] = {"none", "file"};
  for (const char* shape : shapes) {
    SCOPED_TRACE(shape);
    removeTree(pictureFolder());
    if (std::string(shape) == "file") {
      ASSERT_TRUE(writeFile(pictureFolder(), "klasor degil"));
    }
    ASSERT_TRUE(CreateDirectoryA(outsideFolder().c_str(), nullptr));
    restartLog();
    Pictures pictures;
    EXPECT_FALSE(pictures.start());
    EXPECT_FALSE(pictures.isEnabled());
    EXPECT_EQ(nullptr, pictures.findPicture("router"));
    EXPECT_EQ(nullptr, pictures.findPicture(""));
    std::vector<std::string> expected = {pictureFolder() + "\\",
                                         "Resim klasoru \"resim\" yok. Resimler gosterilmeyecek!"};
    EXPECT_EQ(expected, logTexts());
    removeTree(outsideFolder());
  }
}

// A matching file is present, yet before start the lookup is disabled and findPicture returns null
// without a single log line.
TEST_F(PicturesTest, BeforeStartTheLookupIsOffAndSilent) {
  ASSERT_TRUE(CreateDirectoryA(pictureFolder().c_str(), nullptr));
  ASSERT_TRUE(makeEntry(pictureFolder(), {"router.gif", "gif 11x7"}));
  Pictures pictures;
  EXPECT_FALSE(pictures.isEnabled());
  EXPECT_EQ(nullptr, pictures.findPicture("router"));
  EXPECT_TRUE(logTexts().empty());
}

TEST_F(PicturesTest, EachHeadwordGetsThePictureOfTheFirstEntryFound) {
  // The cases expect an entry to qualify only when the byte at the headword's length is '.' or '_'
  // and the name is at least four bytes longer: "router.gi" has 9 bytes against 6 + 4 and fails. A
  // '*' or '?' still counts as one headword byte, so for "ro*" index 3 of "router.gif" is 't' and
  // fails, while for "a*" index 2 of "ab.gif" is '.'.
  const LookupCase cases[] = {
      {"exact name without extension", {{"router", "gif 11x7"}}, "router", 0, 0,
       {"@router*.*", "router", NOT_QUALIFIED}},
      {"picture file with '.'", {{"router.gif", "gif 11x7"}}, "router", 11, 7,
       {"@router*.*", "router.gif", NOT_LINK, "@router.gif", LOADED}},
      {"picture file with '_' and a suffix", {{"router_1.jpeg", "jpeg"}}, "router", 41, 19,
       {"@router*.*", "router_1.jpeg", NOT_LINK, "@router_1.jpeg", LOADED}},
      {"JPG", {{"router.jpg", "gif 5x3"}}, "router", 5, 3,
       {"@router*.*", "router.jpg", NOT_LINK, "@router.jpg", LOADED}},
      {"a longer word", {{"routers.gif", "gif 11x7"}}, "router", 0, 0,
       {"@router*.*", "routers.gif", NOT_QUALIFIED}},
      {"a folder named like a picture", {{"router.gif", "dir"}}, "router", 0, 0,
       {"@router*.*", "router.gif", NOT_QUALIFIED}},
      {"shorter than the headword and four", {{"router.gi", "gif 11x7"}}, "router", 0, 0,
       {"@router*.*", "router.gi", NOT_QUALIFIED}},
      {"link file", {{"router_switch.jpg.LINK", "text"}, {"switch.jpg", "gif 13x9"}}, "router",
       13, 9, {"@router*.*", "router_switch.jpg.LINK", LINK, "@switch.jpg", LOADED}},
      {"link file with '.'", {{"router.sw_2.gif.Link", "text"}, {"sw_2.gif", "gif 9x4"}},
       "router", 9, 4, {"@router*.*", "router.sw_2.gif.Link", LINK, "@sw_2.gif", LOADED}},
      {"link file in lower case", {{"router_pic.jpeg.link", "text"}, {"pic.jpeg", "jpeg"}},
       "router", 41, 19, {"@router*.*", "router_pic.jpeg.link", LINK, "@pic.jpeg", LOADED}},
      {"link to a missing file", {{"router_yok.gif.LINK", "text"}}, "router", 0, 0,
       {"@router*.*", "router_yok.gif.LINK", LINK, "@yok.gif", LOADED}},
      {"link naming nothing", {{"router.LINK", "text"}}, "router", 0, 0,
       {"@router*.*", "router.LINK", LINK}},
      {"LINK inside the name", {{"router.LINK.txt", "text"}}, "router", 0, 0,
       {"@router*.*", "router.LINK.txt", NOT_LINK, WRONG_EXTENSION}},
      {"mixed-case .Jpeg", {{"router.Jpeg", "jpeg"}}, "router", 41, 19,
       {"@router*.*", "router.Jpeg", NOT_LINK, "@router.Jpeg", LOADED}},
      {"lower-case .gif, name in its own case", {{"Router.gif", "gif 6x2"}}, "router", 6, 2,
       {"@router*.*", "Router.gif", NOT_LINK, "@Router.gif", LOADED}},
      {"mixed-case .jPg", {{"router_2.jPg", "gif 8x8"}}, "ROUTER", 8, 8,
       {"@ROUTER*.*", "router_2.jPg", NOT_LINK, "@router_2.jPg", LOADED}},
      {".bmp", {{"router.bmp", "gif 11x7"}}, "router", 0, 0,
       {"@router*.*", "router.bmp", NOT_LINK, WRONG_EXTENSION}},
      {"no extension after the separator", {{"router_cizim", "gif 11x7"}}, "router", 0, 0,
       {"@router*.*", "router_cizim", NOT_LINK, WRONG_EXTENSION}},
      {"not an image", {{"router.gif", "text"}}, "router", 0, 0,
       {"@router*.*", "router.gif", NOT_LINK, "@router.gif", LOADED}},
      {"nothing begins with the headword", {{"router.gif", "gif 11x7"}}, "modem", 0, 0,
       {"@modem*.*", NOTHING_FOUND}},
      {"empty folder", {}, "router", 0, 0, {"@router*.*", NOTHING_FOUND}},
      {"'?' is a wildcard", {{"router.gif", "gif 11x7"}}, "r?uter", 11, 7,
       {"@r?uter*.*", "router.gif", NOT_LINK, "@router.gif", LOADED}},
      {"'*' is a wildcard", {{"ab.gif", "gif 3x12"}}, "a*", 3, 12,
       {"@a**.*", "ab.gif", NOT_LINK, "@ab.gif", LOADED}},
      {"'*' counts as one byte of the headword", {{"router.gif", "gif 11x7"}}, "ro*", 0, 0,
       {"@ro**.*", "router.gif", NOT_QUALIFIED}},
      {"Turkish letters", {{"\xE7" "ark.gif", "gif 4x4"}}, "\xE7" "ark", 4, 4,
       {"@\xE7" "ark*.*", "\xE7" "ark.gif", NOT_LINK, "@\xE7" "ark.gif", LOADED}},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.name);
    removeTree(pictureFolder());
    ASSERT_TRUE(CreateDirectoryA(pictureFolder().c_str(), nullptr));
    // Entries are made in the listed order, so in the link cases the link file exists before its
    // target.
    for (const Entry& entry : c.entries) ASSERT_TRUE(makeEntry(pictureFolder(), entry)) << entry.name;
    restartLog();
    Pictures pictures;
    // Start must succeed whenever the folder exists, even when it is empty.
    ASSERT_TRUE(pictures.start());
    ASSERT_TRUE(pictures.isEnabled());
    // A name ending in .link in any case logs LINK, then loads the part after the separator minus
    // that ending, as "router.sw_2.gif.Link" gives sw_2.gif; LOADED is logged even when nothing
    // loads, as for a missing target or text named .gif.
    HBITMAP bitmap = pictures.findPicture(c.headword);
    if (c.width == 0) {
      EXPECT_EQ(nullptr, bitmap);
    } else {
      ASSERT_NE(nullptr, bitmap);
      int width = 0, height = 0;
      EXPECT_TRUE(bitmapSize(bitmap, width, height));
      EXPECT_EQ(c.width, width);
      EXPECT_EQ(c.height, height);
    }
    // The bitmap is owned by the caller, so each case deletes it.
    if (bitmap) DeleteObject(bitmap);
    // A successful start logs the folder path with its backslash and then the start line, before
    // any request.
    std::vector<std::string> expected = {pictureFolder() + "\\", "Resim bulma sistemi baslatildi"};
    for (const std::string& line : c.lines) expected.push_back(expand(line));
    EXPECT_EQ(expected, logTexts());
  }
}

// Only the first entry of the search counts, whatever else the folder holds.
TEST_F(PicturesTest, OnlyTheFirstEntryFoundIsExamined) {
  ASSERT_TRUE(CreateDirectoryA(pictureFolder().c_str(), nullptr));
  ASSERT_TRUE(makeEntry(pictureFolder(), {"routers.gif", "gif 5x5"}));
  ASSERT_TRUE(makeEntry(pictureFolder(), {"router.gif", "gif 11x7"}));
  WIN32_FIND_DATAA found;
  // The order FindFirstFileA returns depends on the file system, so the test asks for the first
  // match itself and then expects the lookup to have examined exactly that entry.
  HANDLE search = FindFirstFileA((pictureFolder() + "\\router*.*").c_str(), &found);
  ASSERT_NE(INVALID_HANDLE_VALUE, search);
  FindClose(search);
  std::string first = found.cFileName;

  restartLog();
  Pictures pictures;
  ASSERT_TRUE(pictures.start());
  HBITMAP bitmap = pictures.findPicture("router");
  std::vector<std::string> texts = logTexts();
  ASSERT_LE(4u, texts.size());
  // Index 3 holds the entry name; before it come the folder line, the start line and the search
  // pattern.
  EXPECT_EQ(first, texts[3]);
  // When routers.gif comes first, its byte after "router" is 's', so the result is null even
  // though router.gif would qualify.
  if (first == "routers.gif") {
    EXPECT_EQ(nullptr, bitmap) << "router.gif further on is not looked at";
    EXPECT_EQ(NOT_QUALIFIED, texts.back());
  } else {
    ASSERT_EQ("router.gif", first);
    int width = 0, height = 0;
    EXPECT_TRUE(bitmapSize(bitmap, width, height));
    EXPECT_EQ(11, width);
  }
  if (bitmap) DeleteObject(bitmap);
}

TEST_F(PicturesTest, EveryRequestLoadsANewBitmap) {
  ASSERT_TRUE(CreateDirectoryA(pictureFolder().c_str(), nullptr));
  ASSERT_TRUE(makeEntry(pictureFolder(), {"gear.gif", "gif 20x10"}));
  restartLog();
  Pictures pictures;
  ASSERT_TRUE(pictures.start());
  HBITMAP first = pictures.findPicture("gear");
  HBITMAP second = pictures.findPicture("gear");
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  // Distinct handles show that no cached bitmap is handed out twice; after the first is deleted,
  // the second stays readable at 20 pixels wide.
  EXPECT_NE(first, second);
  DeleteObject(first);
  int width = 0, height = 0;
  EXPECT_TRUE(bitmapSize(second, width, height));
  EXPECT_EQ(20, width);
  DeleteObject(second);
  std::vector<std::string> request = {pictureFolder() + "\\gear*.*", "gear.gif", NOT_LINK,
                                      pictureFolder() + "\\gear.gif", LOADED};
  std::vector<std::string> expected = {pictureFolder() + "\\", "Resim bulma sistemi baslatildi"};
  // The same five request lines appear once per call, so the second call searches and loads again.
  expected.insert(expected.end(), request.begin(), request.end());
  expected.insert(expected.end(), request.begin(), request.end());
  EXPECT_EQ(expected, logTexts());
}

// A headword that names another folder or a drive finds nothing, even when the file it
// points to outside the picture folder would pass every test of a picture.
TEST_F(PicturesTest, HeadwordsLeavingTheFolderHaveNoPicture) {
  struct Case {
    const char* headword;
  };
  // Each headword holds a path separator or a colon; the expected log ends with the pattern and
  // NOTHING_FOUND, with no entry name in between.
  const Case cases[] = {
      {"..\\fremd\\a"}, {"../fremd/a"}, {"..\\fremd/a"}, {"..\\resim\\router"},
      {"alt\\router"},  {"alt/router"}, {"c:router"},    {"router:gif"},
      {"Z:\\"},         {"\\"},         {"/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headword);
    removeTree(pictureFolder());
    removeTree(outsideFolder());
    ASSERT_TRUE(CreateDirectoryA(pictureFolder().c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(outsideFolder().c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((pictureFolder() + "\\alt").c_str(), nullptr));
    // Names long enough, with '.' right after the headword, for the headwords above.
    ASSERT_TRUE(makeEntry(outsideFolder(), {"a123456789.gif", "gif 7x7"}));
    ASSERT_TRUE(makeEntry(pictureFolder() + "\\alt", {"router1234.gif", "gif 7x7"}));
    ASSERT_TRUE(makeEntry(pictureFolder(), {"router123456789.gif", "gif 11x7"}));
    restartLog();
    Pictures pictures;
    ASSERT_TRUE(pictures.start());
    EXPECT_EQ(nullptr, pictures.findPicture(c.headword));
    std::vector<std::string> expected = {pictureFolder() + "\\", "Resim bulma sistemi baslatildi",
                                         pictureFolder() + "\\" + c.headword + "*.*",
                                         NOTHING_FOUND};
    EXPECT_EQ(expected, logTexts());
  }
}

// The demo folder that scripts/make-demo-pictures.sh makes: every headword it serves, the
// two through link files, gets its 440 x 340 drawing.
TEST_F(PicturesTest, DemoPicturesAreFoundForTheirHeadwords) {
  ASSERT_TRUE(CreateDirectoryA(pictureFolder().c_str(), nullptr));
  std::string demo = exeFolder() + "\\demo-resim";
  WIN32_FIND_DATAA found;
  // Copies every plain file of demo-resim into the picture folder, skipping "." and ".." and any
  // subfolder through the directory attribute.
  HANDLE search = FindFirstFileA((demo + "\\*").c_str(), &found);
  ASSERT_NE(INVALID_HANDLE_VALUE, search);
  int copied = 0;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string name = found.cFileName;
    ASSERT_TRUE(CopyFileA((demo + "\\" + name).c_str(), (pictureFolder() + "\\" + name).c_str(),
                          FALSE));
    ++copied;
  } while (FindNextFileA(search, &found));
  FindClose(search);
  EXPECT_EQ(8, copied);

  const char* headwords[] = {"transistor", "capacitor", "gear",      "lever",
                             "pulley",     "circuit",   "condenser", "cogwheel"};
  Pictures pictures;
  ASSERT_TRUE(pictures.start());
  for (const char* headword : headwords) {
    SCOPED_TRACE(headword);
    HBITMAP bitmap = pictures.findPicture(headword);
    ASSERT_NE(nullptr, bitmap);
    int width = 0, height = 0;
    EXPECT_TRUE(bitmapSize(bitmap, width, height));
    EXPECT_EQ(440, width);
    EXPECT_EQ(340, height);
    DeleteObject(bitmap);
  }
  // The first match of "cog*.*" is a cogwheel entry whose byte at index 3 is 'w', so cog gets no
  // picture.
  EXPECT_EQ(nullptr, pictures.findPicture("cog")) << "cogwheel's link is not cog's";
}
