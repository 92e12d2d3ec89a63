// The user's words ("Kelimelerim") in the real lugatix.exe: the favourite star set and cleared
// from the menu, the star and Ctrl+D, the look-ups kept across a restart and a hard kill, a
// damaged or locked words.db, where the file lives, and the words window's export and import
// through the system's file dialogs. words.db is read with SQLite once the program has closed.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>
#include <shlobj.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "programRun.h"
#include "resource.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

// The store's numbers for the directions (words/wordStore.h).
constexpr int EN2TR = 0;
constexpr int TR2EN = 1;

const char BOX_CAPTION[] = "Zelvani 2006";
const char WORDS_WINDOW[] = "Kelimelerim";

// Text of code page 1254 (the tests' literals) as UTF-8, the export files' encoding.
std::string utf8Of(const std::string& cp1254) {
  std::wstring wide = toWide(cp1254);
  int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr,
                                 nullptr);
  std::string out(size_t(size), '\0');
  if (size) WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), &out[0], size, nullptr, nullptr);
  return out;
}

bool fileExists(const std::string& path) {
  return GetFileAttributesW(toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A program folder with the fixture dictionary; with the file "portable" the program keeps
// words.db there.
std::string wordsFolder(const std::string& name, bool portable = true) {
  std::string folder = freshFolder(name);
  EXPECT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  writeFixtureDictionary(folder + "\\dict.db",
                         {{"paper", "kağıt, gazete & dergi"}, {"pen", "kalem"},
                          {"pencil", "kurşun kalem"}, {"screen", "ekran"}},
                         {{"ekran", "screen"}, {"kağıt", "paper"}, {"kalem", "pen"},
                          {"kalem", "pencil"}});
  if (portable) {
    EXPECT_TRUE(writeFile(folder + "\\portable", ""));
  }
  return folder;
}

// One row of words.db as the test reads it, times in minutes (what export keeps of them).
struct StoredWord {
  std::string headword;  // code page 1254, as the store keeps it
  int direction;
  std::string translations;
  long long count;
  long long firstMinute, lastMinute;
  bool operator==(const StoredWord& other) const {
    return headword == other.headword && direction == other.direction &&
           translations == other.translations && count == other.count &&
           firstMinute == other.firstMinute && lastMinute == other.lastMinute;
  }
};

std::ostream& operator<<(std::ostream& out, const StoredWord& word) {
  return out << "{" << word.headword << ", " << word.direction << ", \"" << word.translations
             << "\", " << word.count << ", " << word.firstMinute << ", " << word.lastMinute << "}";
}

// The rows of a table of words.db (path in code page 1254), in the order they were written.
std::vector<StoredWord> storedWords(const std::string& path, bool favourites) {
  std::vector<StoredWord> words;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(utf8Of(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << path << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    return words;
  }
  const char* sql = favourites
                        ? "SELECT headword, direction, translations, 0, added, added FROM favourites"
                          " ORDER BY rowid"
                        : "SELECT headword, direction, translations, count, first_time, last_time"
                          " FROM history ORDER BY rowid";
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << path << ": " << sqlite3_errmsg(db);
  }
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    auto text = [&](int column) {
      const char* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(statement, column)))
                   : std::string();
    };
    words.push_back({text(0), sqlite3_column_int(statement, 1), text(2),
                     sqlite3_column_int64(statement, 3), sqlite3_column_int64(statement, 4) / 60,
                     sqlite3_column_int64(statement, 5) / 60});
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return words;
}

std::vector<std::pair<std::string, int>> headwordsOf(const std::vector<StoredWord>& words) {
  std::vector<std::pair<std::string, int>> headwords;
  for (const StoredWord& word : words) headwords.push_back({word.headword, word.direction});
  return headwords;
}

// The star as a screen reader reads it from another process: checked when the shown word is a
// favourite. -1 when it cannot be read.
LONG starState(HWND star) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(star, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return -1;
  }
  VARIANT self, state;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VariantInit(&state);
  LONG read = SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4 ? state.lVal : -1;
  object->Release();
  return read;
}

