// The double-copy look-up of the real lugatix.exe under Wine, measured from another program as a
// user would feel it:
//   clipboard_latency PROGRAM_FOLDER
// Each word is copied twice, 150 ms apart, while this program's window is in front; measured is
// the time from the second copy to the look-up done: the word in the search box, which the
// program answers only once it has handled the copy (look-up, entry shown, window brought
// forward).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "childProcess.h"
#include "latency.h"
#include "uiProbe.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: clipboard_latency PROGRAM_FOLDER\n");
    return 2;
  }
  std::string folder = argv[1];
  // English and Turkish headwords of the FreeDict dictionary (code page 1254): the Turkish ones
  // switch the direction.
  const std::vector<std::string> words = {"computer", "network",  "voltage",   "memory",
                                          "keyboard", "printer",  "software",  "circuit",
                                          "algorithm", "frequency", "bilgisayar", "ağaç",
                                          "kitap",    "su",       "ışık",      "elektrik"};
  writePlainRunSettings();  // no icon, no browser entries; the look-up from the clipboard is on
  Child program;
  if (!startChild("\"" + folder + "\\lugatix.exe\"", folder, program)) return 1;
  MainWindowProbe probe;
  if (!waitForMainWindow(program.id, 30000, probe)) return 1;
  // Another program's window in front, as when the user reads there.
  HWND reader = CreateWindowExW(0, L"STATIC", L"reader", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  std::vector<double> lookUps;
  int missed = 0;
  for (int round = 0; round < 4; ++round) {
    for (const std::string& word : words) {
      SetForegroundWindow(reader);
      waitUntil([&] { return GetForegroundWindow() == reader; }, 2000);
      Sleep(700);  // the pair before is over
      setClipboardText(word);
      Sleep(150);
      auto start = std::chrono::steady_clock::now();
      setClipboardText(word);
      if (waitUntil([&] { return controlText(probe.searchBox) == word; }, 5000)) {
        lookUps.push_back(millisecondsSince(start));
      } else {
        ++missed;
      }
    }
  }
  DestroyWindow(reader);
  PostMessageW(probe.main, WM_CLOSE, 0, 0);
  waitForChildEnd(program, 20000);
  if (lookUps.empty()) return 1;
  std::printf("second copy to entry shown (%zu double copies, %d missed): median %.1f ms, "
              "p95 %.1f ms, max %.1f ms\n",
              lookUps.size(), missed, percentile(lookUps, 0.5), percentile(lookUps, 0.95),
              percentile(lookUps, 1.0));
  return missed == 0 ? 0 : 1;
}
