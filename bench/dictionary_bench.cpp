// The work of one keystroke (prefix lookup, the 100-row list query, the entry with deciphering
// and composition) and the headword scan (the search through the scan index with the matches
// copied out, the same with a wildcard pattern, the index's reading, and the row-by-row scan it
// replaced) and the folded index (its reading, and where a text typed without its letters'
// marks lands) and the "did you mean" suggestions for misspelt headwords it serves, on the
// dictionaries named on the command line:
//   dictionary_bench --db=NAME=PATH [--db=NAME=PATH ...] [--texts-out=DIR] [benchmark flags]
// prefixes/... and scanTexts/... time the prefix lookup and the scan over fixed lists of texts
// drawn from the headwords; with --texts-out each list is also written to DIR, one text a line
// in UTF-8 (prefixes-en2tr-NAME.txt, scan-texts-en2tr-NAME.txt, ...), for another program to
// time the same texts.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cp1254.h"
#include "dictionary.h"
#include "entryDocument.h"
#include "foldedIndex.h"
#include "groupEntry.h"
#include "headwordGroups.h"
#include "headwordList.h"
#include "headwordPattern.h"
#include "headwordScan.h"
#include "letterFolding.h"
#include "scanIndex.h"
#include "spellingSuggestions.h"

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

// Where --texts-out asks for the lists of texts to be written; empty for nowhere.
std::string textsOut;

// Texts of the list benchmarks: how many, and how often each is timed.
constexpr int PREFIX_TEXTS = 512;
constexpr int PREFIX_ROUNDS = 8;
constexpr int SCAN_TEXTS = 128;
constexpr int SCAN_ROUNDS = 4;