bool waitForStar(const MainWindowProbe& probe, bool set) {
  return waitUntil([&] {
    LONG state = starState(probe.starButton);
    return state >= 0 && bool(state & STATE_SYSTEM_CHECKED) == set;
  }, 10000);
}

// A word handed over by a second start ("ENpen", "TRkağıt"), shown once the display has it.
testing::AssertionResult showWord(const std::string& folder, const MainWindowProbe& probe,
                                  const std::string& command) {
  handOver(folder, command);
  if (!waitUntil([&] { return displayStartsWith(probe, command.substr(2)); }, 10000)) {
    return testing::AssertionFailure() << command << ": the display shows \""
                                       << displayText(probe) << "\"";
  }
  return testing::AssertionSuccess();
}

// A visible top-level window of the process, of a class and caption, owned by owner (any when
// null); null when none comes within 10 s.
HWND waitForWindowOf(const Child& child, HWND owner, const char* className,
                     const std::string& caption) {
  HWND found = nullptr;
  waitUntil([&] { return (found = findOwnedWindow(child.id, owner, className, caption)) != nullptr; },
            10000);
  return found;
}

// A message box's text (the static Windows gives it).
std::string boxText(HWND box) { return windowText1254(GetDlgItem(box, 0xFFFF)); }

// Answers a message box with OK and waits until it has gone.
testing::AssertionResult closeBox(HWND box) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  if (!waitUntil([&] { return !IsWindow(box); }, 5000)) {
    return testing::AssertionFailure() << "the box stayed";
  }
  return testing::AssertionSuccess();
}

std::string today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
  return text;
}

BOOL CALLBACK findFileNameBox(HWND control, LPARAM param) {
  int id = GetDlgCtrlID(control);
  char className[16] = "";
  GetClassNameA(control, className, sizeof className);
  if (lstrcmpiA(className, "Edit") == 0 && (id == 0x480 || GetDlgCtrlID(GetParent(control)) == 0x47C)) {
    *reinterpret_cast<HWND*>(param) = control;
    return FALSE;
  }
  return TRUE;
}

// The edit a file dialog takes the file's name in: edt1 of the older dialogs, the edit of the
// combo box cmb13 of Explorer's; the one that has the keyboard when the dialog opens otherwise.
HWND fileNameBox(HWND dialog) {
  HWND name = nullptr;
  EnumChildWindows(dialog, findFileNameBox, reinterpret_cast<LPARAM>(&name));
  if (name) return name;
  HWND focus = keyboardFocusOf(dialog);
  char className[16] = "";
  GetClassNameA(focus, className, sizeof className);
  return lstrcmpiA(className, "Edit") == 0 ? focus : nullptr;
}

// The system's file dialog of the program: the file name typed into its name box, Enter.
testing::AssertionResult answerFileDialog(const Child& child, HWND owner, const std::string& title,
                                          const std::string& path) {
  HWND dialog = waitForWindowOf(child, owner, "#32770", title);
  if (!dialog) return testing::AssertionFailure() << "no file dialog \"" << title << "\"";
  HWND name = fileNameBox(dialog);
  if (!name) return testing::AssertionFailure() << "the file dialog has no name box";
  std::wstring wide = toWide(path);
  askWindow(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  SetForegroundWindow(dialog);
  waitUntil([&] { return GetForegroundWindow() == dialog; }, 5000);
  pressKey(VK_RETURN);
  if (!waitUntil([&] { return !IsWindow(dialog); }, 10000)) {
    return testing::AssertionFailure() << "the file dialog stayed";
  }
  return testing::AssertionSuccess();
}

class MyWordsTest : public testing::Test {
 protected:
  void SetUp() override { CoInitialize(nullptr); }
  void TearDown() override {
    program.stop();
    CoUninitialize();
  }

  void start(const std::string& in) {
    folder = in;
    ASSERT_TRUE(program.start(folder)) << "the main window did not come up";
  }
  // Closes the program through its menu; what it kept is on disk then.
  void stop() {
    EXPECT_EQ(0u, program.stop());
    program.child = Child();
    program.probe = MainWindowProbe();
  }
  const MainWindowProbe& probe() const { return program.probe; }
  // A word handed over and made a favourite from the menu, shown so once it is on disk.
  void starWord(const std::string& command) {
    ASSERT_TRUE(showWord(folder, probe(), command));
    PostMessageW(probe().main, WM_COMMAND, IDM_FAVOURITE, 0);
    ASSERT_TRUE(waitForStar(probe(), true)) << command;
  }
  std::string store() const { return folder + "\\words.db"; }

  // The words window, opened with Ctrl+L.
  HWND openWordsWindow() {
    bringToFront(probe());
    pressKey('L', true);
    return waitForWindowOf(program.child, probe().main, "#32770", WORDS_WINDOW);
  }

  // Export through the words window: its button's menu, the item down steps from the top, the
  // save dialog of title answered with path.
  void exportWords(int steps, const std::string& title, const std::string& path) {
    HWND words = openWordsWindow();
    ASSERT_NE(nullptr, words) << "no words window";
    clickAt(centreOf(GetDlgItem(words, IDC_MY_WORDS_EXPORT)));
    ASSERT_NE(nullptr, waitForWindowOf(program.child, nullptr, "#32768", ""))
        << "no export menu";
    for (int i = 0; i < steps; ++i) pressKey(VK_DOWN);
    pressKey(VK_RETURN);
    ASSERT_TRUE(answerFileDialog(program.child, words, title, path));
    ASSERT_TRUE(waitUntil([&] { return fileExists(path); }, 10000)) << path;
    PostMessageW(words, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(words); }, 5000));
  }

  std::string folder;
  RunningProgram program;
};

