/*
 * Implements the shared helpers of the dictbuild tests. Failures are reported through gtest
 * assertions rather than return codes, so a helper marks the current test failed and carries on.
 * runTool runs the command line in-process, with two temporary files standing for standard output
 * and error, and reads both back after the run. Fixtures are written as plain files or gzip files.
 * A dictd fixture pairs a text index of dictd base64 numbers with gzip data. readRows and
 * storedDesc go through the program's own readEntryText and writeEntryText, so tests compare
 * against the bytes the program itself produces.
 */
#include "dictbuildTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "cli.h"
#include "collation.h"
#include "entryDocument.h"

// TMPDIR is used only when set and non-empty. mkdtemp replaces the trailing XXXXXX in place, so it
// needs a writable NUL-terminated buffer rather than the string's own data. If it fails, the test
// is marked failed and path keeps the unreplaced pattern.
TempFolder::TempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/dictbuild_test_XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = mkdtemp(buffer.data());
  EXPECT_NE(nullptr, made) << pattern;
  path = made ? made : pattern;
}

// The error_code overload of remove_all never throws, so a destructor running during a failure
// cannot end the test run. Any error is dropped.
TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// ASSERT_NE inside a void helper returns only from this helper. The test is marked failed, but the
// calling test goes on.
void writeFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, file) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// A file that cannot be opened yields an empty string and no failure, so callers that need the
// file to exist must check that separately.
std::string readFile(const std::string& path) {
  std::string bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return bytes;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}

bool exists(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

// Mode "wb9" writes at the highest zlib compression level. gzwrite must report every byte as
// taken, so a short write fails the test.
void writeGzipFile(const std::string& path, const std::string& bytes) {
  gzFile file = gzopen(path.c_str(), "wb9");
  ASSERT_NE(nullptr, file) << path;
  if (!bytes.empty()) {
    EXPECT_EQ(int(bytes.size()), gzwrite(file, bytes.data(), unsigned(bytes.size())));
  }
  gzclose(file);
}

// The digits go in front one at a time, least significant first, so the result reads most
// significant first: 64 gives "BA". The do-while makes 0 yield "A" rather than an empty string.
std::string dictdNumber(std::uint64_t value) {
  static const char DIGITS[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  do {
    text.insert(text.begin(), DIGITS[value % 64]);
    value /= 64;
  } while (value);
  return text;
}

// Each index line gives the entry's offset as the data length before the entry is appended, and
// its length as the entry text's byte size. The index stays plain text and only the data is
// compressed.
std::vector<long> writeDictdFixture(const std::string& folder, const std::string& name,
                                    const std::vector<DictdFixtureEntry>& entries) {
  std::string data = "\n00-database-info\nA fixture of the dictbuild tests.\n";
  std::string index = "00databaseinfo\tA\t" + dictdNumber(data.size()) + "\n";
  std::vector<long> lines;
  for (const DictdFixtureEntry& entry : entries) {
    lines.push_back(1 + long(std::count(data.begin(), data.end(), '\n')));
    index += entry.indexWord + "\t" + dictdNumber(data.size()) + "\t" +
             dictdNumber(entry.text.size()) + "\n";
    data += entry.text;
  }
  writeFile(folder + "/" + name + ".index", index);
  writeGzipFile(folder + "/" + name + ".dict.dz", data);
  return lines;
}

namespace {

// runDictbuild leaves the stream positioned after what it wrote, so it is rewound before reading.
// The stream is closed here, so each stream can be read only once.
std::string readStream(std::FILE* stream) {
  std::string text;
  std::rewind(stream);
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, got);
  std::fclose(stream);
  return text;
}

}  // namespace

// argv[0] is "dictbuild", as a real command line would have it. The argument pointers stay valid
// because arguments outlives the call.
ToolRun runTool(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv{"dictbuild"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ToolRun run;
  run.exitCode = runDictbuild(int(argv.size()), argv.data(), out, err);
  run.out = readStream(out);
  run.err = readStream(err);
  return run;
}

// sqlite3_open_v2 can hand back a handle even when opening fails, so it is closed on that path
// too. The table name goes into the SQL as given and must come from the test.
std::vector<StoredRow> readRows(const std::string& dbPath, const std::string& table) {
  std::vector<StoredRow> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << dbPath << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  std::string sql = "SELECT id, name, desc FROM " + table + " ORDER BY id";
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr))
      << sqlite3_errmsg(db);
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    StoredRow row;
    row.id = sqlite3_column_int64(statement, 0);
    row.name.assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                    std::size_t(sqlite3_column_bytes(statement, 1)));
    const void* desc = sqlite3_column_blob(statement, 2);
    int bytes = sqlite3_column_bytes(statement, 2);
    row.desc.assign(static_cast<const char*>(desc), std::size_t(bytes));
    // A single static buffer is reused by every row and every call. row.text is assigned from it
    // as a C string, so the text ends at its first NUL.
    static char text[ENTRY_TEXT_SIZE];
    readEntryText(desc, bytes, text);
    row.text = text;
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// The collation names are registered so that statements needing the program's collations can run
// on this connection. The result of each registration is not checked.
sqlite3* openWithCollations(const std::string& dbPath) {
  sqlite3* db = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr));
  sqlite3_create_collation(db, "EN_NoCase", SQLITE_UTF8, nullptr, enNoCaseCollation);
  sqlite3_create_collation(db, "TR_NoCase", SQLITE_UTF8, nullptr, trNoCaseCollation);
  return db;
}

void execute(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error))
      << sql << ": " << (error ? error : "");
  sqlite3_free(error);
}

// The buffer is one byte longer than the text, and writeEntryText fills it in place.
std::string storedDesc(const std::string& text) {
  std::string desc(text.size() + 1, '\0');
  writeEntryText(text.data(), int(text.size()),
                 reinterpret_cast<unsigned char*>(&desc[0]));
  return desc;
}

// The empty msgid heads the catalogue and declares UTF-8. Every message then becomes one
// msgid/msgstr pair, with its text inserted as it is, without escaping.
std::string poCatalogue(const std::vector<std::pair<std::string, std::string>>& messages) {
  std::string text = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
  for (const auto& message : messages) {
    text += "msgid \"" + message.first + "\"\nmsgstr \"" + message.second + "\"\n\n";
  }
  return text;
}
