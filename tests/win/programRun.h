// A copy of the real lugatix.exe in a folder of its own, run as a user would run it.
#pragma once

#include <string>

#include "childProcess.h"
#include "uiProbe.h"

// A fresh program folder holding a copy of lugatix.exe and a one-word dict.db.
std::string programFolder(const std::string& name);

// A fresh program folder named name holding a copy of lugatix.exe and of the default dictionary
// (build/dict.db, LUGATIX_DEFAULT_DICTIONARY); false, with the reason in why, when either copy
// fails.
bool defaultDictionaryFolder(const std::string& name, std::string& folder, std::string& why);

// The demo banner set that the build makes beside the test program, copied into folder\banner.
void copyDemoBanners(const std::string& folder);

// Debian's Hunspell dictionaries (hunspell-tr, hunspell-en-us) copied into folder\hunspell, as
// the run command lays them out beside the program.
void copyHunspellDictionaries(const std::string& folder);

// The log line of the dictionaries loaded, both of them.
constexpr char STEMMERS_LOADED_LINE[] = "> Hunspell sozlukleri yuklendi (tr_TR en_US), ";

// The run's log, lugatix.log in folder (empty when there is none).
std::string logOf(const std::string& folder);

// Waits up to timeoutMs until the log of folder holds text; gives the log as last read.
bool waitForLogText(const std::string& folder, const std::string& text, DWORD timeoutMs,
                    std::string& log);

// A second start of folder's lugatix.exe with command ("TRword"): it hands the word over to the
// running program and ends.
void handOver(const std::string& folder, const std::string& command);

// lugatix.exe started from its folder with plain settings; closed through its menu command
// when the object goes.
struct RunningProgram {
  Child child;
  MainWindowProbe probe;
  bool start(const std::string& folder);
  // Closes the program; its exit code, or STILL_ACTIVE when it had to be ended.
  DWORD stop();
  ~RunningProgram() { stop(); }
};
