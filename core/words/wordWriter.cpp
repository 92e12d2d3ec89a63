#include "wordWriter.h"

#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

struct WordWriter {
  WordStore store;
  WordDoneCallback done = nullptr;
  void* context = nullptr;
  std::mutex lock;
  std::condition_variable changed;
  std::deque<WordRequest> queue;
  std::uint64_t queued = 0;    // requests ever queued
  std::uint64_t finished = 0;  // requests committed (or failed) and called back
  bool stopping = false;
  std::thread thread;
};

namespace {

// One request inside the batch's transaction: a savepoint of its own, so that a failure undoes
// only it.
bool apply(WordStore& store, const WordRequest& request, bool& favourite) {
  switch (request.action) {
    case WORD_RECORD_LOOKUP:
      return recordLookup(store, request.headword, request.direction, request.translations,
                          request.time);
    case WORD_TOGGLE_FAVOURITE:
      return toggleFavourite(store, request.headword, request.direction, request.translations,
                             request.time, favourite);
    case WORD_REMOVE:
      return removeWord(store, request.kind, request.headword, request.direction);
  }
  store.error = "unknown request";
  return false;
}

// Everything queued at once goes into one transaction: a burst of look-ups costs one sync of
// the disk, not one each. The callbacks come only after the commit.
void writeBatch(WordWriter& writer, std::vector<WordRequest>& batch) {
  WordStore& store = writer.store;
  std::vector<WordDone> results(batch.size());
  bool begun = sqlite3_exec(store.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  std::string batchError = begun ? "" : sqlite3_errmsg(store.db);
  for (std::size_t i = 0; i < batch.size(); ++i) {
    WordDone& result = results[i];
    result.request = &batch[i];
    result.favourite = false;
    result.written = begun && apply(store, batch[i], result.favourite);
    if (begun && !result.written) result.error = store.error;
  }
  if (begun && sqlite3_exec(store.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    batchError = sqlite3_errmsg(store.db);
    sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
    begun = false;
  }
  for (WordDone& result : results) {
    if (!begun) {
      result.written = false;
      result.error = batchError;
    }
    if (writer.done) writer.done(writer.context, result);
  }
}

void writeQueued(WordWriter* writer) {
  std::vector<WordRequest> batch;
  for (;;) {
    {
      std::unique_lock<std::mutex> held(writer->lock);
      writer->changed.wait(held, [writer] { return writer->stopping || !writer->queue.empty(); });
      if (writer->queue.empty()) return;  // stopping, and nothing left
      batch.assign(writer->queue.begin(), writer->queue.end());
      writer->queue.clear();
    }
    writeBatch(*writer, batch);
    {
      std::lock_guard<std::mutex> held(writer->lock);
      writer->finished += batch.size();
    }
    writer->changed.notify_all();
  }
}

}  // namespace

WordWriter* startWordWriter(WordStore& store, WordDoneCallback done, void* context) {
  WordWriter* writer = new WordWriter;
  writer->store.db = store.db;
  store.db = nullptr;
  writer->done = done;
  writer->context = context;
  writer->thread = std::thread(writeQueued, writer);
  return writer;
}

void queueWordRequest(WordWriter* writer, const WordRequest& request) {
  {
    std::lock_guard<std::mutex> held(writer->lock);
    writer->queue.push_back(request);
    ++writer->queued;
  }
  writer->changed.notify_all();
}

void flushWordWriter(WordWriter* writer) {
  std::unique_lock<std::mutex> held(writer->lock);
  std::uint64_t target = writer->queued;
  writer->changed.wait(held, [writer, target] { return writer->finished >= target; });
}

void stopWordWriter(WordWriter* writer) {
  {
    std::lock_guard<std::mutex> held(writer->lock);
    writer->stopping = true;
  }
  writer->changed.notify_all();
  writer->thread.join();
  closeWordStore(writer->store);
  delete writer;
}
