// What Hunspell's dictionaries cost the real lugatix.exe under Wine, measured from outside:
//   stemmer_load FOLDER_WITHOUT FOLDER_WITH
// Both folders hold the program and the FreeDict dictionary; the second also its folder
// "hunspell". For each: start to main window, the dictionaries' load time (the program's log
// line), the process's memory once they are loaded, and the hand-over of an inflected word
// (WM_COPYDATA, as a second start sends it; answered once the entry is shown).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "childProcess.h"
#include "latency.h"
#include "processCounters.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

struct Run {
  double startMs = 0;
  long loadMs = -1;  // from the log; -1 when the program logged no load
  ProcessCounters counters;
  std::vector<double> handOverMs;
};

const char LOADED[] = "Hunspell sozlukleri yuklendi (tr_TR en_US), ";
const char NOT_LOADED[] = "Hunspell sozlukleri yuklenemedi";

bool measure(const std::string& folder, Run& run) {
  writePlainRunSettings();
  Child program;
  auto start = std::chrono::steady_clock::now();
  if (!startChild("\"" + folder + "\\lugatix.exe\"", folder, program)) return false;
  MainWindowProbe probe;
  if (!waitForMainWindow(program.id, 30000, probe)) return false;
  run.startMs = millisecondsSince(start);
  std::string log;
  waitUntil([&] {
    readFile(folder + "\\lugatix.log", log);
    return log.find(LOADED) != std::string::npos || log.find(NOT_LOADED) != std::string::npos;
  }, 60000);
  size_t loaded = log.find(LOADED);
  if (loaded != std::string::npos) run.loadMs = std::atol(log.c_str() + loaded + sizeof LOADED - 1);
  Sleep(1000);  // the memory as it settles
  readProcessCounters(program.process, program.id, run.counters);

  const char* const requests[] = {"TRdirençlerin", "ENtransistors", "TRölçüyoruz", "ENmeasuring"};
  for (int round = 0; round < 25; ++round) {
    for (const char* request : requests) {
      COPYDATASTRUCT record = {};
      record.cbData = DWORD(std::strlen(request) + 1);
      record.lpData = const_cast<char*>(request);
      auto sent = std::chrono::steady_clock::now();
      DWORD_PTR result = 0;
      if (SendMessageTimeoutW(probe.main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record),
                              SMTO_NORMAL, 10000, &result)) {
        run.handOverMs.push_back(millisecondsSince(sent));
      }
    }
  }
  PostMessageW(probe.main, WM_CLOSE, 0, 0);
  waitForChildEnd(program, 20000);
  return !run.handOverMs.empty();
}

void report(const char* name, const Run& run) {
  std::printf("%-28s start to window %5.0f ms, load %5ld ms, private %6.1f MiB, working set "
              "%6.1f MiB, hand-over median %.2f ms, p95 %.2f ms\n",
              name, run.startMs, run.loadMs, run.counters.privateBytes / 1048576.0,
              run.counters.workingSet / 1048576.0, percentile(run.handOverMs, 0.5),
              percentile(run.handOverMs, 0.95));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: stemmer_load FOLDER_WITHOUT FOLDER_WITH\n");
    return 2;
  }
  Run without, with;
  // Each twice, the second run counting: the first warms the file cache.
  for (int pass = 0; pass < 2; ++pass) {
    if (!measure(argv[1], without) || !measure(argv[2], with)) return 1;
  }
  report("without hunspell folder:", without);
  report("with hunspell folder:", with);
  std::printf("added by the dictionaries: private %.1f MiB, working set %.1f MiB\n",
              (double(with.counters.privateBytes) - double(without.counters.privateBytes)) / 1048576.0,
              (double(with.counters.workingSet) - double(without.counters.workingSet)) / 1048576.0);
  return with.loadMs >= 0 ? 0 : 1;
}
