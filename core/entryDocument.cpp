#include "entryDocument.h"

#include <sqlite3.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "entryCipher.h"
#include "entryTextCheck.h"

int readEntryText(const void* desc, int bytes, char (&text)[ENTRY_TEXT_SIZE]) {
  int length = bytes - 1;  // the last stored byte is never read
  if (length > ENTRY_TEXT_SIZE - 1) length = ENTRY_TEXT_SIZE - 1;
  if (!desc || length <= 0) {
    text[0] = '\0';
    return 0;
  }
  if (length == bytes - 1) {
    decipherEntryText(desc, text, length);
  } else {
    // Cut: whole blocks as stored, then the start of the next whole block.
    int blocks = length / 8 * 8;
    decipherEntryText(desc, text, blocks);
    char block[8];
    decipherEntryText(static_cast<const char*>(desc) + blocks, block, 8);
    std::memcpy(text + blocks, block, length - blocks);
  }
  text[length] = '\0';
  return length;
}

void writeEntryText(const char* text, int length, unsigned char* out) {
  encipherEntryText(text, out, length);
  out[length] = 0;
}

namespace {

// Room kept at the end of a document for its closing brace.
constexpr std::size_t CLOSING_ROOM = 1;

}  // namespace

void composeEntryHead(const char* headword, const char* entryText, char* document,
                      std::size_t capacity) {
  // The document names its code page: the display reads the bytes as Turkish whatever the
  // system's default code page is.
  int written = std::snprintf(document, capacity - CLOSING_ROOM,
                              "{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs22 %s\\par\\par\\b0\\fs18 %s\\par",
                              headword, entryText);
  if (written < 0 || std::size_t(written) >= capacity - CLOSING_ROOM) {
    // Too long for the document: the headword alone, never a cut inside the entry text.
    std::snprintf(document, capacity - CLOSING_ROOM,
                  "{\\rtf\\ansicpg1254\\fs8\\par\\b\\fs22 %.200s\\par\\par\\b0\\fs18 \\par",
                  headword);
  }
}

void appendTranslationEntry(const char* englishText, char* document, std::size_t capacity) {
  static const char SEPARATOR[] = " \\par ";
  std::size_t used = std::strlen(document);
  std::size_t needed = std::strlen(SEPARATOR) + std::strlen(englishText);
  if (used + needed + CLOSING_ROOM >= capacity) return;
  std::memcpy(document + used, SEPARATOR, std::strlen(SEPARATOR));
  std::memcpy(document + used + std::strlen(SEPARATOR), englishText, std::strlen(englishText) + 1);
}

void closeEntryDocument(char* document, std::size_t capacity) {
  std::size_t used = std::strlen(document);
  if (used + 1 < capacity) {
    document[used] = '}';
    document[used + 1] = '\0';
  }
}

namespace {


// Adds one finding to a list of them, separated by commas; a full list stays as it is.
void addFinding(char (&findings)[ENTRY_FINDINGS_SIZE], const char* format, ...)
    __attribute__((format(printf, 2, 3)));

void addFinding(char (&findings)[ENTRY_FINDINGS_SIZE], const char* format, ...) {
  std::size_t used = std::strlen(findings);
  if (used) used += std::snprintf(findings + used, sizeof findings - used, ", ");
  if (used >= sizeof findings) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(findings + used, sizeof findings - used, format, args);
  va_end(args);
}


// The English entry whose headword equals the translation text; silent when there is none.
// The text is bound, not quoted into the statement: translations may hold apostrophes.
bool appendEnglishEntry(const char* translation, Entry& entry, DbFailure& failure) {
  static const char STATEMENT[] = "SELECT desc FROM en2tr WHERE name=?";
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare(dictionaryDb, STATEMENT, -1, &statement, nullptr) != SQLITE_OK) {
    formatFailure(failure, "Database hatası! : SQL statement hazirlanamadi %s\n", STATEMENT);
    return false;
  }
  sqlite3_bind_text(statement, 1, translation, int(std::strlen(translation)), SQLITE_STATIC);
  int stepped = sqlite3_step(statement);
  if (stepped == SQLITE_ROW) {
    static char englishText[ENTRY_TEXT_SIZE];
    std::memset(englishText, 0, sizeof englishText);
    char findings[ENTRY_FINDINGS_SIZE] = "";
    bool fits = readStoredEntryText(statement, 0, englishText, findings);
    if (findings[0]) {
      std::snprintf(entry.translationFault, sizeof entry.translationFault,
                    "Bozuk madde en2tr \"%.100s\": %s", translation, findings);
    }
    if (fits) appendTranslationEntry(englishText, entry.document, sizeof entry.document);
  }
  // A failed step is silent (finalize then repeats its error); any other finalize error is not.
  bool stepFailed = stepped != SQLITE_ROW && stepped != SQLITE_DONE;
  if (sqlite3_finalize(statement) != SQLITE_OK && !stepFailed) {
    formatFailure(failure, "Database hatası! : SQL statement finalize edilemedi %s\n", STATEMENT);
    return false;
  }
  return true;
}

}  // namespace

