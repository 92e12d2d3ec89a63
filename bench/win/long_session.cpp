// A long session of the real lugatix.exe under Wine, driven from outside as a user would drive
// it, and what the process holds as it goes:
//   long_session PROGRAM_FOLDER [--rounds N] [--keys N] [--switches N] [--rotations N]
//                [--pictures N] [--scans N] [--settings N] [--wm-char]
// The counts are for the whole run (the defaults are the ones below) and are spread evenly over
// the rounds; the first round is the warm-up. The process is sampled at the start and after
// every round: growth is measured from the end of the warm-up.
// Keys go through the system's input (SendInput), or with --wm-char as WM_CHAR posted to the
// search box's edit, through the program's own message loop (under Wine no faster).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "processCounters.h"
#include "sessionActions.h"

namespace {

struct Counts {
  long keys = 20000;
  long switches = 2000;
  long rotations = 1000;
  long pictures = 500;
  long scans = 200;
  long settings = 100;
};

// Headwords of the FreeDict dictionary, typed in their direction (code page 1254: the sources
// are compiled with -fexec-charset=CP1254).
const std::vector<std::string> ENGLISH_WORDS = {
    "computer", "transistor", "network", "voltage",  "memory",  "keyboard", "printer",
    "software", "frequency",  "circuit", "battery",  "engine",  "motor",    "capacitor",
    "gear",     "lever",      "pulley",  "cable",    "signal",  "current",  "antenna",
    "magnet",   "switch",     "valve",   "pump",     "turbine", "generator"};
const std::vector<std::string> TURKISH_WORDS = {
    "ağ",     "gerilim", "bellek", "klavye", "yazıcı", "devre",  "motor",  "dişli",
    "kaldıraç", "makara", "akım",   "direnç", "anten",  "mıknatıs", "anahtar", "vana",
    "pompa",  "kablo",   "şalter", "ölçü",   "ısı",    "güç",    "çark"};
// English entries with a picture in the demo picture folder (two of them through link files),
// and entries without one.
const std::vector<std::string> PICTURED = {"transistor", "capacitor", "gear",      "lever",
                                           "pulley",     "circuit",   "condenser", "cogwheel"};
const std::vector<std::string> UNPICTURED = {"computer", "voltage",  "memory",  "network",
                                             "software", "printer",  "keyboard", "battery",
                                             "engine",   "motor"};
const char* const SCAN_TEXTS[] = {"ab", "ar"};

struct Sample {
  std::string label;
  double seconds;
  ProcessCounters counters;
};

struct Done {
  long keys = 0, switches = 0, rotations = 0, pictures = 0, scans = 0, settings = 0;
  long scanSwitches = 0;  // between the scans, besides the switches asked for
  double keySeconds = 0, switchSeconds = 0, rotationSeconds = 0, pictureSeconds = 0,
         scanSeconds = 0, settingsSeconds = 0;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The share of total that falls in round (0-based) of rounds.
long shareOf(long total, int round, int rounds) {
  return total * (round + 1) / rounds - total * round / rounds;
}

bool runRound(Session& session, const Counts& share, Done& done, size_t& wordIndex) {
  // Typing, with the direction switched between words as often as the share asks.
  long keys = 0, switches = 0;
  auto start = Clock::now();
  double switchSeconds = 0;
  while (keys < share.keys) {
    const std::vector<std::string>& words = session.english ? ENGLISH_WORDS : TURKISH_WORDS;
    const std::string& word = words[wordIndex++ % words.size()];
    // The last word of the share is typed as far as the keys left allow (typing and erasing
    // one letter at least).
    size_t letters = std::min(word.size(), size_t(std::max(1L, (share.keys - keys) / 2)));
    if (!typeAndErase(session, word, letters, keys)) return false;
    while (switches < share.switches && switches * share.keys < keys * share.switches) {
      auto switchStart = Clock::now();
      if (!switchDirection(session)) return false;
      switchSeconds += secondsSince(switchStart);
      ++switches;
    }
  }
  done.keySeconds += secondsSince(start) - switchSeconds;
  start = Clock::now();
  for (; switches < share.switches; ++switches) {
    if (!switchDirection(session)) return false;
  }
  done.switchSeconds += switchSeconds + secondsSince(start);
  done.keys += keys;
  done.switches += switches;

  start = Clock::now();
  for (long i = 0; i < share.pictures; ++i) {
    long n = done.pictures + i;
    bool pictured = n % 2 == 0;
    const std::vector<std::string>& words = pictured ? PICTURED : UNPICTURED;
    if (!showEnglishEntry(session, words[(n / 2) % words.size()], pictured)) return false;
  }
  done.pictures += share.pictures;
  done.pictureSeconds += secondsSince(start);

  start = Clock::now();
  for (long i = 0; i < share.scans; ++i) {
    long n = done.scans + i;
    // Both directions, through the button and the menu command.
    if (n % 2 == 1) {
      if (!switchDirection(session)) return false;
      ++done.scanSwitches;
    }
    if (!scanAndClose(session, SCAN_TEXTS[(n / 2) % 2], n % 4 < 2)) return false;
  }
  done.scans += share.scans;
  done.scanSeconds += secondsSince(start);

  start = Clock::now();
  for (long i = 0; i < share.settings; ++i) {
    if (!openAndCloseSettings(session, (done.settings + i) % 2 == 0)) return false;
  }
  done.settings += share.settings;
  done.settingsSeconds += secondsSince(start);

  start = Clock::now();
  if (!watchBannerRotations(session, int(share.rotations))) return false;
  done.rotations += share.rotations;
  done.rotationSeconds += secondsSince(start);
  return true;
}

// A count, or "-" when the system gives none.
std::string countText(long count) { return count < 0 ? "-" : std::to_string(count); }

void printTable(const std::vector<Sample>& samples, size_t baseline) {
  std::printf("\n| Sample | Time | Private bytes | vs warm-up | Working set | Handles | GDI objects | "
              "USER objects | Windows |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  const ProcessCounters& base = samples[baseline].counters;
  for (size_t i = 0; i < samples.size(); ++i) {
    const ProcessCounters& c = samples[i].counters;
    char growth[64] = "";
    if (i >= baseline) {
      double change = 100.0 * (double(c.privateBytes) - double(base.privateBytes)) / double(base.privateBytes);
      std::snprintf(growth, sizeof growth, "%+.2f %%", change);
    }
    std::printf("| %s | %.0f s | %.0f KiB | %s | %.0f KiB | %s | %s | %s | %ld |\n",
                samples[i].label.c_str(), samples[i].seconds, c.privateBytes / 1024.0, growth,
                c.workingSet / 1024.0, countText(c.handles).c_str(), countText(c.gdiObjects).c_str(),
                countText(c.userObjects).c_str(), c.windows);
  }
}

// Rises from every sample to the next after the warm-up: steady growth.
bool risesSteadily(const std::vector<Sample>& samples, size_t baseline, long ProcessCounters::*field) {
  if (samples.size() - baseline < 3) return false;
  for (size_t i = baseline + 1; i < samples.size(); ++i) {
    if (samples[i].counters.*field <= samples[i - 1].counters.*field) return false;
  }
  return true;
}

bool parseArguments(int argc, char** argv, std::string& folder, int& rounds, Counts& counts,
                    bool& systemInput) {
  if (argc < 2) return false;
  folder = argv[1];
  struct Option {
    const char* name;
    long* value;
  };
  long roundsValue = rounds;
  const Option options[] = {{"--rounds", &roundsValue},          {"--keys", &counts.keys},
                            {"--switches", &counts.switches},    {"--rotations", &counts.rotations},
                            {"--pictures", &counts.pictures},    {"--scans", &counts.scans},
                            {"--settings", &counts.settings}};
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--wm-char") == 0) {
      systemInput = false;
      continue;
    }
    bool known = false;
    for (const Option& option : options) {
      if (std::strcmp(argv[i], option.name) == 0 && i + 1 < argc) {
        *option.value = std::strtol(argv[++i], nullptr, 10);
        known = *option.value >= 0;
      }
    }
    if (!known) return false;
  }
  rounds = int(roundsValue);
  return rounds >= 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  int rounds = 10;
  Counts counts;
  bool systemInput = true;
  if (!parseArguments(argc, argv, folder, rounds, counts, systemInput)) {
    std::fprintf(stderr,
                 "usage: long_session PROGRAM_FOLDER [--rounds N (at least 2)] [--keys N] "
                 "[--switches N] [--rotations N] [--pictures N] [--scans N] [--settings N] "
                 "[--wm-char]\n");
    return 2;
  }
  std::printf("long session: %ld keystrokes (%s), %ld direction switches, %ld banner rotations, "
              "%ld picture shows, %ld scans, %ld settings dialogs, in %d rounds; the first is the warm-up\n",
              counts.keys, systemInput ? "SendInput" : "WM_CHAR to the search box's edit",
              counts.switches, counts.rotations, counts.pictures, counts.scans, counts.settings, rounds);

