/*
 * Helpers shared by the fuzz targets: a check that prints the broken promise and aborts, readers
 * that consume a FuzzInput from the front and never run past its end, and one scratch folder per
 * process.
 */
#include "fuzzSupport.h"

#include <ftw.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

void fuzzCheck(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", promise);
  std::abort();
}

std::uint8_t takeByte(FuzzInput& input) {
  // An exhausted input yields 0 rather than failing, so a target can read its flags from any
  // input, even an empty one.
  if (input.size == 0) return 0;
  std::uint8_t byte = input.data[0];
  ++input.data;
  --input.size;
  return byte;
}

std::string takeBytes(FuzzInput& input, std::size_t count) {
  if (count > input.size) count = input.size;
  std::string bytes(reinterpret_cast<const char*>(input.data), count);
  input.data += count;
  input.size -= count;
  return bytes;
}

std::string takeCountedPart(FuzzInput& input) {
  std::size_t count = takeByte(input);
  // Low byte first: bytes 0x05 0x01 give 5 | 1<<8 = 261; takeBytes then clips that to what
  // remains.
  count |= std::size_t(takeByte(input)) << 8;
  return takeBytes(input, count);
}

std::string takeUntil(FuzzInput& input, char separator) {
  const void* found = input.size > 0 ? std::memchr(input.data, separator, input.size) : nullptr;
  std::size_t count =
      found ? std::size_t(static_cast<const std::uint8_t*>(found) - input.data) : input.size;
  std::string part = takeBytes(input, count);
  if (found) takeByte(input);
  return part;
}

namespace {

std::string scratchFolder;

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  return std::remove(path);
}

// FTW_DEPTH visits a folder's contents before the folder, so each folder is empty when removed;
// FTW_PHYS keeps links from being followed.
void removeScratchFolder() { nftw(scratchFolder.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS); }

}  // namespace

std::string scratchPath(const char* name) {
  if (scratchFolder.empty()) {
    const char* temporary = std::getenv("TMPDIR");
    // A set but empty TMPDIR falls back to /tmp; mkdtemp rewrites the XXXXXX in place, so the
    // string's own buffer is passed.
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") +
                          "/lugatix-fuzz-XXXXXX";
    fuzzCheck(mkdtemp(&pattern[0]) != nullptr, "a scratch folder can be made");
    scratchFolder = pattern;
    std::atexit(removeScratchFolder);
  }
  return scratchFolder + "/" + name;
}

void writeScratchFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  fuzzCheck(file != nullptr, "a scratch file can be written");
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  fuzzCheck(std::fclose(file) == 0 && written, "a scratch file can be written");
}
