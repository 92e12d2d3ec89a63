// dict.db files damaged the ways a disk, a copy or another program damages them, each given to
// the real lugatix.exe: it ends with its database message, or logs the one broken entry and
// goes on working; it never crashes and never hangs.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dictionaryFixture.h"
#include "entryDocument.h"
#include "programRun.h"
#include "testFiles.h"

namespace {

// "termaaa", "termaab", ...: filler headwords, enough for several pages per table.
std::string filler(const std::string& stem, int i) {
  return stem + char('a' + i / 676) + char('a' + i / 26 % 26) + char('a' + i % 26);
}

// en2tr in id order: 1 abacus, 2 able, 3 computer, 4.. the terms, last zebra.
std::vector<FixtureRow> englishRows() {
  std::vector<FixtureRow> rows = {{"abacus", "abaküs, sayı boncuğu"},
                                  {"able", "yetenekli, muktedir"},
                                  {"computer", "bilgisayar\\par 2. hesap makinesi"},
                                  {"zebra", "zebra"}};
  for (int i = 0; i < 200; ++i) {
    rows.push_back({filler("term", i), "terim " + filler("", i) + "\\par 2. {\\i eğik} anlam"});
  }
  return rows;
}

// tr2en in id order: 1 ağaç, 2 bilgisayar, 3 şeker, 4.. the Turkish terms.
std::vector<FixtureRow> turkishRows() {
  std::vector<FixtureRow> rows = {{"ağaç", "tree"}, {"bilgisayar", "computer"}, {"şeker", "sugar"}};
  for (int i = 0; i < 200; ++i) rows.push_back({filler("terim", i), filler("term", i)});
  return rows;
}

std::string randomBytes(size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = char(generator() & 0xFF);
  return bytes;
}

// Plain file operations on the database, also while the program has it open (SQLite shares
// reading and writing, not deleting).
HANDLE openShared(const std::string& path) {
  return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

void overwriteAt(const std::string& path, long long offset, const std::string& bytes) {
  HANDLE file = openShared(path);
  ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
  LARGE_INTEGER at;
  at.QuadPart = offset;
  DWORD written = 0;
  EXPECT_TRUE(SetFilePointerEx(file, at, nullptr, FILE_BEGIN));
  EXPECT_TRUE(WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr));
  EXPECT_EQ(bytes.size(), written);
  CloseHandle(file);
}

void cutAt(const std::string& path, long long size) {
  HANDLE file = openShared(path);
  ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
  LARGE_INTEGER at;
  at.QuadPart = size;
  EXPECT_TRUE(SetFilePointerEx(file, at, nullptr, FILE_BEGIN));
  EXPECT_TRUE(SetEndOfFile(file));
  CloseHandle(file);
}

long long fileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

long long pageSize(const std::string& db) { return integerOnFile(db, "PRAGMA page_size"); }

// Every place where the file holds the enciphered form of an entry text: the live row and
// any stale copy that an earlier page split left in a page's free space.
std::vector<long long> placesOfStoredText(const std::string& db, const std::string& text) {
  std::vector<long long> places;
  std::string stored;
  if (!readFile(db, stored)) return places;
  std::string cipher(text.size() + 1, '\0');
  writeEntryText(text.data(), int(text.size()), reinterpret_cast<unsigned char*>(&cipher[0]));
  cipher.pop_back();  // the trailing byte is not part of the text
  for (size_t at = stored.find(cipher); at != std::string::npos; at = stored.find(cipher, at + 1)) {
    places.push_back(static_cast<long long>(at));
  }
  return places;
}

// What the test holds for the length of one case: a connection keeping a lock.
struct Hold {
  sqlite3* connection = nullptr;
  ~Hold() {
    if (connection) sqlite3_close(connection);
  }
};

// What is done to dict.db: before the start, or once the main window is up.
using Damage = std::function<void(const std::string& db, Hold& hold)>;

void lockExclusively(const std::string& db, Hold& hold) {
  hold.connection = openFixtureFile(db);
  // The running program reads the table for its scan in the background after start-up: the
  // lock waits for that read to end.
  sqlite3_busy_timeout(hold.connection, 10000);
  char* error = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(hold.connection, "BEGIN EXCLUSIVE", nullptr, nullptr, &error))
      << error;
  sqlite3_free(error);
}