  Session session;
  auto start = Clock::now();
  if (!startSession(folder, systemInput, session)) {
    std::fprintf(stderr, "long_session: no %s\n", session.failure.c_str());
    return 1;
  }
  std::printf("%s", counterSources(session.program.process).c_str());
  std::fflush(stdout);

  std::vector<Sample> samples;
  auto sample = [&](const std::string& label) {
    Sample taken = {label, secondsSince(start), ProcessCounters()};
    readProcessCounters(session.program.process, session.program.id, taken.counters);
    samples.push_back(taken);
    const ProcessCounters& c = taken.counters;
    std::printf("%-10s %6.0f s  private %8.0f KiB  working set %8.0f KiB  handles %4s  GDI %4s  "
                "USER %4s  windows %3ld\n",
                label.c_str(), taken.seconds, c.privateBytes / 1024.0, c.workingSet / 1024.0,
                countText(c.handles).c_str(), countText(c.gdiObjects).c_str(),
                countText(c.userObjects).c_str(), c.windows);
    std::fflush(stdout);
  };
  sample("start");

  Done done;
  size_t wordIndex = 0;
  bool completed = true;
  for (int r = 0; r < rounds && completed; ++r) {
    Counts share;
    share.keys = shareOf(counts.keys, r, rounds);
    share.switches = shareOf(counts.switches, r, rounds);
    share.rotations = shareOf(counts.rotations, r, rounds);
    share.pictures = shareOf(counts.pictures, r, rounds);
    share.scans = shareOf(counts.scans, r, rounds);
    share.settings = shareOf(counts.settings, r, rounds);
    completed = runRound(session, share, done, wordIndex);
    if (!completed) {
      std::printf("round %d stopped: no %s\n", r + 1, session.failure.c_str());
      break;
    }
    sample(r == 0 ? "warm-up" : r + 1 == rounds ? "end" : "round " + std::to_string(r + 1));
  }