// Each way of starring toggles its own word; a word toggled an odd number of times ends a
// favourite. The star follows each change, the log names it, and words.db keeps the last state.
TEST_F(MyWordsTest, TheStarTogglesFromTheMenuTheButtonAndCtrlD) {
  start(wordsFolder("my-words-star"));
  ASSERT_FALSE(HasFatalFailure());
  struct Way {
    const char* name;
    const char* command;  // the word handed over
    int direction;
    int toggles;
    std::function<void(const MainWindowProbe&)> toggle;
  };
  const Way ways[] = {
      {"the menu command", "ENpen", EN2TR, 2,
       [](const MainWindowProbe& p) { PostMessageW(p.main, WM_COMMAND, IDM_FAVOURITE, 0); }},
      {"a click on the star", "ENpaper", EN2TR, 3,
       [](const MainWindowProbe& p) {
         bringToFront(p);
         clickAt(centreOf(p.starButton));
       }},
      {"Ctrl+D", "TRkağıt", TR2EN, 3,
       [](const MainWindowProbe& p) {
         bringToFront(p);
         pressKey('D', true);
       }},
  };
  std::vector<std::pair<std::string, int>> favourites;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_TRUE(showWord(folder, probe(), way.command));
    std::string headword = std::string(way.command).substr(2);
    EXPECT_TRUE(waitForStar(probe(), false)) << "not a favourite yet";
    for (int i = 1; i <= way.toggles; ++i) {
      bool set = i % 2 == 1;
      way.toggle(probe());
      EXPECT_TRUE(waitForStar(probe(), set)) << "toggle " << i;
      std::string line = std::string(set ? "Sik kullanilanlara eklendi: \"" :
                                           "Sik kullanilanlardan cikarildi: \"") + headword + "\"";
      std::string log;
      EXPECT_TRUE(waitUntil([&] {
        return occurrences(log = logOf(folder), line) == size_t((i + 1) / 2);
      }, 5000)) << line << "\n" << log;
    }
    if (way.toggles % 2) favourites.push_back({headword, way.direction});
  }
  stop();
  EXPECT_EQ(favourites, headwordsOf(storedWords(store(), true)));
}

// Enter looks a word up on purpose; a word only typed is a landing of the list, not a look-up.
TEST_F(MyWordsTest, TheLookUpsComeBackInTheDropDownAfterARestart) {
  start(wordsFolder("my-words-history"));
  ASSERT_FALSE(HasFatalFailure());
  const char* entered[] = {"paper", "pencil", "pen"};
  for (const char* word : entered) {
    startOver(probe(), true);
    typeText(word);
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe(), word); }, 10000)) << word;
  }
  startOver(probe(), true);
  typeText("screen");
  ASSERT_TRUE(waitUntil([&] { return displayStartsWith(probe(), "screen"); }, 10000));
  stop();
  start(folder);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::string> mostRecentFirst(std::rbegin(entered), std::rend(entered));
  EXPECT_EQ(mostRecentFirst, comboItems(probe().searchBox));
  stop();
  std::vector<std::pair<std::string, int>> recorded;
  for (const char* word : entered) recorded.push_back({word, EN2TR});
  EXPECT_EQ(recorded, headwordsOf(storedWords(store(), false)));
}