// What the user does once the main window is up.
enum class Action { NOTHING, TYPE, CLICK_ROW, TURKISH, TURKISH_AND_TYPE };
struct Use {
  Action action;
  std::string typed;  // TYPE, TURKISH_AND_TYPE
  int row;            // CLICK_ROW: the list row from the top
};
Use nothing() { return {Action::NOTHING, "", 0}; }
Use typing(const std::string& text) { return {Action::TYPE, text, 0}; }
Use clickingRow(int row) { return {Action::CLICK_ROW, "", row}; }
Use switchingToTurkish() { return {Action::TURKISH, "", 0}; }
Use switchingToTurkishAndTyping(const std::string& text) {
  return {Action::TURKISH_AND_TYPE, text, 0};
}

enum class Outcome {
  FATAL,   // the database message, then the process ends
  LOGGED,  // the entry shown as far as it goes, a log line about it, and the program goes on
  WORKS    // the entry shown, nothing logged, and the program goes on
};

struct DamageCase {
  const char* name;
  Damage beforeStart;
  Damage whileRunning;
  Use use;
  Outcome outcome;
  std::string expected;  // FATAL: the message up to the system text; LOGGED: the log text
  std::string shown;     // LOGGED, WORKS: how the display starts
  std::string hidden;    // LOGGED: a broken text the display must not show
  std::string orElse;    // FATAL: another message that is as right (empty: none)
};

DamageCase endsAtStart(const char* name, Damage damage, const std::string& message) {
  return {name, damage, nullptr, nothing(), Outcome::FATAL, message, "", "", ""};
}
DamageCase endsWhenUsed(const char* name, Damage before, Damage during, Use use,
                        const std::string& message, const std::string& orElse = "") {
  return {name, before, during, use, Outcome::FATAL, message, "", "", orElse};
}
DamageCase logsAndGoesOn(const char* name, Damage damage, Use use, const std::string& logText,
                         const std::string& shown, const std::string& hidden = "") {
  return {name, damage, nullptr, use, Outcome::LOGGED, logText, shown, hidden, ""};
}
DamageCase goesOn(const char* name, Damage damage, Use use, const std::string& shown) {
  return {name, damage, nullptr, use, Outcome::WORKS, "", shown, "", ""};
}

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

enum class Seen { STATE, BOX, ENDED, NOTHING };

// Waits for state, or for a message box of the program, or for its end.
Seen waitForState(const Child& child, const std::function<bool()>& state, DWORD timeoutMs,
                  SeenBox& box) {
  Seen seen = Seen::NOTHING;
  waitUntil(
      [&] {
        if (state()) seen = Seen::STATE;
        else if (findProcessWindow(child.id, "#32770")) seen = Seen::BOX;
        else if (WaitForSingleObject(child.process, 0) == WAIT_OBJECT_0) seen = Seen::ENDED;
        return seen != Seen::NOTHING;
      },
      timeoutMs);
  if (seen == Seen::BOX) waitForMessageBox(child, 1000, box);
  return seen;
}

std::string describe(Seen seen, const SeenBox& box, const Child& child) {
  switch (seen) {
    case Seen::STATE: return "the state waited for";
    case Seen::BOX: return "a message box: " + box.text;
    case Seen::ENDED: {
      DWORD code = 0;
      GetExitCodeProcess(child.process, &code);
      char text[60];
      std::snprintf(text, sizeof text, "the end of the process, exit code 0x%lx", code);
      return text;
    }
    default: return "nothing (a hang)";
  }
}