  std::printf("\ndone: %ld keystrokes in %.0f s, %ld direction switches in %.0f s, %ld picture shows "
              "in %.0f s, %ld scans in %.0f s (%ld more switches between them), %ld settings "
              "dialogs in %.0f s, %ld banner rotations in %.0f s; whole session %.0f s\n",
              done.keys, done.keySeconds, done.switches, done.switchSeconds, done.pictures,
              done.pictureSeconds, done.scans, done.scanSeconds, done.scanSwitches, done.settings,
              done.settingsSeconds, done.rotations, done.rotationSeconds, secondsSince(start));
  if (samples.size() >= 2) {
    printTable(samples, 1);
    const ProcessCounters& base = samples[1].counters;
    const ProcessCounters& last = samples.back().counters;
    double growth = 100.0 * (double(last.privateBytes) - double(base.privateBytes)) / double(base.privateBytes);
    std::printf("\nafter the warm-up: private bytes %+.2f %% (target at most +1 %%), handles %+ld, GDI "
                "objects %+ld, windows %+ld\n",
                growth, last.handles - base.handles, last.gdiObjects - base.gdiObjects,
                last.windows - base.windows);
    struct Counted {
      const char* name;
      long ProcessCounters::*field;
    };
    for (const Counted& counted : {Counted{"handles", &ProcessCounters::handles},
                                   Counted{"GDI objects", &ProcessCounters::gdiObjects},
                                   Counted{"USER objects", &ProcessCounters::userObjects},
                                   Counted{"windows", &ProcessCounters::windows}}) {
      if (risesSteadily(samples, 1, counted.field)) std::printf("STEADY GROWTH in %s\n", counted.name);
    }
  }
  DWORD exitCode = endSession(session);
  std::printf("program closed with exit code %lu\n", static_cast<unsigned long>(exitCode));
  return completed && exitCode == 0 ? 0 : 1;
}
