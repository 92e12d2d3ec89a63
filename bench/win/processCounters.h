// What another process holds, read from outside: private memory, kernel handles, GDI objects
// and windows. Each figure comes from the system's own answer where it gives one; under Wine,
// where some of those answers are missing, from what Wine does keep (see gdiObjectSource).
#pragma once

#include <windows.h>

#include <string>

struct ProcessCounters {
  SIZE_T privateBytes = 0;  // PrivateUsage; under Wine the anonymous memory, PagefileUsage
  SIZE_T workingSet = 0;
  long handles = -1;     // kernel handles; -1 when nothing answers
  long gdiObjects = -1;  // GDI objects, stock objects included; -1 when nothing answers
  long userObjects = -1;  // GetGuiResources GR_USEROBJECTS; -1 when it does not answer
  long windows = 0;       // the process's windows, top-level (hidden ones too) and children
};

// Reads the counters of process (opened with query and read rights); false when the memory
// figures cannot be read.
bool readProcessCounters(HANDLE process, DWORD processId, ProcessCounters& counters);

// Where each figure comes from on this system, for the benchmark's report; the GDI count is
// checked first on this process by making and deleting objects of its own.
std::string counterSources(HANDLE process);