// A star shown set is on disk: the process ended at once (as taskkill /F ends it) keeps it.
TEST_F(MyWordsTest, AStarShownSetSurvivesAHardKill) {
  start(wordsFolder("my-words-kill"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(showWord(folder, probe(), "TRkağıt"));
  bringToFront(probe());
  pressKey('D', true);
  ASSERT_TRUE(waitForStar(probe(), true));
  ASSERT_TRUE(TerminateProcess(program.child.process, 1));
  EXPECT_EQ(1u, waitForChildEnd(program.child, 10000));
  program.probe = MainWindowProbe();
  start(folder);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(showWord(folder, probe(), "TRkağıt"));
  EXPECT_TRUE(waitForStar(probe(), true));
  stop();
  std::vector<std::pair<std::string, int>> favourites = {{"kağıt", TR2EN}};
  EXPECT_EQ(favourites, headwordsOf(storedWords(store(), true)));
}

// A words.db the program cannot use costs the user nothing but a warning: the dictionary works.
// A damaged one is set aside under the day's name and a new one started; a locked one (another
// program holds it, so Windows will not rename it) is left as it is and nothing is kept this time.
TEST_F(MyWordsTest, ADamagedOrLockedStoreGivesAWarningAndTheDictionaryWorks) {
  struct Case {
    const char* name;
    bool locked;
    const char* boxSays;
    const char* logSays;
  };
  const Case cases[] = {
      {"damaged", false, "bozuk olduğu için", "Kelimelerim dosyasi bozuk, kenara alindi: \""},
      {"locked", true, "açılamadı", "Kelimelerim dosyasi kilitli ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder = wordsFolder(std::string("my-words-") + c.name);
    std::string old;
    sqlite3* holder = nullptr;
    if (c.locked) {
      // A store of the program's own with a favourite in it, then held by another program.
      start(folder);
      ASSERT_FALSE(HasFatalFailure());
      starWord("ENscreen");
      ASSERT_FALSE(HasFatalFailure());
      stop();
      // words.db is a WAL file, where readers pass a writer; the exclusive locking mode holds
      // the file itself, as a program that copies or repairs it would.
      ASSERT_EQ(SQLITE_OK, sqlite3_open(utf8Of(store()).c_str(), &holder));
      ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder,
                                        "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                        " SELECT count(*) FROM favourites;",
                                        nullptr, nullptr, nullptr))
          << sqlite3_errmsg(holder);
    } else {
      std::mt19937 random(2006);
      for (int i = 0; i < 8192; ++i) old += char(random() & 0xFF);
      ASSERT_TRUE(writeFile(store(), old));
    }
    start(folder);
    ASSERT_FALSE(HasFatalFailure());
    HWND box = waitForWindowOf(program.child, probe().main, "#32770", BOX_CAPTION);
    ASSERT_NE(nullptr, box) << "no warning";
    EXPECT_NE(std::string::npos, boxText(box).find(c.boxSays)) << boxText(box);
    ASSERT_TRUE(closeBox(box));
    std::string log;
    EXPECT_TRUE(waitForLogText(folder, c.logSays, 5000, log)) << log;
    startOver(probe(), true);
    typeText("pen");
    EXPECT_TRUE(waitUntil([&] { return displayStartsWith(probe(), "pen"); }, 10000))
        << displayText(probe());
    std::string aside = folder + "\\words-" + today() + ".db";
    if (c.locked) {
      EXPECT_NE(std::string::npos, log.find("kenara alinamadi; bu oturumda kaydedilmeyecek"));
      stop();
      EXPECT_EQ(SQLITE_OK, sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr));
      sqlite3_close(holder);
      EXPECT_FALSE(fileExists(aside));
      std::vector<std::pair<std::string, int>> kept = {{"screen", EN2TR}};
      EXPECT_EQ(kept, headwordsOf(storedWords(store(), true)));
    } else {
      EXPECT_NE(std::string::npos, log.find(aside)) << log;
      std::string asideBytes;
      EXPECT_TRUE(readFile(aside, asideBytes));
      EXPECT_TRUE(asideBytes == old) << "the old file's bytes were not kept";
      starWord("ENpaper");  // the new file keeps a star
      ASSERT_FALSE(HasFatalFailure());
      stop();
      std::vector<std::pair<std::string, int>> favourites = {{"paper", EN2TR}};
      EXPECT_EQ(favourites, headwordsOf(storedWords(store(), true)));
    }
  }
}