// A letter of code page 1254: a to z in both cases, or a byte from À on but × and ÷.
bool isLetter(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

// Every name of the current table, in id order.
std::vector<std::string> tableNames() {
  std::vector<std::string> names;
  char sql[100];
  std::snprintf(sql, sizeof sql, "SELECT name FROM %s", currentTable());
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(dictionaryDb, sql, -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    names.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  return names;
}

// Pieces of headwords of the current table spread over it (fixed seed): at the start of the
// headword (what is typed) or anywhere in it, minLength to maxLength bytes long. With
// lettersOnly, a piece that is not all letters, or that the headword is too short for, is
// passed over; otherwise a piece ends early with its headword.
std::vector<std::string> headwordPieces(int count, bool atStart, std::size_t minLength,
                                        std::size_t maxLength, bool lettersOnly) {
  std::vector<std::string> names = tableNames();
  std::mt19937 random(2006);
  std::vector<std::string> texts;
  while (int(texts.size()) < count && !names.empty()) {
    const std::string& name = names[random() % names.size()];
    std::size_t length = minLength + random() % (maxLength - minLength + 1);
    std::size_t from = 0;
    if (!atStart) from = name.size() > length ? random() % (name.size() - length + 1) : 0;
    std::string piece = name.substr(from, length);
    bool letters = std::all_of(piece.begin(), piece.end(),
                               [](char c) { return isLetter(static_cast<unsigned char>(c)); });
    if (lettersOnly && (piece.size() != length || !letters)) continue;
    texts.push_back(piece);
  }
  return texts;
}

// Typed texts: prefixes of 1 to 8 letters of headwords spread over the table (fixed seed).
std::vector<std::string> typedTexts(int count) { return headwordPieces(count, true, 1, 8, false); }

// The letters-only texts of a list benchmark (headwordPieces), written to textsOut/fileName, one a
// line in UTF-8, when --texts-out was given. Empty, with the benchmark skipped and the dictionary
// closed, when there are none or they cannot be written.
std::vector<std::string> listTexts(benchmark::State& state, const std::string& fileName, int count,
                                   bool atStart, std::size_t minLength, std::size_t maxLength) {
  std::vector<std::string> texts = headwordPieces(count, atStart, minLength, maxLength, true);
  std::string path = textsOut + "/" + fileName;
  std::FILE* file = textsOut.empty() ? nullptr : std::fopen(path.c_str(), "wb");
  if (texts.empty() || (!textsOut.empty() && !file)) {
    state.SkipWithError(texts.empty() ? "no headwords" : ("cannot write " + path).c_str());
    if (file) std::fclose(file);
    closeDictionary();
    return {};
  }
  if (file) {
    for (const std::string& text : texts) {
      std::string utf8;
      cp1254ToUtf8(text.data(), text.size(), utf8);
      std::fprintf(file, "%s\n", utf8.c_str());
    }
    std::fclose(file);
  }
  return texts;
}

double microsSince(std::chrono::steady_clock::time_point start) {
  using Micros = std::chrono::duration<double, std::micro>;
  return Micros(std::chrono::steady_clock::now() - start).count();
}

// Sorted times: their median and 99th percentile as counters.
void timeCounters(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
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
    micros.push_back(microsSince(start));
  }
  timeCounters(state, micros);
  closeDictionary();
}

struct GroupPage {
  Page page;
  int firstIds[GROUP_PAGE_SIZE];
  int rows[GROUP_PAGE_SIZE];
};

// What the list does with a group: its text and its rows, for the entry of the one selected.
void addGroupToPage(void* context, const char* name, int firstId, int rows) {
  GroupPage* groups = static_cast<GroupPage*>(context);
  if (groups->page.count < GROUP_PAGE_SIZE) {
    groups->firstIds[groups->page.count] = firstId;
    groups->rows[groups->page.count] = rows;
  }
  addToPage(&groups->page, name);
}

// The same keystroke with each headword once, as the program now runs it: in one read
// transaction, the prefix lookup, whether the headword landed on begins with the text (when none
// does, the first headword whose letters without their marks begin with it), the page of 100
// groups around the anchor (both directions of the list's reading), and the group's entry.
// unmarked: the texts typed without their letters' marks, so that the folded index is asked
// whenever no headword begins with such a text.
void groupedKeystroke(benchmark::State& state, std::string path, int direction, bool unmarked) {
  if (!openOrReport(path, state)) return;
  currentDirection = direction;
  std::vector<std::string> texts = typedTexts(4096);
  if (unmarked) {
    for (std::string& text : texts) text = foldLetters(text);
  }
  static FoldedIndex folded;
  DbFailure failure;
  if (!buildFoldedIndex(dictionaryDb, direction, folded, failure)) {
    state.SkipWithError(failure.text);
    closeDictionary();
    return;
  }
  static GroupPage groups;
  static GroupEntry entry;
  std::vector<double> micros;
  size_t next = 0;
  long foldedLandings = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int anchorId = 1;
    int anchorIndex = 0;
    bool begins = true;
    const char* typed = texts[next++ % texts.size()].c_str();
    bool ok = startReading(failure) && findAnchorId(typed, anchorId, failure) &&
              groupBeginsWith(anchorId, typed, begins, failure);
    if (ok && !begins) {
      if (int id = firstWithFoldedPrefix(folded, typed)) {
        anchorId = id;
        ++foldedLandings;
      }
    }
    groups.page.count = 0;
    ok = ok && loadGroupPage(anchorId, addGroupToPage, &groups, anchorIndex, failure);
    ok = ok && anchorIndex < groups.page.count &&
         composeGroupEntry(groups.firstIds[anchorIndex], groups.rows[anchorIndex], entry, failure);
    ok = ok && finishReading(failure);
    if (!ok) {
      state.SkipWithError(failure.text);
      break;
    }
    benchmark::DoNotOptimize(entry.document[0]);
    micros.push_back(microsSince(start));
  }
  timeCounters(state, micros);
  state.counters["folded_share"] = double(foldedLandings) / double(micros.empty() ? 1 : micros.size());
  clearFoldedIndex(folded);
  closeDictionary();
}

