/*
 * Tests the log line helpers. formatLogTime writes a std::tm as fixed-width ctime-style text into
 * a LOG_TIME_SIZE buffer. logFileName keeps what follows the last backslash. freeSpaceKib turns
 * sectors per cluster, bytes per sector and free clusters into KiB without overflowing 32 bits.
 */
#include "logFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fills a std::tm as the standard stores it, years counted from 1900 and months from zero; the
// weekday is taken as given, not computed, so each case must pass the matching one.
std::tm makeTime(int year, int month, int day, int hour, int minute, int second, int weekday) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_wday = weekday;
  return t;
}

}  // namespace

TEST(LogTime, HasTheCtimeFormWithTwoDigitFieldsAndEnglishNames) {
  struct Case {
    std::tm time;
    const char* expected;
  };
  const Case cases[] = {
      {makeTime(2026, 12, 5, 22, 54, 29, 6), "Sat Dec 05 22:54:29 2026"},
      {makeTime(2006, 1, 1, 0, 0, 0, 0), "Sun Jan 01 00:00:00 2006"},
      {makeTime(1999, 7, 31, 9, 5, 7, 6), "Sat Jul 31 09:05:07 1999"},
      {makeTime(2030, 2, 28, 23, 59, 59, 4), "Thu Feb 28 23:59:59 2030"},
  };
  for (const Case& c : cases) {
    char text[LOG_TIME_SIZE];
    formatLogTime(c.time, text);
    EXPECT_STREQ(c.expected, text);
    // 24 characters: day and month names of three letters, a two-digit day, hh:mm:ss and a
    // four-digit year, with four blanks between them.
    EXPECT_EQ(24u, std::string(text).size());
  }
}

TEST(LogTime, DamagedFieldsNeverWidenTheText) {
  // Every field is out of its range, a six-digit year and weekday 9 among them, and the text must
  // still be 24 characters long, within LOG_TIME_SIZE.
  std::tm t = makeTime(123456, 40, 99, 77, -3, 61, 9);
  char text[LOG_TIME_SIZE];
  formatLogTime(t, text);
  EXPECT_EQ(24u, std::string(text).size());
}

TEST(LogFileName, IsCutAtTheLastBackslashOnly) {
  EXPECT_STREQ("Banner.cpp", logFileName("C:\\src\\banner\\Banner.cpp"));
  EXPECT_STREQ("tools", logFileName("tools"));
  EXPECT_STREQ("a/b/Logger.cpp", logFileName("a/b/Logger.cpp"));
  // A path ending in a backslash gives an empty name, and forward slashes are no separator.
  EXPECT_STREQ("", logFileName("C:\\src\\"));
}

TEST(FreeSpaceKib, IsComputedIn64Bits) {
  EXPECT_EQ(0u, freeSpaceKib(8, 512, 0));
  EXPECT_EQ(3u, freeSpaceKib(1, 512, 7));  // 3584 bytes: rounded down
  // 8 sectors of 512 bytes in 2,000,000 clusters: 8,192,000,000 bytes, beyond 32 bits.
  EXPECT_EQ(8000000u, freeSpaceKib(8, 512, 2000000));
  // Every figure at its largest realistic value: 16 TiB of 64 KiB clusters.
  EXPECT_EQ(std::uint64_t(0xFFFFFFFFu) * 64, freeSpaceKib(128, 512, 0xFFFFFFFFu));
}