// Puts the keyboard in an empty search box and types, as a user would.
void typeIntoSearchBox(const MainWindowProbe& probe, const std::string& text) {
  askWindow(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  bringToFront(probe);
  clickAt(centreOf(probe.searchBox));
  typeText(text);
}

void act(const Use& use, const MainWindowProbe& probe) {
  switch (use.action) {
    case Action::NOTHING: break;
    case Action::TYPE: typeIntoSearchBox(probe, use.typed); break;
    case Action::CLICK_ROW: {
      bringToFront(probe);
      int rowHeight = int(askWindow(probe.list, LB_GETITEMHEIGHT));
      POINT row = clientToScreen(probe.list, 20, rowHeight * use.row + rowHeight / 2);
      // Under Wine the first click on the list of a program just started is now and then not
      // delivered (1 in 6 here, managed or unmanaged windows alike); a user clicks again. The
      // click has arrived once the row is selected.
      bool arrived = false;
      for (int click = 0; click < 3 && !arrived; ++click) {
        clickAt(row);
        arrived = waitUntil([&] { return listSelection(probe.list) == use.row; }, 3000);
      }
      if (!arrived) ADD_FAILURE() << "three clicks on row " << use.row << " did not select it";
      break;
    }
    case Action::TURKISH:
    case Action::TURKISH_AND_TYPE:
      bringToFront(probe);
      // The first click of a program just started now and then does not arrive under Wine (as
      // for the list above); a user clicks again. The click has arrived once the button is down.
      bool arrived = false;
      for (int click = 0; click < 3 && !arrived; ++click) {
        clickAt(centreOf(probe.tr2enButton));
        arrived = waitUntil([&] { return isChecked(probe.tr2enButton); }, 3000);
      }
      if (!arrived) ADD_FAILURE() << "three clicks on \"Türkçe\" did not press it";
      if (use.action == Action::TURKISH_AND_TYPE) {
        waitUntil([&] { return isChecked(probe.tr2enButton) && displayStartsWith(probe, "ağaç"); },
                  10000);
        typeIntoSearchBox(probe, use.typed);
      }
      break;
  }
}

// The box's text up to the system text that fatalError appends, line ends as the program
// wrote them.
std::string callerText(std::string shown) {
  for (size_t at; (at = shown.find("\r\n")) != std::string::npos;) shown.replace(at, 2, "\n");
  size_t open = shown.rfind(" (");
  if (open == std::string::npos || shown.empty() || shown.back() != ')') {
    return "no system text in: " + shown;
  }
  return shown.substr(0, open);
}

void expectFatal(const DamageCase& c, Child& child, const SeenBox& box) {
  std::string shown = callerText(box.text);
  if (c.orElse.empty() || shown != c.orElse) {
    EXPECT_EQ(c.expected, shown);
  }
  pressOk(box);
  DWORD exitCode = waitForChildEnd(child, 10000);
  EXPECT_NE(0u, exitCode);
  EXPECT_NE(STILL_ACTIVE, exitCode) << "the box's OK did not end the process";
}

// After the broken entry: another look-up still answers, and the program closes cleanly.
void expectStillWorking(const DamageCase& c, Child& child, const MainWindowProbe& probe,
                        const std::string& folder) {
  if (!c.hidden.empty()) {
    EXPECT_EQ(std::string::npos, displayText(probe).find(c.hidden)) << displayText(probe);
  }
  const std::string word = isChecked(probe.tr2enButton) ? "şeker" : "abacus";
  ASSERT_NE(word, c.shown);
  typeIntoSearchBox(probe, word.substr(0, 3));
  SeenBox box;
  Seen seen = waitForState(child, [&] { return displayStartsWith(probe, word); }, 10000, box);
  EXPECT_EQ(Seen::STATE, seen) << "a later look-up of " << word << " met "
                               << describe(seen, box, child);
  if (seen == Seen::BOX) pressOk(box);
  PostMessageA(probe.main, WM_COMMAND, 40004, 0);  // "&Kapat"
  EXPECT_EQ(0u, waitForChildEnd(child, 20000));
  std::string log = logOf(folder);
  EXPECT_NE(std::string::npos, log.find("> ---Zelvani kapatıldı--- (")) << log;
  if (c.outcome == Outcome::WORKS) {
    EXPECT_EQ(std::string::npos, log.find("Bozuk madde")) << log;
  }
}

void runCase(const DamageCase& c) {
  std::string folder = freshFolder(std::string("damaged-") + c.name);
  ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  std::string db = folder + "\\dict.db";
  writeFixtureDictionary(db, englishRows(), turkishRows());
  Hold hold;
  if (c.beforeStart) c.beforeStart(db, hold);
  writePlainRunSettings();
  Child child;
  ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\"", folder, child));

  MainWindowProbe probe;
  SeenBox box;
  Seen seen = waitForState(child, [&] { return waitForMainWindow(child.id, 0, probe); }, 30000, box);
  bool endsAtStart = c.outcome == Outcome::FATAL && c.use.action == Action::NOTHING;
  if (seen == Seen::STATE && !endsAtStart) {
    // Start-up goes on after the window shows; input sent before the program waits for it
    // can be lost.
    EXPECT_EQ(0u, WaitForInputIdle(child.process, 10000)) << "start-up did not end";
    if (c.whileRunning) c.whileRunning(db, hold);
    act(c.use, probe);
    auto state = [&] {
      if (c.outcome == Outcome::FATAL || !displayStartsWith(probe, c.shown)) return false;
      return c.outcome == Outcome::WORKS ||
             logOf(folder).find("> " + c.expected + " (") != std::string::npos;
    };
    seen = waitForState(child, state, 10000, box);
  }
  Seen wanted = c.outcome == Outcome::FATAL ? Seen::BOX : Seen::STATE;
  EXPECT_EQ(wanted, seen) << "met " << describe(seen, box, child)
                          << "\ndisplay: " << displayText(probe).substr(0, 200) << "\nlog:\n"
                          << logOf(folder);
  if (seen == wanted) {
    if (c.outcome == Outcome::FATAL) {
      expectFatal(c, child, box);
    } else {
      expectStillWorking(c, child, probe, folder);
    }
  }
  if (child.process) {
    if (seen == Seen::BOX) pressOk(box);
    waitForChildEnd(child, 5000);  // ends the program when it did not end by itself
  }
}

