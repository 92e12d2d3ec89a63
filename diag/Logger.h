// The run's log file, "lugatix.log" beside the executable: one time-stamped line per call,
// from any thread, flushed at once.
#pragma once

#include <windows.h>

#include <cstdio>

#include "sourceName.h"

class Logger {
 public:
  // Builds the path, deletes the previous run's log and opens a new one; fatal on failure.
  Logger();
  virtual ~Logger();

  // Writes "time> text (sourceFile:line)"; sourceFile is cut after its last backslash.
  void log(const char* text, const char* sourceFile, int line);
  // The same for a UTF-16 text (a path): written in code page 1254, a letter it lacks as '?'.
  void log(const wchar_t* text, const char* sourceFile, int line);

 private:
  CRITICAL_SECTION lock;
  FILE* stream;
  wchar_t* path;
};

// The one log of the process, created by start-up.
extern Logger* gLogger;

// Log the calling thread's last error as "hatakodu: N (system text)"; call right after a
// line naming the failed step and ending in "sebep:".
void logLastError();
// The same for a failed call of the internet client, whose texts live in wininet.dll.
void logLastInternetError();
