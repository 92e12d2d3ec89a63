// The pieces of a log line and of the system report that need no platform: time stamp,
// file name of the location, free-space arithmetic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

// "Www Mmm DD hh:mm:ss YYYY": 24 characters and the terminator.
constexpr std::size_t LOG_TIME_SIZE = 25;

// Writes the time stamp of a log line for the broken-down local time t (the C runtime's
// ctime text without its line break: English names, two-digit day with a leading zero).
void formatLogTime(const std::tm& t, char (&out)[LOG_TIME_SIZE]);

// The part of sourceFile after its last backslash, or all of it when it has none.
const char* logFileName(const char* sourceFile);

// Free space in KiB from the cluster figures of a disk, in 64 bits: a disk with more
// than 4 GiB free is reported right.
std::uint64_t freeSpaceKib(std::uint32_t sectorsPerCluster, std::uint32_t bytesPerSector,
                           std::uint32_t freeClusters);