const std::string MALFORMED = "database disk image is malformed";
const std::string LOOK_UP_FAILED =
    "Database hatası! : SQL statement step edilemedi SELECT id FROM en2tr WHERE name >= ? limit 1";

const DamageCase CASES[] = {
    // The whole file: SQLite's own checks find the damage at the first statements.
    endsAtStart("truncated-mid-page",
                [](const std::string& db, Hold&) {
                  long long page = pageSize(db);
                  cutAt(db, fileSize(db) / page / 2 * page + page / 2);
                },
                "Database dosyası yalnış! : " + MALFORMED + "\n"),
    endsAtStart("random-bytes-over-pages",
                [](const std::string& db, Hold&) {
                  long long page = pageSize(db);
                  overwriteAt(db, page, randomBytes(size_t(fileSize(db) - page), 2006));
                },
                "Database dosyası yalnış! : " + MALFORMED + "\n"),
    // The start-up probe reads a table through its index, so a lost index shows at once.
    endsAtStart("index-pages-zeroed",
                [](const std::string& db, Hold&) {
                  long long page = pageSize(db);
                  long long root = integerOnFile(
                      db, "SELECT rootpage FROM sqlite_master WHERE name='en2tr_name'");
                  overwriteAt(db, (root - 1) * page, std::string(size_t(page), '\0'));
                },
                "Database dosyası yalnış! : " + MALFORMED + "\n"),
    endsAtStart("locked-at-start", lockExclusively,
                "Database dosyası yalnış! : database is locked\n"),
    // The pages of tr2en's rows are first read when the user turns to Turkish: every page that
    // holds the stored text of "bilgisayar" (its leaf, and the root that held it before).
    endsWhenUsed("random-bytes-over-a-table-page",
                 [](const std::string& db, Hold&) {
                   long long page = pageSize(db);
                   std::vector<long long> places = placesOfStoredText(db, "computer");
                   ASSERT_FALSE(places.empty());
                   for (long long at : places) {
                     overwriteAt(db, at / page * page, randomBytes(size_t(page), 2006));
                   }
                 },
                 nullptr, switchingToTurkish(), "Database hatası! : " + MALFORMED + "\n"),
    // Ids lost from a table: the list holds the rows by their own ids, so it starts at the first
    // row there is and steps over a gap.
    goesOn("first-id-missing",
           [](const std::string& db, Hold&) { execOnFile(db, "UPDATE tr2en SET id=1000 WHERE id=1"); },
           switchingToTurkish(), "bilgisayar"),
    goesOn("id-missing-in-the-list",
           [](const std::string& db, Hold&) { execOnFile(db, "DELETE FROM en2tr WHERE id=2"); },
           clickingRow(1), "computer"),
    // The user goes on typing after the first letter fails: one message, the first one. Which
    // statement meets the overwritten bytes first is up to when the program's memory map shows
    // them: nearly always the look-up, which reads the file's header; rarely (once in about a
    // hundred runs, under load) the look-up still read the old pages and the entry the new ones.
    endsWhenUsed("replaced-while-running", nullptr,
                 [](const std::string& db, Hold&) {
                   overwriteAt(db, 0, std::string(size_t(fileSize(db)), 'x'));
                 },
                 typing("computer"), LOOK_UP_FAILED + "\nfile is not a database\nret=1",
                 "Database hatası! : SQL statement step edilemedi SELECT name,desc FROM en2tr "
                 "WHERE id=3\n"),
    endsWhenUsed("locked-while-running", nullptr, lockExclusively, typing("computer"),
                 LOOK_UP_FAILED + "\ndatabase is locked\nret=5"),
    // Without the index the look-up reads the whole table, and lands the same.
    goesOn("index-dropped",
           [](const std::string& db, Hold&) { execOnFile(db, "DROP INDEX en2tr_name"); },
           typing("comp"), "computer"),
    // The index still finds "computer"; only the list around it is out of alphabetical order.
    goesOn("ids-out-of-order",
           [](const std::string& db, Hold&) {
             execOnFile(db, "UPDATE en2tr SET id=-1 WHERE id=1; UPDATE en2tr SET id=1 WHERE id=3; "
                            "UPDATE en2tr SET id=3 WHERE id=-1");
           },
           typing("comp"), "computer"),
    // One broken row: shown as far as it goes, logged, and the next look-up works.
    logsAndGoesOn("null-name",
                  [](const std::string& db, Hold&) {
                    loosenTable(db, "en2tr");
                    execOnFile(db, "UPDATE en2tr SET name=NULL WHERE id=2");
                  },
                  clickingRow(1), "Bozuk madde en2tr id=2: adi NULL", "yetenekli"),
    logsAndGoesOn("integer-name",
                  [](const std::string& db, Hold&) {
                    loosenTable(db, "en2tr");
                    execOnFile(db, "UPDATE en2tr SET name=4711 WHERE id=2");
                  },
                  clickingRow(1), "Bozuk madde en2tr id=2: adi metin degil", "4711"),
    // A blob sorts after every text: a text beyond the last headword lands on it.
    logsAndGoesOn("blob-name",
                  [](const std::string& db, Hold&) {
                    execOnFile(db, "UPDATE en2tr SET name=X'626C6F62' WHERE name='zebra'");
                  },
                  typing("zzz"), "Bozuk madde en2tr id=204: adi metin degil", "blob"),
    logsAndGoesOn("null-text",
                  [](const std::string& db, Hold&) {
                    loosenTable(db, "en2tr");
                    execOnFile(db, "UPDATE en2tr SET desc=NULL WHERE name='able'");
                  },
                  typing("abl"), "Bozuk madde en2tr id=2: metni NULL", "able"),
    logsAndGoesOn("integer-text",
                  [](const std::string& db, Hold&) {
                    loosenTable(db, "en2tr");
                    execOnFile(db, "UPDATE en2tr SET desc=1234567890123 WHERE name='able'");
                  },
                  typing("abl"), "Bozuk madde en2tr id=2: metni RTF degil (kontrol bayti)",
                  "able"),
    logsAndGoesOn("ten-megabyte-text",
                  [](const std::string& db, Hold&) {
                    std::string text;
                    while (text.size() < 10 * 1024 * 1024) text += "uzun metin\\par ";
                    storeEntryText(db, "en2tr", "computer", text);
                  },
                  typing("comp"), "Bozuk madde en2tr id=3: metni 10485765 bayt, 4999 bayta kesildi",
                  "computer"),
    logsAndGoesOn("text-not-rtf",
                  [](const std::string& db, Hold&) {
                    storeEntryText(db, "en2tr", "able", "yetenekli} kapanan parantez {\\b");
                  },
                  typing("abl"), "Bozuk madde en2tr id=2: metni RTF degil (fazla kapanan parantez)",
                  "able", "parantez"),
    logsAndGoesOn("random-bytes-over-a-text",
                  [](const std::string& db, Hold&) {
                    const std::string text = "yetenekli, muktedir";
                    std::vector<long long> places = placesOfStoredText(db, text);
                    ASSERT_FALSE(places.empty());
                    for (long long at : places) overwriteAt(db, at, randomBytes(text.size(), 2006));
                  },
                  typing("abl"), "Bozuk madde en2tr id=2: metni RTF degil (kontrol bayti)", "able"),
    logsAndGoesOn("english-entry-of-a-translation-broken",
                  [](const std::string& db, Hold&) {
                    storeEntryText(db, "en2tr", "computer", "bilgisayar\x01\x02 bozuk");
                  },
                  switchingToTurkishAndTyping("bil"),
                  "Bozuk madde en2tr \"computer\": metni RTF degil (kontrol bayti)", "bilgisayar",
                  "bozuk"),
};

class DamagedDictionary : public testing::TestWithParam<DamageCase> {};

std::string caseName(const testing::TestParamInfo<DamageCase>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

}  // namespace

TEST_P(DamagedDictionary, EndsWithTheDatabaseMessageOrLogsTheBrokenEntryAndGoesOn) {
  runCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedDictionary, testing::ValuesIn(CASES), caseName);
