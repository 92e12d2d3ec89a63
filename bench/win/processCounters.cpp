/*
 * Reads from outside what another process holds: private memory, working set, kernel handles, GDI
 * and USER objects, and windows. readProcessCounters asks the documented call for each figure
 * first. Where that call answers 0 or fails, it falls back to ntdll's system handle list, to
 * Wine's GDI handle table read out of the target's memory through its process environment block,
 * or to walking the process's windows; -1 marks a count that nothing gave. counterSources names
 * the source of each figure and first checks the GDI table reading on this process. The two
 * function-local static buffers are shared by every call.
 */
#include "processCounters.h"

#include <psapi.h>
#include <winternl.h>

#include <cstdio>
#include <vector>

namespace {

// Wine answers GetGuiResources with 0 but keeps its GDI handle table in each process's own
// memory, where the process environment block points at it (GdiSharedHandleTable, offset 0x94
// of the 32-bit block), one entry per possible handle; a free entry has type 0.
struct WineGdiEntry {
  UINT64 object;
  ULONG owner;
  USHORT unique;
  UCHAR type;
  UCHAR flags;
  UINT64 userPointer;
};
// Reading the table as one array depends on this size; any change of layout or padding would shift
// every entry after the first.
static_assert(sizeof(WineGdiEntry) == 24, "Wine's GDI_HANDLE_ENTRY is 24 bytes");
// 0x10000 entries of 24 bytes: each call copies 1.5 MiB out of the target process.
constexpr size_t WINE_GDI_HANDLES = 0x10000;
constexpr size_t PEB32_GDI_TABLE_OFFSET = 0x94;

// Wine's system handle list: one entry per open handle of every process.
struct SystemHandleEntry {
  // Only 16 bits of the owner's id are held, so listedHandleCount compares against the id cut to
  // 16 bits.
  USHORT processId;
  USHORT creatorBackTraceIndex;
  UCHAR objectType;
  UCHAR attributes;
  USHORT handle;
  void* object;
  ULONG grantedAccess;
};
constexpr int SYSTEM_HANDLE_INFORMATION = 16;
constexpr LONG STATUS_INFO_LENGTH_MISMATCH = LONG(0xC0000004);

typedef LONG(NTAPI* QueryProcessInformation)(HANDLE, int, void*, ULONG, ULONG*);
typedef LONG(NTAPI* QuerySystemInformation)(int, void*, ULONG, ULONG*);

// An ntdll procedure of the given type, or none. The detour through void (*)() is the one
// function pointer cast the compiler takes as deliberate.
template <typename Procedure>
Procedure ntdllProcedure(const char* name) {
  FARPROC found = GetProcAddress(GetModuleHandleA("ntdll.dll"), name);
  // When ntdll lacks the name, found is null and so is the result; both callers check for that
  // before calling.
  return reinterpret_cast<Procedure>(reinterpret_cast<void (*)()>(found));
}

long wineGdiObjectCount(HANDLE process) {
  auto query = ntdllProcedure<QueryProcessInformation>("NtQueryInformationProcess");
  PROCESS_BASIC_INFORMATION basic = {};
  // A nonzero status or a missing procedure gives -1, which the report prints as "-".
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return -1;
  DWORD table = 0;
  const char* peb = reinterpret_cast<const char*>(basic.PebBaseAddress);
  // Only a 4-byte pointer is read at that offset; a null one means there is no table.
  if (!ReadProcessMemory(process, peb + PEB32_GDI_TABLE_OFFSET, &table, sizeof table, nullptr) ||
      !table) {
    return -1;
  }
  // Static so the 1.5 MiB buffer is made once and reused at every sample; a read that fails
  // anywhere in the range gives -1, not a partial count.
  static std::vector<WineGdiEntry> entries(WINE_GDI_HANDLES);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(UINT_PTR(table)), entries.data(),
                         entries.size() * sizeof(WineGdiEntry), nullptr)) {
    return -1;
  }
  long count = 0;
  for (const WineGdiEntry& entry : entries) count += entry.type != 0;
  return count;
}

long gdiObjectCount(HANDLE process) {
  long answered = long(GetGuiResources(process, GR_GDIOBJECTS));
  // An answer of 0 is taken as no answer, so the table count is used instead.
  return answered > 0 ? answered : wineGdiObjectCount(process);
}

long listedHandleCount(DWORD processId) {
  auto query = ntdllProcedure<QuerySystemInformation>("NtQuerySystemInformation");
  if (!query) return -1;
  // Starts at 1 MiB and doubles while the status says too small; being static, it keeps its grown
  // size for later calls.
  static std::vector<char> buffer(1 << 20);
  LONG status;
  while ((status = query(SYSTEM_HANDLE_INFORMATION, buffer.data(), ULONG(buffer.size()), nullptr)) ==
         STATUS_INFO_LENGTH_MISMATCH) {
    buffer.resize(buffer.size() * 2);
  }
  if (status != 0) return -1;
  // The list starts with the entry count, and the entries begin after a pointer-sized field: at
  // offset 8 in a 64-bit build, at offset 4 in a 32-bit one.
  ULONG entries = *reinterpret_cast<const ULONG*>(buffer.data());
  const SystemHandleEntry* handles = reinterpret_cast<const SystemHandleEntry*>(buffer.data() + sizeof(ULONG_PTR));
  long count = 0;
  for (ULONG i = 0; i < entries; ++i) count += handles[i].processId == USHORT(processId);
  return count;
}