// Where words.db lives: beside the program when "portable" is there, whatever the folder's
// letters; in the user's application data otherwise. The application data's store of earlier
// runs is put aside meanwhile and brought back.
class MyWordsPlaceTest : public MyWordsTest {
 protected:
  void SetUp() override {
    MyWordsTest::SetUp();
    wchar_t appData[MAX_PATH] = L"";
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT,
                                           appData)));
    userStore = toCp1254(appData, lstrlenW(appData)) + "\\Zelvani 2006";
    keptStore = userStore + " (kept by the tests)";
    if (fileExists(keptStore)) {  // a run that ended halfway
      removeTree(userStore);
      MoveFileW(toWide(keptStore).c_str(), toWide(userStore).c_str());
    }
    if (fileExists(userStore)) {
      ASSERT_TRUE(MoveFileW(toWide(userStore).c_str(), toWide(keptStore).c_str()));
    }
  }
  void TearDown() override {
    MyWordsTest::TearDown();
    removeTree(userStore);
    if (fileExists(keptStore)) MoveFileW(toWide(keptStore).c_str(), toWide(userStore).c_str());
  }
  std::string userStore, keptStore;
};

TEST_F(MyWordsPlaceTest, TheStoreIsBesideAPortableProgramElseInTheUsersData) {
  struct Case {
    const char* name;
    const char* folderName;
    bool portable;
  };
  const Case cases[] = {
      {"portable, a folder of Turkish letters", "Kelimelerim çğışöü", true},
      {"installed", "my-words-installed", false},
  };
  const std::string testData = exeFolder() + "\\testdata\\";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Laid out under a plain name and renamed, as an unzipped folder would be named.
    std::string plain = wordsFolder("my-words-place", c.portable);
    std::string named = testData + c.folderName;
    removeTree(named);
    ASSERT_TRUE(MoveFileW(toWide(plain).c_str(), toWide(named).c_str()));
    start(named);
    ASSERT_FALSE(HasFatalFailure());
    starWord("ENpen");
    ASSERT_FALSE(HasFatalFailure());
    stop();
    std::string used = c.portable ? store() : userStore + "\\words.db";
    std::string unused = c.portable ? userStore + "\\words.db" : store();
    EXPECT_FALSE(fileExists(unused)) << unused;
    std::vector<std::pair<std::string, int>> favourites = {{"pen", EN2TR}};
    EXPECT_EQ(favourites, headwordsOf(storedWords(used, true)));
    removeTree(named);
    removeTree(userStore);
  }
}

