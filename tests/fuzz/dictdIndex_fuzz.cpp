// A dictd index (.index) as FreeDict ships it, made by anyone: any bytes. Read by the builder's
// reader, then used for a whole FreeDict build against a fixed data file in the FreeDict form:
// a bad index is refused with a message, a good one builds tables that keep every promise.
#include <zlib.h>

#include <string>
#include <vector>

#include "builtTablesCheck.h"
#include "fuzzSupport.h"
#include "sources/dictdFiles.h"

namespace {

// Entries in the FreeDict form, UTF-8; tests/fuzz/seeds/dictdIndex holds indexes of it.
const char SAMPLE_DATA[] =
    "00-database-info\nA few entries in the FreeDict form.\n"
    "a la carte /\xCB\x8C" "ala k\xCB\x88\xC9\x91\xCB\x90t/\n"
    "1. al\xC3\xA2kart, yemek listesine g\xC3\xB6re.\n"
    "book /b\xCB\x88\xCA\x8Ak/\n1. kitap\n2. cilt, fas\xC4\xB1l, bap\n"
    "computer /k\xC9\x99mpj\xCB\x88u\xCB\x90t\xC9\x99/\n"
    "1. k\xC3\xB6mp\xC3\xBCter, hesap eden kimse\n"
    "router /\xC9\xB9\xCB\x88u\xCB\x90t\xC9\x99/\n1. freze.\n"
    "kitap /kit\xCB\x88\x61p/\nbook\n"
    "bilgisayar\ncomputer\n";

void writeSampleData(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "wb9");
  fuzzCheck(file != nullptr, "the sample data can be written");
  int length = int(sizeof SAMPLE_DATA - 1);
  fuzzCheck(gzwrite(file, SAMPLE_DATA, unsigned(length)) == length && gzclose(file) == Z_OK,
            "the sample data can be written");
}

void checkEntries(const std::vector<DictdEntry>& entries) {
  long line = 0;
  for (const DictdEntry& entry : entries) {
    fuzzCheck(entry.indexLine > line, "entries keep the index's line order");
    line = entry.indexLine;
    fuzzCheck(entry.word.find_first_of("\t\n") == std::string::npos,
              "a word holds no TAB and no line break");
    fuzzCheck(entry.word.compare(0, 10, "00database") != 0, "meta entries are left out");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = scratchFreedictFolder();
  static bool sampleWritten = false;
  if (!sampleWritten) {
    writeSampleData(folder + "/freedict-eng-tur.dict.dz");
    writeSampleData(folder + "/freedict-tur-eng.dict.dz");
    sampleWritten = true;
  }
  std::string index(reinterpret_cast<const char*>(data), size);
  writeScratchFile(folder + "/freedict-eng-tur.index", index);
  writeScratchFile(folder + "/freedict-tur-eng.index", index);

  std::vector<DictdEntry> entries;
  std::string error;
  if (readDictdIndex(folder + "/freedict-eng-tur.index", entries, error)) {
    checkEntries(entries);
  } else {
    fuzzCheck(!error.empty(), "a refused index says why");
  }
  checkFreedictBuild(folder);
  return 0;
}