long handleCount(HANDLE process, DWORD processId) {
  DWORD answered = 0;
  // As for GDI objects, 0 is treated as no answer.
  if (GetProcessHandleCount(process, &answered) && answered > 0) return long(answered);
  return listedHandleCount(processId);
}

struct WindowCount {
  DWORD processId;
  long count;
};

BOOL CALLBACK countChild(HWND, LPARAM param) {
  // EnumChildWindows walks every descendant, not just direct children, so grandchildren are
  // counted here too.
  ++reinterpret_cast<WindowCount*>(param)->count;
  return TRUE;
}

BOOL CALLBACK countTopLevel(HWND window, LPARAM param) {
  WindowCount* windows = reinterpret_cast<WindowCount*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Only the process's own top-level windows are counted; their descendants are all counted,
  // whoever owns them.
  if (owner == windows->processId) {
    ++windows->count;
    EnumChildWindows(window, countChild, param);
  }
  return TRUE;
}

long windowCount(DWORD processId) {
  WindowCount windows = {processId, 0};
  EnumWindows(countTopLevel, reinterpret_cast<LPARAM>(&windows));
  // Message-only windows are not top-level windows of the desktop.
  HWND messageOnly = nullptr;
  // Each call returns the message-only window after the previous one, until none is left; each
  // goes through the same owner check and child count.
  while ((messageOnly = FindWindowExA(HWND_MESSAGE, messageOnly, nullptr, nullptr)) != nullptr) {
    countTopLevel(messageOnly, reinterpret_cast<LPARAM>(&windows));
  }
  return windows.count;
}

}  // namespace

bool readProcessCounters(HANDLE process, DWORD processId, ProcessCounters& counters) {
  PROCESS_MEMORY_COUNTERS_EX memory = {};
  memory.cb = sizeof memory;
  if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                            sizeof memory)) {
    // Fails before any field is written, so counters keeps its earlier values.
    return false;
  }
  // Wine fills PagefileUsage, not PrivateUsage, for another process (see counterSources).
  counters.privateBytes = memory.PrivateUsage > 0 ? memory.PrivateUsage : memory.PagefileUsage;
  counters.workingSet = memory.WorkingSetSize;
  counters.handles = handleCount(process, processId);
  counters.gdiObjects = gdiObjectCount(process);
  DWORD userObjects = GetGuiResources(process, GR_USEROBJECTS);
  // The 0 answer becomes -1, so the table shows "-" rather than a real zero.
  counters.userObjects = userObjects > 0 ? long(userObjects) : -1;
  counters.windows = windowCount(processId);
  return true;
}

std::string counterSources(HANDLE process) {
  std::string text;
  char line[300];
  PROCESS_MEMORY_COUNTERS_EX memory = {};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
  text += memory.PrivateUsage > 0
              ? "private bytes: GetProcessMemoryInfo PrivateUsage\n"
              : "private bytes: PrivateUsage answers 0; PagefileUsage, which Wine fills with the "
                "process's anonymous memory (RssAnon + VmSwap of its /proc/PID/status)\n";
  DWORD answered = 0;
  BOOL handleCountAnswered = GetProcessHandleCount(process, &answered) && answered > 0;
  std::snprintf(line, sizeof line, "handles: %s\n",
                handleCountAnswered ? "GetProcessHandleCount"
                                    : "GetProcessHandleCount does not answer; the system handle "
                                      "list (NtQuerySystemInformation) counted for the process");
  text += line;

  if (GetGuiResources(process, GR_GDIOBJECTS) > 0) {
    text += "GDI objects: GetGuiResources GR_GDIOBJECTS\n";
  } else {
    // The count is only trusted after it has followed objects made and deleted here.
    HANDLE self = GetCurrentProcess();
    // Measured on this process, whose brushes are made and deleted here, so the expected changes
    // are known.
    long before = wineGdiObjectCount(self);
    HBRUSH brushes[64];
    // The check passes only when the count rises by 64 and then returns exactly to before: 30
    // before, 94 made and 30 after passes.
    for (HBRUSH& brush : brushes) brush = CreateSolidBrush(RGB(1, 2, 3));
    long made = wineGdiObjectCount(self);
    for (HBRUSH brush : brushes) DeleteObject(brush);
    long after = wineGdiObjectCount(self);
    std::snprintf(line, sizeof line,
                  "GDI objects: GetGuiResources answers 0; Wine's GDI handle table read from the "
                  "process (checked here: %ld, 64 brushes made %+ld, deleted %+ld)%s\n",
                  before, made - before, after - before,
                  made - before == 64 && after == before ? "" : " -- CHECK FAILED");
    text += line;
  }
  text += GetGuiResources(process, GR_USEROBJECTS) > 0
              ? "USER objects: GetGuiResources GR_USEROBJECTS\n"
              : "USER objects: GetGuiResources answers 0; the process's windows are counted "
                "(EnumWindows, EnumChildWindows, message-only windows)\n";
  return text;
}