// The entry of one Turkish group, by name (the largest groups are the slowest).
void groupEntry(benchmark::State& state, std::string path, std::string headword) {
  if (!openOrReport(path, state)) return;
  currentDirection = DIRECTION_TR2EN;
  DbFailure failure;
  int anchorId = 1;
  int firstId = 0;
  int rows = 0;
  if (!findAnchorId(headword.c_str(), anchorId, failure) ||
      !findGroupOf(anchorId, firstId, rows, failure)) {
    state.SkipWithError(failure.text);
    closeDictionary();
    return;
  }
  static GroupEntry entry;
  std::vector<double> micros;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!composeGroupEntry(firstId, rows, entry, failure)) {
      state.SkipWithError(failure.text);
      break;
    }
    benchmark::DoNotOptimize(entry.document[0]);
    micros.push_back(microsSince(start));
  }
  timeCounters(state, micros);
  state.counters["rows"] = rows;
  state.counters["shown"] = entry.translations;
  closeDictionary();
}

// The prefix lookup alone (findAnchorId: the first headword at or after the text, where the list
// lands) over PREFIX_TEXTS prefixes of 1 to 8 letters, each timed PREFIX_ROUNDS times, the list
// gone through once a round; the run's iterations are fixed to that.
void prefixes(benchmark::State& state, std::string path, int direction, std::string listName) {
  if (!openOrReport(path, state)) return;
  currentDirection = direction;
  std::vector<std::string> texts = listTexts(state, listName, PREFIX_TEXTS, true, 1, 8);
  if (texts.empty()) return;
  std::vector<double> micros;
  std::size_t next = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    DbFailure failure;
    int anchorId = 1;
    if (!findAnchorId(texts[next++ % texts.size()].c_str(), anchorId, failure)) {
      state.SkipWithError(failure.text);
      break;
    }
    benchmark::DoNotOptimize(anchorId);
    micros.push_back(microsSince(start));
  }
  timeCounters(state, micros);
  state.counters["texts"] = double(texts.size());
  closeDictionary();
}

void countMatch(void* context, const char* name) {
  if (containsText(name)) ++*static_cast<long*>(context);
}

// Rows of the current table, as a counter.
void countRows(benchmark::State& state) {
  sqlite3_stmt* statement = nullptr;
  char sql[100];
  std::snprintf(sql, sizeof sql, "SELECT count(*) FROM %s", currentTable());
  sqlite3_prepare_v2(dictionaryDb, sql, -1, &statement, nullptr);
  if (sqlite3_step(statement) == SQLITE_ROW) state.counters["rows"] = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
}

// The direction's scan index read beforehand (in the program, in the background); false with
// the benchmark skipped when it cannot be.
bool readScanIndex(benchmark::State& state, std::string path, int direction, ScanIndex& index) {
  if (!openOrReport(path, state)) return false;
  currentDirection = direction;
  DbFailure failure;
  if (!buildScanIndex(dictionaryDb, direction, index, failure)) {
    state.SkipWithError(failure.text);
    closeDictionary();
    return false;
  }
  return true;
}

// The two scans of the scan dialog: a text inside the headwords, a pattern over whole ones.
typedef void (*ScanFunction)(const ScanIndex& index, const char* text,
                             void (*onMatch)(void* context, const char* name), void* context);

// One scan as the scan dialog runs it: one search through the scan index, the matches' names
// copied out into storage that starts empty, as the dialog's does.
double timedScan(const ScanIndex& index, const char* text, std::size_t& matches,
                 ScanFunction find = findInScanIndex) {
  auto start = std::chrono::steady_clock::now();
  ScanMatches found;
  find(index, text, addScanMatch, &found);
  benchmark::DoNotOptimize(found.names.data());
  double micros = microsSince(start);
  matches = found.count;
  return micros;
}

// The scan of one text (scan/...) or pattern (scanPattern/...); the index's bytes as a counter.
void scan(benchmark::State& state, std::string path, int direction, std::string text,
          ScanFunction find) {
  ScanIndex index;
  if (!readScanIndex(state, path, direction, index)) return;
  std::size_t matches = 0;
  std::vector<double> micros;
  for (auto _ : state) micros.push_back(timedScan(index, text.c_str(), matches, find));
  timeCounters(state, micros);
  state.counters["matches"] = double(matches);
  state.counters["index_MiB"] = double(index.names.size() + index.weights.size()) / 1048576.0;
  countRows(state);
  closeDictionary();
}

