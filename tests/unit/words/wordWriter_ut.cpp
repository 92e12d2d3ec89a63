#include "words/wordWriter.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "wordStoreFixture.h"

namespace {

struct Results {
  std::mutex lock;
  std::vector<std::uint64_t> tags;
  std::vector<bool> written;
  std::vector<bool> favourite;
};

void collect(void* context, const WordDone& done) {
  Results* results = static_cast<Results*>(context);
  std::lock_guard<std::mutex> held(results->lock);
  results->tags.push_back(done.request->tag);
  results->written.push_back(done.written);
  results->favourite.push_back(done.favourite);
}

WordRequest request(WordAction action, const char* headword, int direction, std::int64_t time,
                    std::uint64_t tag) {
  WordRequest made;
  made.action = action;
  made.headword = headword;
  made.direction = direction;
  made.translations = "translation";
  made.time = time;
  made.tag = tag;
  return made;
}

// A writer on a fresh store for each test, named after it, stopped at its end.
class WordWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    path = freshStorePath(std::string("words_") +
                          testing::UnitTest::GetInstance()->current_test_info()->name());
    WordStore store;
    openTestStore(path, store);
    writer = startWordWriter(store, collect, &results);
  }
  void TearDown() override {
    if (writer) stopWordWriter(writer);
  }

  std::string path;
  Results results;
  WordWriter* writer = nullptr;
};

}  // namespace

// Requests queued one after another are written and called back in that order; a flush returns
// only when all of them are on disk, where a second connection reads them.
TEST_F(WordWriterTest, WritesAndCallsBackInQueueOrderAndAFlushWaitsForAll) {
  const int count = 60;
  for (int i = 0; i < count; ++i) {
    WordAction action = i % 3 == 0 ? WORD_TOGGLE_FAVOURITE : WORD_RECORD_LOOKUP;
    queueWordRequest(writer, request(action, "kuş", WORD_TR2EN, i, i));
  }
  flushWordWriter(writer);
  {
    std::lock_guard<std::mutex> held(results.lock);
    ASSERT_EQ(static_cast<std::size_t>(count), results.tags.size());
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(static_cast<std::uint64_t>(i), results.tags[i]);
      EXPECT_TRUE(results.written[i]);
      // Every third request toggles: set, cleared, set, ...
      if (i % 3 == 0) {
        EXPECT_EQ((i / 3) % 2 == 0, results.favourite[i]) << i;
      }
    }
  }
  WordStore reader;
  openTestStore(path, reader);
  const int lookups = count - count / 3;
  EXPECT_EQ(describeRows({makeRow(WORD_HISTORY, "kuş", WORD_TR2EN, "translation", lookups, 1,
                                  count - 1)}),
            listedRows(reader, WORD_HISTORY));
  bool favourite = false;
  ASSERT_TRUE(isFavourite(reader, "kuş", WORD_TR2EN, favourite));
  EXPECT_EQ((count / 3) % 2 == 1, favourite);
  closeWordStore(reader);
}

TEST_F(WordWriterTest, StopWritesWhatIsStillQueued) {
  const int count = 25;
  for (int i = 0; i < count; ++i) {
    queueWordRequest(writer, request(WORD_RECORD_LOOKUP, "dağ", i % 2, i, i));
  }
  stopWordWriter(writer);
  writer = nullptr;
  EXPECT_EQ(static_cast<std::size_t>(count), results.tags.size());
  WordStore reader;
  openTestStore(path, reader);
  std::vector<WordRow> rows;
  ASSERT_TRUE(listWords(reader, WORD_HISTORY, rows));
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(count, rows[0].count + rows[1].count) << "every look-up of both directions counted";
  closeWordStore(reader);
}

// A request the store refuses (a direction that does not exist) fails alone: the ones around it
// in the same batch are written.
TEST_F(WordWriterTest, AFailedRequestLeavesTheOthersWritten) {
  queueWordRequest(writer, request(WORD_RECORD_LOOKUP, "su", WORD_TR2EN, 1, 1));
  queueWordRequest(writer, request(WORD_RECORD_LOOKUP, "su", 7, 2, 2));
  queueWordRequest(writer, request(WORD_TOGGLE_FAVOURITE, "su", WORD_TR2EN, 3, 3));
  WordRequest removal = request(WORD_REMOVE, "su", WORD_TR2EN, 4, 4);
  removal.kind = WORD_HISTORY;
  queueWordRequest(writer, removal);
  flushWordWriter(writer);
  EXPECT_EQ((std::vector<bool>{true, false, true, true}), results.written);
  WordStore reader;
  openTestStore(path, reader);
  EXPECT_TRUE(listedRows(reader, WORD_HISTORY).empty());
  EXPECT_EQ(describeRows({makeRow(WORD_FAVOURITE, "su", WORD_TR2EN, "translation", 0, 3, 3)}),
            listedRows(reader, WORD_FAVOURITE));
  closeWordStore(reader);
}
