#include "tools.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "Logger.h"
#include "appGlobals.h"
#include "logFormat.h"
#include "textCodePage.h"

bool fileExists(const wchar_t* path) {
  HANDLE file = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool directoryExists(const wchar_t* path) {
  DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring executablePath() {
  static wchar_t path[PATH_BUFFER_SIZE];
  DWORD length = GetModuleFileNameW(nullptr, path, PATH_BUFFER_SIZE);
  if (length >= DWORD(PATH_BUFFER_SIZE)) length = PATH_BUFFER_SIZE - 1;
  return std::wstring(path, length);
}

std::wstring executableFolder() {
  std::wstring path = executablePath();
  size_t lastBackslash = path.rfind(L'\\');
  return lastBackslash == std::wstring::npos ? std::wstring() : path.substr(0, lastBackslash);
}

namespace {

void logFileVersion(const wchar_t* exePath) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(exePath, &ignored);
  if (size == 0) return;
  void* block = std::malloc(size);
  if (!block) return;
  wchar_t* value = nullptr;
  UINT valueLength = 0;
  if (GetFileVersionInfoW(exePath, 0, size, block) &&
      VerQueryValueW(block, L"\\StringFileInfo\\040904B0\\FileVersion",
                     reinterpret_cast<void**>(&value), &valueLength) &&
      value && valueLength > 0) {
    char line[MAX_PATH + 100];
    std::snprintf(line, sizeof line, "Versiyon bilgisi: %s", cp1254FromWide(value).c_str());
    gLogger->log(line, LOG_HERE);
  }
  std::free(block);
}

}  // namespace

void logSystemReport() {
  gLogger->log("Calistirilan dosya adi:", LOG_HERE);

  std::wstring exePath = executablePath();
  gLogger->log(exePath.c_str(), LOG_HERE);

  logFileVersion(exePath.c_str());

  MEMORYSTATUS memory;
  memory.dwLength = sizeof memory;
  GlobalMemoryStatus(&memory);
  char line[100];
  std::snprintf(line, sizeof line, "Makinanin hafizasi: %luk",
                static_cast<unsigned long>(memory.dwTotalPhys / 1024));
  gLogger->log(line, LOG_HERE);

  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  if (GetDiskFreeSpaceW(L"C:\\", &sectorsPerCluster, &bytesPerSector, &freeClusters,
                        &totalClusters)) {
    std::snprintf(line, sizeof line, "Diskteki bos yer: %lluk",
                  static_cast<unsigned long long>(
                      freeSpaceKib(sectorsPerCluster, bytesPerSector, freeClusters)));
    gLogger->log(line, LOG_HERE);
  }
}
