// The work of one keystroke (prefix lookup, the 100-row list query, the entry with deciphering
// and composition) and the headword scan (the search through the scan index, the index's
// reading, and the row-by-row scan it replaced), on the dictionaries named on the command line:
//   dictionary_bench --db=NAME=PATH [--db=NAME=PATH ...] [benchmark flags]
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dictionary.h"
#include "entryDocument.h"
#include "headwordList.h"
#include "headwordScan.h"
#include "scanIndex.h"

namespace {

struct Page {
  char rows[HEADWORD_PAGE_SIZE][256];
  int count = 0;
};

// What the list box does with a row: keep a copy of its text.
void addToPage(void* context, const char* name) {
  Page* page = static_cast<Page*>(context);
  if (page->count < HEADWORD_PAGE_SIZE) {
    std::snprintf(page->rows[page->count++], sizeof page->rows[0], "%s", name);
  }
}

bool openOrReport(const std::string& path, benchmark::State& state) {
  DbFailure failure;
  if (!openDictionaryFile(path.c_str(), path.c_str(), failure)) {
    state.SkipWithError(failure.text);
    return false;
  }
  return true;
}

// Typed texts: prefixes of 1 to 8 letters of headwords spread over the table (fixed seed).
std::vector<std::string> typedTexts(int count) {
  std::vector<std::string> names;
  char sql[100];
  std::snprintf(sql, sizeof sql, "SELECT name FROM %s", currentTable());
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(dictionaryDb, sql, -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    names.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  std::mt19937 random(2006);
  std::vector<std::string> texts;
  for (int i = 0; i < count && !names.empty(); ++i) {
    const std::string& name = names[random() % names.size()];
    texts.push_back(name.substr(0, 1 + random() % 8));
  }
  return texts;
}

void keystroke(benchmark::State& state, std::string path, int direction) {
  if (!openOrReport(path, state)) return;
  currentDirection = direction;
  std::vector<std::string> texts = typedTexts(4096);
  static Page page;
  static Entry entry;
  std::vector<double> micros;
  size_t next = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    DbFailure failure;
    int anchorId = 1;
    bool ok = findAnchorId(texts[next++ % texts.size()].c_str(), anchorId, failure);
    page.count = 0;
    ok = ok && loadHeadwordPage(anchorId - anchorIndexFor(anchorId), addToPage, &page, failure);
    ok = ok && composeEntry(anchorId, entry, failure);
    if (!ok) {
      state.SkipWithError(failure.text);
      break;
    }
    benchmark::DoNotOptimize(entry.document[0]);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (!micros.empty()) {
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  }
  closeDictionary();
}

void countMatch(void* context, const char* name) {
  if (containsText(name)) ++*static_cast<long*>(context);
}

void countFound(void* context, const char*) { ++*static_cast<long*>(context); }

// Rows of the current table, as a counter.
void countRows(benchmark::State& state) {
  sqlite3_stmt* statement = nullptr;
  char sql[100];
  std::snprintf(sql, sizeof sql, "SELECT count(*) FROM %s", currentTable());
  sqlite3_prepare_v2(dictionaryDb, sql, -1, &statement, nullptr);
  if (sqlite3_step(statement) == SQLITE_ROW) state.counters["rows"] = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
}

// The scan as the program runs it: one search through the direction's scan index, read
// beforehand (in the program, in the background); the index's bytes as a counter.
void scan(benchmark::State& state, std::string path, int direction, std::string text) {
  if (!openOrReport(path, state)) return;
  currentDirection = direction;
  ScanIndex index;
  DbFailure failure;
  if (!buildScanIndex(dictionaryDb, direction, index, failure)) {
    state.SkipWithError(failure.text);
    closeDictionary();
    return;
  }
  long matches = 0;
  std::vector<double> micros;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    matches = 0;
    findInScanIndex(index, text.c_str(), countFound, &matches);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["matches"] = double(matches);
  state.counters["index_MiB"] = double(index.names.size() + index.weights.size()) / 1048576.0;
  countRows(state);
  closeDictionary();
}

// Reading the table into the scan index, as the program does once per direction.
void scanIndexBuild(benchmark::State& state, std::string path, int direction) {
  if (!openOrReport(path, state)) return;
  ScanIndex index;
  DbFailure failure;
  for (auto _ : state) {
    if (!buildScanIndex(dictionaryDb, direction, index, failure)) {
      state.SkipWithError(failure.text);
      break;
    }
  }
  state.counters["index_MiB"] = double(index.names.size() + index.weights.size()) / 1048576.0;
  closeDictionary();
}

// The scan as it was first built: every row read from the table and tested with containsText.
void fullScan(benchmark::State& state, std::string path, int direction, std::string text) {
  if (!openOrReport(path, state)) return;
  currentDirection = direction;
  selectScanWeights();
  std::snprintf(scanText, sizeof scanText, "%s", text.c_str());
  long matches = 0;
  for (auto _ : state) {
    matches = 0;
    DbFailure failure;
    if (!scanHeadwords(countMatch, &matches, failure)) {
      state.SkipWithError(failure.text);
      break;
    }
  }
  state.counters["matches"] = double(matches);
  countRows(state);
  closeDictionary();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  std::vector<std::pair<std::string, std::string>> databases;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--db=", 5) == 0) {
      std::string named = argv[i] + 5;
      size_t equals = named.find('=');
      databases.emplace_back(named.substr(0, equals), named.substr(equals + 1));
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (databases.empty()) {
    std::fprintf(stderr, "usage: dictionary_bench --db=NAME=PATH [...] [benchmark flags]\n");
    return 2;
  }
  for (const auto& db : databases) {
    benchmark::RegisterBenchmark(("keystroke/en2tr/" + db.first).c_str(), keystroke, db.second,
                                 DIRECTION_EN2TR)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("keystroke/tr2en/" + db.first).c_str(), keystroke, db.second,
                                 DIRECTION_TR2EN)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("scan/en2tr/" + db.first).c_str(), scan, db.second,
                                 DIRECTION_EN2TR, std::string("ab"))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scan/tr2en/" + db.first).c_str(), scan, db.second,
                                 DIRECTION_TR2EN, std::string("ar"))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scanIndexBuild/en2tr/" + db.first).c_str(), scanIndexBuild,
                                 db.second, DIRECTION_EN2TR)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scanIndexBuild/tr2en/" + db.first).c_str(), scanIndexBuild,
                                 db.second, DIRECTION_TR2EN)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scanRowByRow/en2tr/" + db.first).c_str(), fullScan, db.second,
                                 DIRECTION_EN2TR, std::string("ab"))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scanRowByRow/tr2en/" + db.first).c_str(), fullScan, db.second,
                                 DIRECTION_TR2EN, std::string("ar"))->Unit(benchmark::kMillisecond);
  }
  int count = int(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