// The scan over SCAN_TEXTS texts of 2 to 5 letters from anywhere in the headwords, each scanned
// SCAN_ROUNDS times, the list gone through once a round; the matches of one round as a counter.
void scanTexts(benchmark::State& state, std::string path, int direction, std::string listName) {
  ScanIndex index;
  if (!readScanIndex(state, path, direction, index)) return;
  std::vector<std::string> texts = listTexts(state, listName, SCAN_TEXTS, false, 2, 5);
  if (texts.empty()) return;
  std::vector<double> micros;
  std::size_t next = 0;
  double matchesOfAll = 0;
  for (auto _ : state) {
    std::size_t matches = 0;
    micros.push_back(timedScan(index, texts[next++ % texts.size()].c_str(), matches));
    matchesOfAll += double(matches);
  }
  timeCounters(state, micros);
  state.counters["texts"] = double(texts.size());
  state.counters["matches"] = matchesOfAll * double(texts.size()) / double(micros.size());
  closeDictionary();
}

// How an index of a table is read (buildScanIndex, buildFoldedIndex), and the counters of
// what it holds.
template <typename Index>
using BuildIndex = bool (*)(sqlite3* db, int direction, Index& index, DbFailure& failure,
                            void (*onRows)());
template <typename Index>
using IndexCounters = void (*)(benchmark::State& state, const Index& index);

void scanIndexCounters(benchmark::State& state, const ScanIndex& index) {
  state.counters["index_MiB"] = double(index.names.size() + index.weights.size()) / 1048576.0;
}

// The folded index's bytes (its keys and its entries) and headwords.
void foldedIndexCounters(benchmark::State& state, const FoldedIndex& index) {
  state.counters["index_MiB"] = double(foldedIndexBytes(index)) / 1048576.0;
  state.counters["headwords"] = double(index.entries.size());
}

// Reading the table into an index, as the program does once per direction.
template <typename Index>
void indexBuild(benchmark::State& state, std::string path, int direction,
                BuildIndex<Index> build, IndexCounters<Index> counters) {
  if (!openOrReport(path, state)) return;
  Index index;
  DbFailure failure;
  for (auto _ : state) {
    if (!build(dictionaryDb, direction, index, failure, nullptr)) {
      state.SkipWithError(failure.text);
      break;
    }
  }
  counters(state, index);
  closeDictionary();
}

// Opens the dictionary at path in direction and reads the table's folded index, as the program
// holds it; false, with the benchmark skipped and nothing open, when it cannot.
bool openWithFoldedIndex(const std::string& path, int direction, FoldedIndex& index,
                         benchmark::State& state) {
  if (!openOrReport(path, state)) return false;
  currentDirection = direction;
  DbFailure failure;
  if (!buildFoldedIndex(dictionaryDb, direction, index, failure)) {
    state.SkipWithError(failure.text);
    closeDictionary();
    return false;
  }
  return true;
}

// Where the folded search lands over the prefixes of the prefixes benchmark typed without their
// letters' marks (the same list, written to the same file), each timed PREFIX_ROUNDS times; the
// texts found as a counter (all of them, as each is a headword's start).
void foldedPrefixes(benchmark::State& state, std::string path, int direction,
                    std::string listName) {
  FoldedIndex index;
  if (!openWithFoldedIndex(path, direction, index, state)) return;
  std::vector<std::string> texts = listTexts(state, listName, PREFIX_TEXTS, true, 1, 8);
  if (texts.empty()) return;
  for (std::string& text : texts) text = foldLetters(text);
  std::vector<double> micros;
  std::size_t next = 0;
  double found = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int id = firstWithFoldedPrefix(index, texts[next++ % texts.size()].c_str());
    benchmark::DoNotOptimize(id);
    micros.push_back(microsSince(start));
    if (id) ++found;
  }
  timeCounters(state, micros);
  state.counters["texts"] = double(texts.size());
  state.counters["found"] = found * double(texts.size()) / double(micros.size());
  foldedIndexCounters(state, index);
  closeDictionary();
}

