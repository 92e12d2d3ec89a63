// The headword scan of the real lugatix.exe under Wine, timed from outside:
//   scan_latency PROGRAM_FOLDER TEXT
// From the scan command to the dialog shown with every match listed (the list is filled before
// the dialog shows), and meanwhile how long the main window takes to answer a message: the
// scan keeps the windows alive by handling their messages as it goes.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "childProcess.h"
#include "uiProbe.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scan_latency PROGRAM_FOLDER TEXT\n");
    return 2;
  }
  std::string folder = argv[1];
  writePlainRunSettings();
  Child program;
  if (!startChild("\"" + folder + "\\lugatix.exe\"", folder, program)) return 1;
  MainWindowProbe probe;
  if (!waitForMainWindow(program.id, 60000, probe)) return 1;

  for (bool english : {true, false}) {
    SendMessageW(english ? probe.en2trButton : probe.tr2enButton, BM_CLICK, 0, 0);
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
    std::printf("scan %s \"%s\": %.2f s to %ld matches listed; main window answered %d times, "
                "slowest %.0f ms\n",
                english ? "en2tr" : "tr2en", argv[2], total, long(matches), answers, slowestAnswer);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    waitUntil([&] { return !IsWindow(dialog); }, 10000);
  }
  PostMessageA(probe.main, WM_COMMAND, 40004, 0);
  waitForChildEnd(program, 20000);
  return 0;
}
