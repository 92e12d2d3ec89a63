// A whole word handed over that is an inflected form: Hunspell's stems and the headword found
// for it, on the FreeDict dictionary with Debian's Hunspell dictionaries; Hunspell's suggestions
// for a misspelt word; and what loading a Hunspell dictionary costs in time and memory.
//   inflection_bench --db=PATH [--hunspell=FOLDER] [benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dictionary.h"
#include "inflectedWord.h"
#include "wordStems.h"

namespace {

std::string databasePath;
std::string hunspellFolder = "/usr/share/hunspell";

// Words as a user hands them over (code page 1254), each with a headword to find.
const std::vector<std::string> TURKISH_WORDS = {
    "dirençlerin", "devreleri", "kitaplarımızdan", "ölçümlerinde", "gerilimin", "elektriği",
    "ölçüyoruz",   "çiziyor",   "abartıyorlar",    "bağladı",      "kablolar",  "enerjisi"};
const std::vector<std::string> ENGLISH_WORDS = {
    "transistors", "circuits", "batteries", "switches", "measuring", "testing",
    "measured",    "connected", "copied",   "larger",   "smaller",   "largest"};

// Misspelt words (code page 1254): a letter swapped, dropped, doubled or without its mark.
const std::vector<std::string> MISSPELT_TURKISH_WORDS = {
    "kondansator", "dirneç", "gerlim", "sogutucu", "ölçümm", "kablp", "devere", "yarıiletken"};
const std::vector<std::string> MISSPELT_ENGLISH_WORDS = {
    "recieve", "transistr", "capacitorr", "resistence", "voltgae", "cirucit", "ampilfier",
    "semiconducter"};

// Sorted times: their median and 99th percentile as counters.
void timeCounters(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

double microsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

long residentKiB() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long kib = 0;
  while (std::fgets(line, sizeof line, status)) {
    if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) break;
  }
  std::fclose(status);
  return kib;
}

bool loadOrReport(const char* language, WordStemmer& stemmer, benchmark::State& state) {
  std::string failure;
  std::string base = hunspellFolder + "/" + language;
  if (!loadWordStemmer((base + ".aff").c_str(), (base + ".dic").c_str(), stemmer, failure)) {
    state.SkipWithError(failure.c_str());
    return false;
  }
  return true;
}

void handOver(benchmark::State& state, int direction, const char* language,
              const std::vector<std::string>* words) {
  DbFailure failure;
  if (!openDictionaryFile(databasePath.c_str(), databasePath.c_str(), failure)) {
    state.SkipWithError(failure.text);
    return;
  }
  WordStemmer stemmer;
  if (!loadOrReport(language, stemmer, state)) {
    closeDictionary();
    return;
  }
  std::vector<double> micros;
  size_t next = 0;
  long found = 0;
  std::string headword;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!findInflectedHeadword(direction, (*words)[next++ % words->size()].c_str(), stemmer,
                               headword, failure)) {
      state.SkipWithError(failure.text);
      break;
    }
    found += !headword.empty();
    micros.push_back(microsSince(start));
  }
  if (!micros.empty()) state.counters["found"] = double(found) / double(micros.size());
  timeCounters(state, micros);
  freeWordStemmer(stemmer);
  closeDictionary();
}

// Hunspell's suggestions for misspelt words, each word timed in turn; the suggestions given on
// average as a counter.
void suggest(benchmark::State& state, const char* language, const std::vector<std::string>* words) {
  WordStemmer stemmer;
  if (!loadOrReport(language, stemmer, state)) return;
  std::vector<double> micros;
  size_t next = 0;
  double suggestions = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    suggestions += double(wordSuggestions(stemmer, (*words)[next++ % words->size()].c_str()).size());
    micros.push_back(microsSince(start));
  }
  if (!micros.empty()) state.counters["suggestions"] = suggestions / double(micros.size());
  timeCounters(state, micros);
  freeWordStemmer(stemmer);
}

// The memory added is that of the first load: a later one reuses what the allocator kept.
// Run alone (--benchmark_filter=load/tr_TR) for the figure of a fresh process.
void load(benchmark::State& state, const char* language) {
  long added = -1;
  for (auto _ : state) {
    long before = residentKiB();
    WordStemmer stemmer;
    if (!loadOrReport(language, stemmer, state)) break;
    if (added < 0) added = residentKiB() - before;
    state.PauseTiming();
    freeWordStemmer(stemmer);
    state.ResumeTiming();
  }
  state.counters["added_MiB"] = double(added) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--db=", 5) == 0) {
      databasePath = argv[i] + 5;
    } else if (std::strncmp(argv[i], "--hunspell=", 11) == 0) {
      hunspellFolder = argv[i] + 11;
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (databasePath.empty()) {
    std::fprintf(stderr, "usage: inflection_bench --db=PATH [--hunspell=FOLDER] [benchmark flags]\n");
    return 2;
  }
  benchmark::RegisterBenchmark("handover/tr2en/freedict", handOver, DIRECTION_TR2EN, "tr_TR",
                               &TURKISH_WORDS)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("handover/en2tr/freedict", handOver, DIRECTION_EN2TR, "en_US",
                               &ENGLISH_WORDS)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("suggest/tr_TR", suggest, "tr_TR", &MISSPELT_TURKISH_WORDS)
      ->Unit(benchmark::kMillisecond)->Iterations(int(MISSPELT_TURKISH_WORDS.size()));
  benchmark::RegisterBenchmark("suggest/en_US", suggest, "en_US", &MISSPELT_ENGLISH_WORDS)
      ->Unit(benchmark::kMillisecond)->Iterations(int(4 * MISSPELT_ENGLISH_WORDS.size()));
  benchmark::RegisterBenchmark("load/tr_TR", load, "tr_TR")->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("load/en_US", load, "en_US")->Unit(benchmark::kMillisecond)->Iterations(3);
  int count = int(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
