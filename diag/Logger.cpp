#include "Logger.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "appGlobals.h"
#include "errors.h"
#include "logFormat.h"
#include "textCodePage.h"
#include "tools.h"

Logger* gLogger = nullptr;

Logger::Logger() : stream(nullptr), path(nullptr) {
  std::wstring logPath = executableFolder() + L"\\lugatix.log";
  path = _wcsdup(logPath.c_str());

  if (fileExists(path) && !DeleteFileW(path)) fatalError("Eski log dosyasi silinemedi");
  stream = _wfopen(path, L"a+");
  if (!stream) fatalError("Log dosyasi acilamadi");
  InitializeCriticalSection(&lock);
}

Logger::~Logger() {
  std::free(path);
  if (stream) std::fclose(stream);
  DeleteCriticalSection(&lock);
}

void Logger::log(const char* text, const char* sourceFile, int line) {
  // A failed step is logged first and its error code right after (logLastError): the line in
  // between must leave the caller's last error as it found it.
  DWORD callersError = GetLastError();
  EnterCriticalSection(&lock);
  std::time_t now = std::time(nullptr);
  char timeText[LOG_TIME_SIZE];
  const std::tm* local = std::localtime(&now);
  if (local) {
    formatLogTime(*local, timeText);
  } else {
    std::snprintf(timeText, sizeof timeText, "%s", "??? ??? ?? ??:??:?? ????");
  }
  std::fprintf(stream, "%s> %s (%s:%d)\n", timeText, text, logFileName(sourceFile), line);
  std::fflush(stream);
  LeaveCriticalSection(&lock);
  SetLastError(callersError);
}

void Logger::log(const wchar_t* text, const char* sourceFile, int line) {
  DWORD callersError = GetLastError();
  std::string converted = cp1254FromWide(text);
  SetLastError(callersError);
  log(converted.c_str(), sourceFile, line);
}

namespace {

void logErrorCode(DWORD code, HMODULE messageTable) {
  char reason[PATH_BUFFER_SIZE];
  systemErrorText(code, messageTable, reason, sizeof reason);
  char line[PATH_BUFFER_SIZE];
  std::snprintf(line, sizeof line, "hatakodu: %ld (%s)", static_cast<long>(code), reason);
  gLogger->log(line, LOG_HERE);
}

}  // namespace

void logLastError() {
  logErrorCode(GetLastError(), nullptr);
}

void logLastInternetError() {
  DWORD code = GetLastError();  // first, before loading the library can change it
  HMODULE wininet = LoadLibraryExW(L"wininet.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  logErrorCode(code, wininet);
  if (wininet) FreeLibrary(wininet);
}