// A star and a look-up of Turkish words out to CSV through the words window, and in again in
// another program folder: the file is UTF-8 with its mark and header, and the rows arrive as
// they were.
TEST_F(MyWordsTest, ExportedWordsComeBackByImport) {
  start(wordsFolder("my-words-export"));
  ASSERT_FALSE(HasFatalFailure());
  starWord("TRkağıt");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(showWord(folder, probe(), "TRkalem"));
  const std::string file = freshFolder("my-words-csv") + "\\kelimeler.csv";
  exportWords(3, "Kelimelerim: CSV olarak kaydet", file);  // both lists
  ASSERT_FALSE(HasFatalFailure());
  stop();
  std::vector<StoredWord> favourites = storedWords(store(), true);
  std::vector<StoredWord> history = storedWords(store(), false);
  ASSERT_EQ(1u, favourites.size());
  ASSERT_EQ(2u, history.size());  // both handed over

  std::string bytes;
  ASSERT_TRUE(readFile(file, bytes));
  ASSERT_EQ("\xEF\xBB\xBF", bytes.substr(0, 3)) << "no byte order mark";
  std::vector<std::string> lines;
  ASSERT_TRUE(splitCrLfLines(bytes.substr(3), lines)) << bytes;
  ASSERT_EQ(4u, lines.size()) << bytes;
  EXPECT_EQ("kind,headword,direction,translations,count,first,last", lines[0]);
  const std::string minute = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}";
  const std::string expected[] = {
      "favourite," + utf8Of("kağıt") + ",tr-en,paper,," + minute + ",",
      "history,kalem,tr-en,\"pen, pencil\",1," + minute + "," + minute,
      "history," + utf8Of("kağıt") + ",tr-en,paper,1," + minute + "," + minute,
  };
  for (const std::string& line : expected) {
    bool found = false;
    for (size_t i = 1; i < lines.size(); ++i) found = found || std::regex_match(lines[i], std::regex(line));
    EXPECT_TRUE(found) << line << "\nin\n" << bytes;
  }

  start(wordsFolder("my-words-import"));
  ASSERT_FALSE(HasFatalFailure());
  HWND words = openWordsWindow();
  ASSERT_NE(nullptr, words) << "no words window";
  // The same file a second time adds nothing: every word is there already.
  const std::string rows = std::to_string(lines.size() - 1);
  for (const std::string& expectedReport :
       {rows + " kelime alındı, 0 kelime zaten vardı; 0 satır alınmadı.",
        "0 kelime alındı, " + rows + " kelime zaten vardı; 0 satır alınmadı."}) {
    clickAt(centreOf(GetDlgItem(words, IDC_MY_WORDS_IMPORT)));
    ASSERT_TRUE(answerFileDialog(program.child, words, "Kelimelerim: CSV dosyasından al", file));
    HWND report = waitForWindowOf(program.child, words, "#32770", BOX_CAPTION);
    ASSERT_NE(nullptr, report) << "no report";
    EXPECT_EQ(expectedReport, boxText(report));
    ASSERT_TRUE(closeBox(report));
  }
  PostMessageW(words, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(words); }, 5000));
  // The imported favourite is the shown word's star at once.
  ASSERT_TRUE(showWord(folder, probe(), "TRkağıt"));
  EXPECT_TRUE(waitForStar(probe(), true));
  stop();
  EXPECT_EQ(favourites, storedWords(store(), true));
  // The look-up of kağıt just now is one more in its imported row.
  std::vector<StoredWord> imported = storedWords(store(), false);
  ASSERT_EQ(history.size(), imported.size());
  for (const StoredWord& word : history) {
    SCOPED_TRACE(word.headword);
    const StoredWord* arrived = nullptr;
    for (const StoredWord& row : imported) {
      if (row.headword == word.headword) arrived = &row;
    }
    ASSERT_NE(nullptr, arrived);
    if (word.headword == "kağıt") {
      EXPECT_EQ(word.count + 1, arrived->count);
      EXPECT_EQ(word.firstMinute, arrived->firstMinute);
    } else {
      EXPECT_EQ(word, *arrived);
    }
  }
}

// Anki's notes file, byte for byte: its headers, the headword, a tab, the translations as HTML.
TEST_F(MyWordsTest, TheAnkiFileHasAnkisFormat) {
  start(wordsFolder("my-words-anki"));
  ASSERT_FALSE(HasFatalFailure());
  starWord("ENpaper");
  ASSERT_FALSE(HasFatalFailure());
  const std::string file = freshFolder("my-words-anki-file") + "\\kartlar.txt";
  exportWords(4, "Kelimelerim: Anki için kaydet", file);  // the favourites
  ASSERT_FALSE(HasFatalFailure());
  std::string bytes;
  ASSERT_TRUE(readFile(file, bytes));
  EXPECT_EQ("#separator:Tab\n#html:true\n#notetype:Basic\n#columns:Front\tBack\n"
            "paper\t" + utf8Of("kağıt, gazete &amp; dergi") + "\n",
            bytes);
}

}  // namespace
