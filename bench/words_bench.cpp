// The user's words (core/words): opening words.db and reading the search box's last ten from a
// history of 10,000 rows (the program does it at start-up; at most 20 ms), the same read on an
// open store, and what a look-up pays to hand its record to the writer thread (the queue only:
// the commit happens on the thread), with the full round trip to disk beside it.
//   words_bench [--store=PATH] [benchmark flags]
// PATH (default /tmp/lugatix_words_bench.db) is made anew with the rows, from a fixed seed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dictionary.h"
#include "words/wordStore.h"
#include "words/wordWriter.h"

namespace {

constexpr int HISTORY_ROWS = 10000;
constexpr int RECENT_ROWS = 10;

std::string storePath = "/tmp/lugatix_words_bench.db";

// A history as years of use leave it: look-ups spread over two years, words of 4 to 14 letters
// with translations of a few dozen bytes.
bool makeStore() {
  for (const char* suffix : {"", "-wal", "-shm"}) std::remove((storePath + suffix).c_str());
  WordStore store;
  std::string reason;
  if (openWordStore(storePath, DB_BUSY_TIMEOUT_MS, store, reason) != WORD_STORE_OPENED) {
    std::fprintf(stderr, "words_bench: %s: %s\n", storePath.c_str(), reason.c_str());
    return false;
  }
  std::mt19937 random(20261213);
  std::vector<WordRow> rows;
  for (int i = 0; i < HISTORY_ROWS; ++i) {
    WordRow row;
    row.kind = WORD_HISTORY;
    int length = 4 + static_cast<int>(random() % 11);
    for (int j = 0; j < length; ++j) row.headword += static_cast<char>('a' + random() % 26);
    row.headword += std::to_string(i);
    row.direction = static_cast<int>(random() % 2);
    row.translations = "1. " + row.headword + " translation, 2. another sense of it";
    row.count = 1 + static_cast<std::int64_t>(random() % 20);
    row.firstTime = 1700000000 + static_cast<std::int64_t>(random() % (2 * 365 * 86400));
    row.lastTime = row.firstTime + static_cast<std::int64_t>(random() % 86400);
    rows.push_back(row);
  }
  WordImportCounts counts;
  bool ok = addImportedWords(store, rows, counts) && counts.taken == HISTORY_ROWS;
  closeWordStore(store);
  return ok;
}

void openAndReadRecent(benchmark::State& state) {
  std::vector<WordRow> rows;
  for (auto _ : state) {
    WordStore store;
    std::string reason;
    if (openWordStore(storePath, DB_BUSY_TIMEOUT_MS, store, reason) != WORD_STORE_OPENED ||
        !recentLookups(store, RECENT_ROWS, rows)) {
      state.SkipWithError(reason.empty() ? store.error.c_str() : reason.c_str());
      break;
    }
    closeWordStore(store);
  }
  state.counters["historyRows"] = HISTORY_ROWS;
  state.counters["rowsRead"] = static_cast<double>(rows.size());
}

void readRecent(benchmark::State& state) {
  WordStore store;
  std::string reason;
  if (openWordStore(storePath, DB_BUSY_TIMEOUT_MS, store, reason) != WORD_STORE_OPENED) {
    state.SkipWithError(reason.c_str());
    return;
  }
  std::vector<WordRow> rows;
  for (auto _ : state) {
    if (!recentLookups(store, RECENT_ROWS, rows)) {
      state.SkipWithError(store.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(rows.data());
  }
  closeWordStore(store);
  state.counters["historyRows"] = HISTORY_ROWS;
}

WordWriter* startWriter(benchmark::State& state) {
  WordStore store;
  std::string reason;
  if (openWordStore(storePath, DB_BUSY_TIMEOUT_MS, store, reason) != WORD_STORE_OPENED) {
    state.SkipWithError(reason.c_str());
    return nullptr;
  }
  return startWordWriter(store, nullptr, nullptr);
}

WordRequest lookupRequest(std::int64_t i) {
  WordRequest request;
  request.action = WORD_RECORD_LOOKUP;
  request.headword = "bench" + std::to_string(i % 500);
  request.direction = static_cast<int>(i % 2);
  request.translations = "a translation of a few dozen bytes, as an entry gives";
  request.time = 1800000000 + i;
  return request;
}

// What the look-up itself pays: the request is built and queued, the thread writes meanwhile.
void queueRecord(benchmark::State& state) {
  WordWriter* writer = startWriter(state);
  if (!writer) return;
  std::int64_t i = 0;
  for (auto _ : state) queueWordRequest(writer, lookupRequest(i++));
  // Outside the timing, which ends with the loop.
  stopWordWriter(writer);
}

// A record queued and waited for until it is committed (synchronous=FULL): what a star waits
// before it is shown set.
void recordToDisk(benchmark::State& state) {
  WordWriter* writer = startWriter(state);
  if (!writer) return;
  std::int64_t i = 0;
  for (auto _ : state) {
    queueWordRequest(writer, lookupRequest(i++));
    flushWordWriter(writer);
  }
  stopWordWriter(writer);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--store=", 8) == 0) {
      storePath = argv[i] + 8;
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (!makeStore()) return 1;
  std::printf("words.db: %s, %d history rows\n", storePath.c_str(), HISTORY_ROWS);
  benchmark::RegisterBenchmark("words/openAndReadRecent10", openAndReadRecent)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("words/readRecent10", readRecent)->Unit(benchmark::kMicrosecond);
  // A fixed count: the thread writes what was queued before the next benchmark starts.
  benchmark::RegisterBenchmark("words/queueRecord", queueRecord)
      ->Iterations(20000)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("words/recordToDisk", recordToDisk)
      ->Unit(benchmark::kMillisecond);
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
