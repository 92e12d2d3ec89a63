// A dictzip data file (.dict.dz: gzip with dictzip's random-access extra field) made by anyone:
// any bytes. Read by the builder's reader; data it accepts is then built as one FreeDict entry
// covering all of it, and the tables must keep every promise.

#include <string>

#include "builtTablesCheck.h"
#include "fuzzSupport.h"
#include "sources/dictdFiles.h"

namespace {

// A dictd number: base64 digits, most significant first.
std::string dictdNumber(std::uint64_t value) {
  static const char DIGITS[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  do {
    text.insert(text.begin(), DIGITS[value % 64]);
    value /= 64;
  } while (value > 0);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = scratchFreedictFolder();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  writeScratchFile(folder + "/freedict-eng-tur.dict.dz", bytes);
  writeScratchFile(folder + "/freedict-tur-eng.dict.dz", bytes);

  std::string text, error;
  if (!readDictzip(folder + "/freedict-eng-tur.dict.dz", text, error)) {
    fuzzCheck(!error.empty() && text.empty(), "refused data says why and gives nothing");
    return 0;
  }
  std::string index = "entry\tA\t" + dictdNumber(text.size()) + "\n";
  writeScratchFile(folder + "/freedict-eng-tur.index", index);
  writeScratchFile(folder + "/freedict-tur-eng.index", index);
  checkFreedictBuild(folder);
  return 0;
}
