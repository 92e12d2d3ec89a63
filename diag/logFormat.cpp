#include "logFormat.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const DAY_NAMES[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const MONTH_NAMES[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Keeps a field inside its range so that a damaged tm can never widen the text.
int clampField(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}

}  // namespace

void formatLogTime(const std::tm& t, char (&out)[LOG_TIME_SIZE]) {
  int year = clampField(t.tm_year + 1900, 0, 9999);
  std::snprintf(out, LOG_TIME_SIZE, "%s %s %02d %02d:%02d:%02d %04d",
                DAY_NAMES[clampField(t.tm_wday, 0, 6)], MONTH_NAMES[clampField(t.tm_mon, 0, 11)],
                clampField(t.tm_mday, 1, 31), clampField(t.tm_hour, 0, 23),
                clampField(t.tm_min, 0, 59), clampField(t.tm_sec, 0, 60), year);
}

const char* logFileName(const char* sourceFile) {
  const char* lastBackslash = std::strrchr(sourceFile, '\\');
  return lastBackslash ? lastBackslash + 1 : sourceFile;
}

std::uint64_t freeSpaceKib(std::uint32_t sectorsPerCluster, std::uint32_t bytesPerSector,
                           std::uint32_t freeClusters) {
  std::uint64_t bytes = std::uint64_t(sectorsPerCluster) * bytesPerSector * freeClusters;
  return bytes / 1024;
}
