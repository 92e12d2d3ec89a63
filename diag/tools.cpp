#include "tools.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Logger.h"
#include "logFormat.h"

bool fileExists(const char* path) {
  HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool directoryExists(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void executableFolder(char* folder, int capacity) {
  DWORD length = GetModuleFileNameA(nullptr, folder, capacity);
  if (length >= DWORD(capacity)) length = capacity - 1;
  folder[length] = '\0';
  char* lastBackslash = std::strrchr(folder, '\\');
  if (lastBackslash) {
    *lastBackslash = '\0';
  } else {
    folder[0] = '\0';
  }
}

namespace {

void logFileVersion(const char* exePath) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(exePath, &ignored);
  if (size == 0) return;
  void* block = std::malloc(size);
  if (!block) return;
  char* value = nullptr;
  UINT valueLength = 0;
  if (GetFileVersionInfoA(exePath, 0, size, block) &&
      VerQueryValueA(block, "\\StringFileInfo\\040904B0\\FileVersion",
                     reinterpret_cast<void**>(&value), &valueLength) &&
      value && valueLength > 0) {
    char line[MAX_PATH + 100];
    std::snprintf(line, sizeof line, "Versiyon bilgisi: %s", value);
    gLogger->log(line, LOG_HERE);
  }
  std::free(block);
}

}  // namespace

void logSystemReport() {
  gLogger->log("Calistirilan dosya adi:", LOG_HERE);

  char exePath[MAX_PATH + 1];
  DWORD length = GetModuleFileNameA(nullptr, exePath, MAX_PATH);
  exePath[length < MAX_PATH ? length : MAX_PATH] = '\0';
  gLogger->log(exePath, LOG_HERE);

  logFileVersion(exePath);

  MEMORYSTATUS memory;
  memory.dwLength = sizeof memory;
  GlobalMemoryStatus(&memory);
  char line[100];
  std::snprintf(line, sizeof line, "Makinanin hafizasi: %luk",
                static_cast<unsigned long>(memory.dwTotalPhys / 1024));
  gLogger->log(line, LOG_HERE);

  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  if (GetDiskFreeSpaceA("C:\\", &sectorsPerCluster, &bytesPerSector, &freeClusters,
                        &totalClusters)) {
    std::snprintf(line, sizeof line, "Diskteki bos yer: %lluk",
                  static_cast<unsigned long long>(
                      freeSpaceKib(sectorsPerCluster, bytesPerSector, freeClusters)));
    gLogger->log(line, LOG_HERE);
  }
}