// Misspelt texts of the suggestion benchmark: how many, and how often each is timed.
constexpr int MISSPELT_TEXTS = 96;
constexpr int MISSPELT_ROUNDS = 2;

// Headwords of the current table of 5 to 12 letters spread over it (fixed seed), each misspelt
// by one fixed edit in turn: its middle letters swapped, its middle letter dropped or doubled.
// Each comes with the headword it was made from.
std::vector<std::pair<std::string, std::string>> misspeltHeadwords(int count) {
  std::vector<std::string> names = tableNames();
  std::mt19937 random(2006);
  std::vector<std::pair<std::string, std::string>> texts;
  for (int tries = 0; int(texts.size()) < count && tries < 100 * count && !names.empty(); ++tries) {
    const std::string& name = names[random() % names.size()];
    bool letters = std::all_of(name.begin(), name.end(),
                               [](char c) { return isLetter(static_cast<unsigned char>(c)); });
    if (!letters || name.size() < 5 || name.size() > 12) continue;
    std::string text = name;
    std::size_t middle = text.size() / 2;
    switch (texts.size() % 3) {
      case 0: std::swap(text[middle - 1], text[middle]); break;
      case 1: text.erase(middle, 1); break;
      default: text.insert(middle, 1, text[middle]); break;
    }
    if (text != name) texts.emplace_back(text, name);
  }
  return texts;
}

