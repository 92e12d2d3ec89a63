// The headword scan of the real lugatix.exe under Wine, timed from outside:
//   scan_latency PROGRAM_FOLDER TEXT [--cold]
// From the scan command to the dialog shown with every match listed (the list is filled before
// the dialog shows), and meanwhile how long the main window takes to answer a message: the
// scan keeps the windows alive by handling their messages as it goes.
// The program reads the direction's table for the scan in the background after start-up and
// after each change of direction; the probe first waits for its log line saying so (as when the
// user has been typing a while) and reports how long that took. With --cold it gives the
// command at once, while the table is still being read.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "childProcess.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

// Waits until the log of folder holds text count times; the seconds it took, or -1.
double waitForLogLines(const std::string& folder, const std::string& text, size_t count) {
  auto start = std::chrono::steady_clock::now();
  bool seen = waitUntil([&] {
    std::string log;
    readFile(folder + "\\lugatix.log", log);
    return occurrences(log, text) >= count;
  }, 120000);
  return seen ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : -1;
}

}  // namespace

int main(int argc, char** argv) {
  bool cold = argc == 4 && std::string(argv[3]) == "--cold";
  if (argc != 3 && !cold) {
    std::fprintf(stderr, "usage: scan_latency PROGRAM_FOLDER TEXT [--cold]\n");
    return 2;
  }
  std::string folder = argv[1];
  writePlainRunSettings();
  Child program;
  if (!startChild("\"" + folder + "\\lugatix.exe\"", folder, program)) return 1;
  MainWindowProbe probe;
  if (!waitForMainWindow(program.id, 60000, probe)) return 1;

  size_t indexes = 0;
  for (bool english : {true, false}) {
    SendMessageW(english ? probe.en2trButton : probe.tr2enButton, BM_CLICK, 0, 0);
    ++indexes;
    if (!cold) {
      double ready = waitForLogLines(folder, "> Tarama dizini olusturuldu: ", indexes);
      std::printf("%s: table read for the scan %.2f s after the %s\n", english ? "en2tr" : "tr2en",
                  ready, english ? "window showed" : "direction changed");
    }
    wchar_t text[256];
    MultiByteToWideChar(1254, 0, argv[2], -1, text, 256);
    SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    auto start = std::chrono::steady_clock::now();
    PostMessageA(probe.main, WM_COMMAND, 40010, 0);  // "&Tarama"
    HWND dialog = nullptr;
    double slowestAnswer = 0;
    int answers = 0;
    while (!(dialog = findProcessWindow(program.id, "#32770"))) {
      auto asked = std::chrono::steady_clock::now();
      DWORD_PTR result;
      SendMessageTimeoutA(probe.main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
      double answer = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
      slowestAnswer = std::max(slowestAnswer, answer);
      ++answers;
      Sleep(5);
    }
    double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    LRESULT matches = SendDlgItemMessageA(dialog, 1004, LB_GETCOUNT, 0, 0);
    std::printf("scan %s \"%s\"%s: %.2f s to %ld matches listed; main window answered %d times, "
                "slowest %.0f ms\n",
                english ? "en2tr" : "tr2en", argv[2], cold ? " (cold)" : "", total, long(matches),
                answers, slowestAnswer);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    waitUntil([&] { return !IsWindow(dialog); }, 10000);
  }
  PostMessageA(probe.main, WM_COMMAND, 40004, 0);
  waitForChildEnd(program, 20000);
  return 0;
}
