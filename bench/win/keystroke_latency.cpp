// Start-up and keystroke latency of the real lugatix.exe under Wine, measured from outside as
// a user would feel it, in both directions:
//   keystroke_latency PROGRAM_FOLDER
// Start-up: from process creation to the main window shown with its list filled.
// Keystroke: from a key sent through the system's input to the display holding the entry of
// the new text and having drawn it (the key's whole handling, lookup and display included, is
// done by then).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "childProcess.h"
#include "latency.h"
#include "uiProbe.h"

namespace {

// One character through the system's input, without waiting.
void sendCharacter(wchar_t character) {
  INPUT inputs[2] = {};
  for (int k = 0; k < 2; ++k) {
    inputs[k].type = INPUT_KEYBOARD;
    inputs[k].ki.wScan = character;
    inputs[k].ki.dwFlags = KEYEVENTF_UNICODE | (k ? KEYEVENTF_KEYUP : 0);
  }
  SendInput(2, inputs, sizeof(INPUT));
}

// The text as the search box gives it to the probe: code page 1254.
std::string cp1254Of(const std::wstring& text) {
  char bytes[256] = "";
  WideCharToMultiByte(1254, 0, text.c_str(), -1, bytes, sizeof bytes, nullptr, nullptr);
  return bytes;
}

// Types each word letter by letter into an emptied search box; each key's time to the box
// showing the new text is added to keystrokes.
// The slowest keys of a direction, with the text they made.
struct SlowKey {
  double ms;
  std::string text;
};

void typeWords(const MainWindowProbe& probe, const std::vector<std::wstring>& words,
               std::vector<double>& keystrokes, std::vector<SlowKey>& slowest) {
  for (const std::wstring& word : words) {
    SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    for (size_t typed = 1; typed <= word.size(); ++typed) {
      std::string expected = cp1254Of(word.substr(0, typed));
      auto keyStart = std::chrono::steady_clock::now();
      sendCharacter(word[typed - 1]);
      // The box shows the new text only once the key's handling, lookup included, is over; the
      // list and the display have then drawn what changed when nothing of them waits for it.
      waitUntil([&] {
        return controlText(probe.searchBox) == expected &&
               !GetUpdateRect(probe.list, nullptr, FALSE) &&
               !GetUpdateRect(probe.display, nullptr, FALSE);
      }, 5000);
      keystrokes.push_back(millisecondsSince(keyStart));
      slowest.push_back({keystrokes.back(), expected});
      std::sort(slowest.begin(), slowest.end(),
                [](const SlowKey& a, const SlowKey& b) { return a.ms > b.ms; });
      if (slowest.size() > 8) slowest.pop_back();
    }
  }
}

void report(const char* what, const std::vector<double>& keystrokes,
            const std::vector<SlowKey>& slowest = {}) {
  std::printf("%s keystroke to display (%zu keys): median %.1f ms, p95 %.1f ms, max %.1f ms\n",
              what, keystrokes.size(), percentile(keystrokes, 0.5), percentile(keystrokes, 0.95),
              percentile(keystrokes, 1.0));
  if (slowest.empty()) return;
  std::printf("  slowest:");
  for (const SlowKey& key : slowest) std::printf(" %s %.0f ms,", key.text.c_str(), key.ms);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: keystroke_latency PROGRAM_FOLDER\n");
    return 2;
  }
  std::string folder = argv[1];
  std::vector<double> startups;
  std::vector<double> english, turkish;
  std::vector<SlowKey> slowEnglish, slowTurkish;
  // Words typed letter by letter; every prefix is one keystroke of a real search. The Turkish
  // ones include the headwords with the most rows.
  const std::vector<std::wstring> englishWords = {
      L"computer", L"transistor", L"network", L"voltage",   L"memory",  L"database",
      L"keyboard", L"printer",    L"software", L"frequency", L"circuit", L"algorithm"};
  const std::vector<std::wstring> turkishWords = {
      L"sert",   L"bozmak",  L"uygun",  L"açık",   L"devre", L"gerilim",
      L"bellek", L"yazıcı",  L"ağ",     L"sıklık", L"ölçü",  L"bilgisayar"};
  writePlainRunSettings();  // no icon, no browser entries: the window alone
  for (int run = 0; run < 3; ++run) {
    Child program;
    auto start = std::chrono::steady_clock::now();
    if (!startChild("\"" + folder + "\\lugatix.exe\"", folder, program)) return 1;
    MainWindowProbe probe;
    if (!waitForMainWindow(program.id, 30000, probe)) return 1;
    startups.push_back(millisecondsSince(start));
    bringToFront(probe);
    Sleep(500);
    typeWords(probe, englishWords, english, slowEnglish);
    SendMessageW(probe.tr2enButton, BM_CLICK, 0, 0);
    SetFocus(nullptr);
    bringToFront(probe);
    Sleep(200);
    typeWords(probe, turkishWords, turkish, slowTurkish);
    PostMessageA(probe.main, WM_CLOSE, 0, 0);
    waitForChildEnd(program, 20000);
  }
  // The program runs under this process's code page: Wine takes both from the locale.
  std::printf("ANSI code page %u\n", GetACP());
  std::printf("start-up to window (%zu runs): median %.0f ms, max %.0f ms\n", startups.size(),
              percentile(startups, 0.5), percentile(startups, 1.0));
  report("en2tr", english, slowEnglish);
  report("tr2en", turkish, slowTurkish);
  std::vector<double> all = english;
  all.insert(all.end(), turkish.begin(), turkish.end());
  report("both", all);
  return 0;
}
