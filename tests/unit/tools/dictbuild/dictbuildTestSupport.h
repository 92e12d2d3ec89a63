// Helpers of the dictbuild tests: a temporary folder per test, fixture files (TSV, dictd
// index and dictzip data), running the command line, reading a built dict.db back.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempFolder {
  std::string path;
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string file(const std::string& name) const { return path + "/" + name; }
};

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
bool exists(const std::string& path);

// gzip-compressed file, as dictzip data is.
void writeGzipFile(const std::string& path, const std::string& bytes);

// dictd base64 number ("ig" for 2208).
std::string dictdNumber(std::uint64_t value);

struct DictdFixtureEntry {
  std::string indexWord;
  std::string text;  // UTF-8, "headword /pron/\n1. sense\n"
};

// folder/name.index and folder/name.dict.dz with a 00databaseinfo entry first. Returns the
// 1-based data line where each entry starts.
std::vector<long> writeDictdFixture(const std::string& folder, const std::string& name,
                                    const std::vector<DictdFixtureEntry>& entries);

// A gettext text catalogue (UTF-8) of message ids and their translations.
std::string poCatalogue(const std::vector<std::pair<std::string, std::string>>& messages);

struct ToolRun {
  int exitCode;
  std::string out;
  std::string err;
};
ToolRun runTool(const std::vector<std::string>& arguments);

struct StoredRow {
  long long id;
  std::string name;  // code page 1254
  std::string text;  // deciphered entry text
  std::string desc;  // the stored bytes
};

// Every row of a table in id order; the entry text is deciphered with the program's own
// reader.
std::vector<StoredRow> readRows(const std::string& dbPath, const std::string& table);

// A read-write connection with the program's collations registered (for damaging a file).
sqlite3* openWithCollations(const std::string& dbPath);
void execute(sqlite3* db, const std::string& sql);

// The stored desc of an entry text, as the program writes it.
std::string storedDesc(const std::string& text);