// The processor time this thread has used, in microseconds: on a loaded machine the wall time
// of a look-up also counts the time other processes held the processor.
double threadCpuMicros() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// "Did you mean" for misspelt headwords (misspeltHeadwords), each timed MISSPELT_ROUNDS times,
// with the folded index read beforehand as the program holds it. Counters: the median processor
// time besides the wall times, how often the headword a text was made from is among the
// suggestions, and the suggestions on average.
void suggestions(benchmark::State& state, std::string path, int direction) {
  FoldedIndex index;
  if (!openWithFoldedIndex(path, direction, index, state)) return;
  DbFailure failure;
  std::vector<std::pair<std::string, std::string>> texts = misspeltHeadwords(MISSPELT_TEXTS);
  std::vector<double> micros;
  std::vector<double> cpuMicros;
  std::vector<Suggestion> suggested;
  std::size_t next = 0;
  double found = 0;
  double given = 0;
  for (auto _ : state) {
    const auto& text = texts[next++ % texts.size()];
    auto start = std::chrono::steady_clock::now();
    double cpuStart = threadCpuMicros();
    if (!suggestHeadwords(index, text.first.c_str(), {}, suggested, failure)) {
      state.SkipWithError(failure.text);
      break;
    }
    cpuMicros.push_back(threadCpuMicros() - cpuStart);
    micros.push_back(microsSince(start));
    given += double(suggested.size());
    for (const Suggestion& suggestion : suggested) {
      if (spellingCost(text.second.c_str(), suggestion.name.c_str(), 0) == 0) {
        ++found;
        break;
      }
    }
  }
  timeCounters(state, micros);
  if (!micros.empty()) {
    std::sort(cpuMicros.begin(), cpuMicros.end());
    state.counters["median_cpu_us"] = cpuMicros[cpuMicros.size() / 2];
    state.counters["texts"] = double(texts.size());
    state.counters["found"] = found / double(micros.size());
    state.counters["suggestions"] = given / double(micros.size());
  }
  foldedIndexCounters(state, index);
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
    if (std::strncmp(argv[i], "--texts-out=", 12) == 0) {
      textsOut = argv[i] + 12;
    } else if (std::strncmp(argv[i], "--db=", 5) == 0) {
      std::string named = argv[i] + 5;
      size_t equals = named.find('=');
      databases.emplace_back(named.substr(0, equals), named.substr(equals + 1));
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (databases.empty()) {
    std::fprintf(stderr, "usage: dictionary_bench --db=NAME=PATH [...] [--texts-out=DIR] "
                         "[benchmark flags]\n");
    return 2;
  }
  for (const auto& db : databases) {
    benchmark::RegisterBenchmark(("keystroke/en2tr/" + db.first).c_str(), keystroke, db.second,
                                 DIRECTION_EN2TR)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("keystroke/tr2en/" + db.first).c_str(), keystroke, db.second,
                                 DIRECTION_TR2EN)->Unit(benchmark::kMicrosecond);
    for (bool unmarked : {false, true}) {
      std::string kind = unmarked ? "unmarkedKeystroke/" : "groupedKeystroke/";
      benchmark::RegisterBenchmark((kind + "en2tr/" + db.first).c_str(), groupedKeystroke,
                                   db.second, DIRECTION_EN2TR, unmarked);
      benchmark::RegisterBenchmark((kind + "tr2en/" + db.first).c_str(), groupedKeystroke,
                                   db.second, DIRECTION_TR2EN, unmarked);
    }
    benchmark::RegisterBenchmark(("groupEntry/sert/" + db.first).c_str(), groupEntry, db.second,
                                 std::string("sert"));
    benchmark::RegisterBenchmark(("scan/en2tr/" + db.first).c_str(), scan, db.second,
                                 DIRECTION_EN2TR, std::string("ab"), findInScanIndex)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scan/tr2en/" + db.first).c_str(), scan, db.second,
                                 DIRECTION_TR2EN, std::string("ar"), findInScanIndex)
        ->Unit(benchmark::kMillisecond);
    // A pattern that starts with letters, and one that starts with a star: every headword is
    // then matched to its end.
    benchmark::RegisterBenchmark(("scanPattern/en2tr/" + db.first).c_str(), scan, db.second,
                                 DIRECTION_EN2TR, std::string("trans*or"), findPatternInScanIndex)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scanPattern/tr2en/" + db.first).c_str(), scan, db.second,
                                 DIRECTION_TR2EN, std::string("*l?k"), findPatternInScanIndex)
        ->Unit(benchmark::kMillisecond);
    for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
      std::string table = directionTable(direction);
      std::string listed = table + "-" + db.first + ".txt";
      benchmark::RegisterBenchmark(("prefixes/" + table + "/" + db.first).c_str(), prefixes,
                                   db.second, direction, "prefixes-" + listed)
          ->Iterations(PREFIX_TEXTS * PREFIX_ROUNDS)->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("scanTexts/" + table + "/" + db.first).c_str(), scanTexts,
                                   db.second, direction, "scan-texts-" + listed)
          ->Iterations(SCAN_TEXTS * SCAN_ROUNDS)->Unit(benchmark::kMicrosecond);
    }
    for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
      std::string table = directionTable(direction);
      benchmark::RegisterBenchmark(("scanIndexBuild/" + table + "/" + db.first).c_str(),
                                   indexBuild<ScanIndex>, db.second, direction,
                                   BuildIndex<ScanIndex>(buildScanIndex), scanIndexCounters)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("foldedIndexBuild/" + table + "/" + db.first).c_str(),
                                   indexBuild<FoldedIndex>, db.second, direction,
                                   BuildIndex<FoldedIndex>(buildFoldedIndex), foldedIndexCounters)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("foldedPrefixes/" + table + "/" + db.first).c_str(),
                                   foldedPrefixes, db.second, direction,
                                   "prefixes-" + table + "-" + db.first + ".txt")
          ->Iterations(PREFIX_TEXTS * PREFIX_ROUNDS)->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("suggestions/" + table + "/" + db.first).c_str(), suggestions,
                                   db.second, direction)
          ->Iterations(MISSPELT_TEXTS * MISSPELT_ROUNDS)->Unit(benchmark::kMicrosecond);
    }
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