bool readStoredEntryText(sqlite3_stmt* statement, int column, char (&text)[ENTRY_TEXT_SIZE],
                         char (&findings)[ENTRY_FINDINGS_SIZE]) {
  // The type first: reading the value may convert it.
  int type = sqlite3_column_type(statement, column);
  const void* desc = sqlite3_column_blob(statement, column);
  int bytes = sqlite3_column_bytes(statement, column);
  int length = readEntryText(desc, bytes, text);
  if (type == SQLITE_NULL) {
    addFinding(findings, "metni NULL");
  } else if (bytes < 1) {
    addFinding(findings, "metni bos");
  } else if (bytes - 1 > length) {
    addFinding(findings, "metni %d bayt, %d bayta kesildi", bytes - 1, length);
  }
  if (const char* fault = entryTextFault(text, length)) {
    addFinding(findings, "metni RTF degil (%s)", fault);
    text[0] = '\0';
    return false;
  }
  return true;
}

bool composeEntry(int id, Entry& entry, DbFailure& failure) {
  char statementText[200];
  std::snprintf(statementText, sizeof statementText, "SELECT name,desc FROM %s WHERE id=%d",
                currentTable(), id);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare(dictionaryDb, statementText, -1, &statement, nullptr) != SQLITE_OK) {
    formatFailure(failure, "Database hatası! : SQL statement hazirlanamadi %s\n", statementText);
    return false;
  }
  if (sqlite3_step(statement) != SQLITE_ROW) {
    sqlite3_finalize(statement);
    formatFailure(failure, "Database hatası! : SQL statement step edilemedi %s\n", statementText);
    return false;
  }
  entry.fault[0] = '\0';
  entry.translationFault[0] = '\0';
  char findings[ENTRY_FINDINGS_SIZE] = "";
  int nameType = sqlite3_column_type(statement, 0);  // before the value is read as text
  if (nameType == SQLITE_NULL) {
    addFinding(findings, "adi NULL");
  } else if (nameType != SQLITE_TEXT) {
    addFinding(findings, "adi metin degil");
  }
  const unsigned char* name = sqlite3_column_text(statement, 0);
  std::snprintf(entry.headword, sizeof entry.headword, "%s",
                name ? reinterpret_cast<const char*>(name) : "");
  static char entryText[ENTRY_TEXT_SIZE];
  std::memset(entryText, 0, sizeof entryText);
  bool fits = readStoredEntryText(statement, 1, entryText, findings);
  if (findings[0]) {
    std::snprintf(entry.fault, sizeof entry.fault, "Bozuk madde %s id=%d: %s", currentTable(), id,
                  findings);
  }
  composeEntryHead(entry.headword, entryText, entry.document, sizeof entry.document);
  if (sqlite3_finalize(statement) != SQLITE_OK) {
    formatFailure(failure, "Database hatası! : SQL statement finalize edilemedi %s\n",
                  statementText);
    return false;
  }
  // A Turkish text that is not shown names no translation to look up.
  if (currentDirection != DIRECTION_EN2TR && fits &&
      !appendEnglishEntry(entryText, entry, failure)) {
    return false;
  }
  closeEntryDocument(entry.document, sizeof entry.document);
  return true;
}
