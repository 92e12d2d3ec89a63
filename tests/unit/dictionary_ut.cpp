/*
 * Tests opening and reading a dictionary file through the global connection dictionaryDb. A failed
 * open must return its exact message and leave dictionaryDb null, and a good open keeps it until
 * closeDictionary. Nested startReading and finishReading calls are checked by whether a second
 * connection can write, since only the outermost pair holds a read. currentDirection is global as
 * well, so each test that sets it puts it back to 0.
 */
#include "dictionary.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "dictionaryFixture.h"
#include "headwordList.h"

namespace {

struct OpenResult {
  bool opened;
  std::string message;
};

// The same path is passed as both arguments; failure.text is filled only when the open fails.
OpenResult openAt(const std::string& path) {
  DbFailure failure = {};
  bool opened = openDictionaryFile(path.c_str(), path.c_str(), failure);
  return {opened, failure.text};
}

}  // namespace

TEST(OpenDictionary, FailuresCarryTheirExactMessagesAndLeaveNothingOpen) {
  std::string missing = fixturePath("missing.db");

  // The filler lines make the file longer than SQLite's 100-byte header, so what SQLite reads as a
  // header is plain text.
  std::string notADatabase = fixturePath("not-a-database.db");
  FILE* file = std::fopen(notADatabase.c_str(), "wb");
  ASSERT_TRUE(file);
  std::fputs("Bu bir sozluk degil, duz bir metin dosyasi.\n", file);
  for (int i = 0; i < 100; ++i) std::fputs("doldurma satiri\n", file);
  std::fclose(file);

  std::string withoutTr2en = fixturePath("without-tr2en.db");
  // Each half-built file is a full fixture with one table dropped, so opening must check both
  // tables by name.
  writeFixtureDictionary(withoutTr2en, {{"computer", "bilgisayar"}}, {});
  execOnFile(withoutTr2en, "DROP TABLE tr2en");

  std::string withoutEn2tr = fixturePath("without-en2tr.db");
  writeFixtureDictionary(withoutEn2tr, {}, {{"bilgisayar", "computer"}});
  execOnFile(withoutEn2tr, "DROP TABLE en2tr");

  struct Case {
    std::string path;
    std::string message;
  };
  // The missing-file message names the path; the other messages add SQLite's own error text after
  // a fixed prefix.
  const Case cases[] = {
      {missing, "Database dosyası " + missing + " bulunamadı!\n"},
      {notADatabase, "Database dosyası yalnış! : file is not a database\n"},
      {withoutTr2en, "Database dosyası yalnış! : no such table: tr2en\n"},
      {withoutEn2tr, "Database dosyası yalnış! : no such table: en2tr\n"},
  };
  for (const Case& c : cases) {
    OpenResult result = openAt(c.path);
    EXPECT_FALSE(result.opened) << c.path;
    EXPECT_EQ(c.message, result.message);
    // Each failed open must also leave the global connection null.
    EXPECT_EQ(nullptr, dictionaryDb);
  }
  // The missing file must still not exist after the attempt to open it.
  FILE* stillMissing = std::fopen(missing.c_str(), "rb");
  EXPECT_EQ(nullptr, stillMissing) << "opening never creates a database";
  if (stillMissing) std::fclose(stillMissing);
}

TEST(OpenDictionary, EmptyTablesPassAndTheConnectionStaysOpen) {
  std::string path = fixturePath("empty.db");
  writeFixtureDictionary(path, {}, {});
  OpenResult result = openAt(path);
  EXPECT_TRUE(result.opened) << result.message;
  ASSERT_NE(nullptr, dictionaryDb);
  closeDictionary();
  EXPECT_EQ(nullptr, dictionaryDb);
}

TEST(CurrentTable, IsEn2trOnlyForDirectionOne) {
  // Only 1 picks en2tr; 2, 0 and the out-of-range 7 all pick tr2en.
  const std::pair<int, const char*> cases[] = {{1, "en2tr"}, {2, "tr2en"}, {0, "tr2en"}, {7, "tr2en"}};
  for (auto& c : cases) {
    currentDirection = c.first;
    EXPECT_STREQ(c.second, currentTable()) << c.first;
  }
  currentDirection = 0;
}

// The read is tested by its effect: while this connection holds a read, another connection cannot
// commit a write.
TEST(StartReading, HoldsOneReadOfTheFileUntilTheOutermostFinish) {
  std::string path = fixturePath("reading.db");
  writeFixtureDictionary(path, {{"able", "yetenekli"}}, {{"kalem", "pen"}});
  DbFailure failure;
  ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  // Whether another connection can write now: not while a read holds the file.
  auto canWrite = [&] {
    // A fresh connection has no busy timeout, so a held lock makes the UPDATE fail at once instead
    // of waiting.
    sqlite3* other = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &other));
    bool wrote = sqlite3_exec(other, "UPDATE en2tr SET desc = desc WHERE id = 1", nullptr, nullptr, nullptr) ==
                 SQLITE_OK;
    sqlite3_close(other);
    return wrote;
  };
  auto readRow = [&] {
    // keptStatement returns a prepared statement for the SQL, and finishKeptStatement takes the
    // last step result. The first canWrite shows the statement holds no read after that.
    sqlite3_stmt* statement = keptStatement("SELECT name FROM en2tr WHERE id = 1", failure);
    ASSERT_NE(nullptr, statement) << failure.text;
    int step = sqlite3_step(statement);
    EXPECT_EQ(SQLITE_ROW, step);
    EXPECT_TRUE(finishKeptStatement(statement, step, failure)) << failure.text;
  };
  readRow();
  EXPECT_TRUE(canWrite()) << "a statement alone keeps no read open";
  // Starts are counted, so two starts need two finishes before the read ends.
  ASSERT_TRUE(startReading(failure)) << failure.text;
  ASSERT_TRUE(startReading(failure)) << failure.text;
  readRow();
  EXPECT_FALSE(canWrite());
  ASSERT_TRUE(finishReading(failure)) << failure.text;
  readRow();
  EXPECT_FALSE(canWrite()) << "the inner finish ends nothing";
  ASSERT_TRUE(finishReading(failure)) << failure.text;
  EXPECT_TRUE(canWrite());
  // A finish with nothing left open returns true and has no effect.
  EXPECT_TRUE(finishReading(failure)) << "one finish too many changes nothing";
  closeDictionary();
}

// Another connection holding the file a moment (on Windows, another reader taking its lock) makes
// a look-up wait for it instead of failing.
TEST(OpenDictionary, ALookUpWaitsForALockHeldAMoment) {
  std::string path = fixturePath("held-a-moment.db");
  writeFixtureDictionary(path, {{"computer", "bilgisayar"}}, {});
  DbFailure failure = {};
  ASSERT_TRUE(openDictionaryFile(path.c_str(), path.c_str(), failure)) << failure.text;
  currentDirection = DIRECTION_EN2TR;
  sqlite3* other = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &other));
  // BEGIN EXCLUSIVE keeps every other connection from reading until the thread commits 300 ms
  // later. hasHeadword must wait through that time rather than fail as busy.
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));
  // other is captured by value and used only by the thread until join; it is closed here
  // afterwards.
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  bool found = false;
  // ok says whether the query ran, and found says whether the headword exists.
  bool ok = hasHeadword("en2tr", "computer", found, failure);
  release.join();
  sqlite3_close(other);
  closeDictionary();
  currentDirection = 0;
  // The results are checked only after the thread has joined and both connections are closed.
  EXPECT_TRUE(ok) << failure.text;
  EXPECT_TRUE(found);
}
