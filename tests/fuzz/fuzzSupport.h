// What the fuzz targets share: the entry point libFuzzer calls (the replay test calls it too),
// taking an input apart, stopping on a broken promise, and scratch files for the readers that
// take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Ends the run with the promise that did not hold, so that the fuzzer keeps the input.
void fuzzCheck(bool holds, const char* promise);

// An input read from the front.
struct FuzzInput {
  const std::uint8_t* data;
  std::size_t size;
};

// The next byte; 0 when none is left.
std::uint8_t takeByte(FuzzInput& input);
// The next count bytes, fewer when fewer are left.
std::string takeBytes(FuzzInput& input, std::size_t count);
// A part whose length stands in front of it in two bytes (little-endian), cut at the end.
std::string takeCountedPart(FuzzInput& input);
// The bytes up to the next separator (which is skipped) or to the end.
std::string takeUntil(FuzzInput& input, char separator);

// A path in this process's scratch folder, made at the first call and removed at exit.
std::string scratchPath(const char* name);
void writeScratchFile(const std::string& path, const std::string& bytes);
