// An entry as stored in a dict.db made elsewhere: any headword bytes, any enciphered text
// bytes of any length, stored as text, blob or NULL. The row is written to a scratch
// dictionary and composed by the program's own code; the document must be the one built here
// from the rules: the deciphered text (at most 4999 bytes, left out when the document cannot
// take it as it is) under the headword in bold, a Turkish entry followed by the English entry
// of its translation when it fits, the closing brace always.
//
// Input: a flag byte (bit 0: Turkish entry; bit 1: an English entry for its translation;
// bits 2-3 and 4-5: the headword's and the text's storage), then the headword, the stored text
// and the English entry's stored text, each with its two-byte length in front.
#include <sqlite3.h>

#include <cstring>
#include <string>

#include "collation.h"
#include "dictionary.h"
#include "entryCipher.h"
#include "entryDocument.h"
#include "entryTextCheck.h"
#include "fuzzSupport.h"

namespace {

enum Storage { kAsText, kAsBlob, kAsNull };

struct StoredValue {
  Storage storage;
  std::string bytes;
};

void execute(const char* sql) {
  fuzzCheck(sqlite3_exec(dictionaryDb, sql, nullptr, nullptr, nullptr) == SQLITE_OK,
            "the scratch dictionary takes the statement");
}

// The scratch dictionary, opened once as the program opens dict.db.
void openScratchDictionary() {
  if (dictionaryDb) return;
  std::string path = scratchPath("dict.db");
  sqlite3* db = nullptr;
  fuzzCheck(sqlite3_open(path.c_str(), &db) == SQLITE_OK, "the scratch dictionary opens");
  sqlite3_create_collation(db, "EN_NoCase", SQLITE_UTF8, nullptr, enNoCaseCollation);
  sqlite3_create_collation(db, "TR_NoCase", SQLITE_UTF8, nullptr, trNoCaseCollation);
  // The columns the program reads, without the constraints our own builder adds.
  fuzzCheck(sqlite3_exec(db,
                         "CREATE TABLE en2tr (id INTEGER PRIMARY KEY, name TEXT COLLATE "
                         "EN_NoCase, desc BLOB);"
                         "CREATE TABLE tr2en (id INTEGER PRIMARY KEY, name TEXT COLLATE "
                         "TR_NoCase, desc BLOB);"
                         "CREATE INDEX en2tr_name ON en2tr(name);",
                         nullptr, nullptr, nullptr) == SQLITE_OK,
            "the scratch dictionary takes its tables");
  sqlite3_close(db);
  DbFailure failure;
  fuzzCheck(openDictionaryFile(path.c_str(), path.c_str(), failure), "the program opens it");
  execute("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
}

void bindValue(sqlite3_stmt* statement, int column, const StoredValue& value) {
  if (value.storage == kAsText) {
    sqlite3_bind_text(statement, column, value.bytes.data(), int(value.bytes.size()),
                      SQLITE_STATIC);
  } else if (value.storage == kAsBlob) {
    sqlite3_bind_blob(statement, column, value.bytes.data(), int(value.bytes.size()),
                      SQLITE_STATIC);
  } else {
    sqlite3_bind_null(statement, column);
  }
}

void insertRow(const char* table, const StoredValue& name, const StoredValue& desc) {
  std::string sql = std::string("INSERT INTO ") + table + " (id, name, desc) VALUES (1, ?, ?)";
  sqlite3_stmt* statement = nullptr;
  fuzzCheck(sqlite3_prepare_v2(dictionaryDb, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK,
            "the row's statement prepares");
  bindValue(statement, 1, name);
  bindValue(statement, 2, desc);
  fuzzCheck(sqlite3_step(statement) == SQLITE_DONE, "the row is stored");
  sqlite3_finalize(statement);
}

// The model: a C text is what a zero-terminated buffer shows of the bytes.
std::string asCText(const std::string& bytes) {
  return bytes.substr(0, std::strlen(bytes.c_str()));
}

// The entry text of a stored value: all but its last byte deciphered; a longer text than the
// program holds is the first 4999 bytes of the deciphered whole blocks. A text that the
// document cannot take as it is (a zero or control byte, unbalanced braces) is left out.
std::string entryTextOf(const StoredValue& desc) {
  if (desc.storage == kAsNull || desc.bytes.size() < 2) return "";
  std::size_t length = desc.bytes.size() - 1;
  std::size_t held = ENTRY_TEXT_SIZE - 1;
  std::size_t deciphered = length > held ? (held + 7) / 8 * 8 : length;
  std::string text(deciphered, '\0');
  decipherEntryText(desc.bytes.data(), &text[0], int(deciphered));
  text.resize(length > held ? held : length);
  return entryTextFault(text.data(), int(text.size())) ? "" : text;
}

// Whether the stored value's text goes into the document (an empty one does).
bool entryTextFits(const StoredValue& desc) {
  return desc.storage == kAsNull || desc.bytes.size() < 2 || !entryTextOf(desc).empty();
}

StoredValue takeValue(FuzzInput& input, int storageBits) {
  StoredValue value;
  value.storage = storageBits == 1 ? kAsBlob : storageBits == 2 ? kAsNull : kAsText;
  value.bytes = takeCountedPart(input);
  return value;
}

std::string expectedDocument(const std::string& headword, const std::string& text,
                             bool english, const std::string& englishText) {
  const std::string head = "{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs22 ";
  const std::string body = "\\par\\par\\b0\\fs18 ";
  std::string document = head + headword + body + text + "\\par";
  if (document.size() >= std::size_t(ENTRY_DOCUMENT_SIZE) - 1) {
    // Too long: the headword alone, cut at 200 bytes, never a cut inside the entry text.
    document = head + headword.substr(0, 200) + body + "\\par";
  }
  std::string appended = " \\par " + englishText;
  if (english && document.size() + appended.size() + 1 < std::size_t(ENTRY_DOCUMENT_SIZE)) {
    document += appended;
  }
  return document + "}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  openScratchDictionary();
  FuzzInput input = {data, size};
  std::uint8_t flags = takeByte(input);
  bool turkish = (flags & 1) != 0;
  bool withEnglish = turkish && (flags & 2) != 0;
  StoredValue name = takeValue(input, (flags >> 2) & 3);
  StoredValue desc = takeValue(input, (flags >> 4) & 3);
  StoredValue englishDesc = takeValue(input, 1);

  execute("DELETE FROM en2tr; DELETE FROM tr2en;");
  insertRow(turkish ? "tr2en" : "en2tr", name, desc);
  std::string text = entryTextOf(desc);
  // The English entry whose headword is the translation, as the program looks it up; a
  // Turkish text left out names no translation, and an English text left out adds nothing.
  if (withEnglish) insertRow("en2tr", StoredValue{kAsText, text}, englishDesc);
  bool appendsEnglish = withEnglish && entryTextFits(desc) && entryTextFits(englishDesc);

  currentDirection = turkish ? DIRECTION_TR2EN : DIRECTION_EN2TR;
  static Entry entry;
  DbFailure failure;
  fuzzCheck(composeEntry(1, entry, failure), "a stored row always composes");
  std::string headword =
      name.storage == kAsNull ? "" : asCText(name.bytes).substr(0, HEADWORD_SIZE - 1);
  fuzzCheck(headword == entry.headword, "the headword is the stored one up to its first zero");
  fuzzCheck(std::memchr(entry.document, '\0', sizeof entry.document) != nullptr,
            "the document is ended within its buffer");
  fuzzCheck(expectedDocument(headword, text, appendsEnglish, entryTextOf(englishDesc)) ==
                entry.document,
            "the document is composed by the rules");
  return 0;
}
