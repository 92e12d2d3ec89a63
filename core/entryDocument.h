// An entry as the user reads it: the row's headword and deciphered text composed into a
// small RTF document; a Turkish entry also carries the English entry of its translation.
#pragma once

#include <cstddef>

#include "dictionary.h"

constexpr int ENTRY_TEXT_SIZE = 5000;       // entry text: at most 4999 bytes
constexpr int ENTRY_DOCUMENT_SIZE = 10000;  // composed document: at most 9999 bytes
constexpr int HEADWORD_SIZE = 5000;
constexpr int ENTRY_FAULT_SIZE = 400;

struct Entry {
  char headword[HEADWORD_SIZE];          // as stored
  char document[ENTRY_DOCUMENT_SIZE];    // RTF, zero-terminated
  // What is wrong with the stored row, and with the English entry appended to a Turkish one,
  // as log texts ("Bozuk madde ..."); empty when nothing is. The entry is shown all the same,
  // without a text that cannot stand in the document.
  char fault[ENTRY_FAULT_SIZE];
  char translationFault[ENTRY_FAULT_SIZE];
};

// A stored desc value (enciphered text and one ignored byte) as a zero-terminated entry text;
// gives the number of bytes deciphered. A value longer than the data model allows is cut to
// ENTRY_TEXT_SIZE - 1 bytes.
int readEntryText(const void* desc, int bytes, char (&text)[ENTRY_TEXT_SIZE]);

// What is wrong with a stored text, as a list of findings ("metni NULL", "metni RTF degil
// (kontrol bayti)", ...).
constexpr int ENTRY_FINDINGS_SIZE = 200;

// The entry text of a stored desc value in column of statement. A value that is missing, cut
// or no RTF fragment is described in findings; false (and an empty text) when the text cannot
// go into the document.
bool readStoredEntryText(sqlite3_stmt* statement, int column, char (&text)[ENTRY_TEXT_SIZE],
                         char (&findings)[ENTRY_FINDINGS_SIZE]);

// The enciphered desc value of an entry text: the ciphertext and one trailing zero byte.
// out must hold length + 1 bytes.
void writeEntryText(const char* text, int length, unsigned char* out);

// The document head: the headword in bold and the entry text below, in code page 1254.
void composeEntryHead(const char* headword, const char* entryText, char* document,
                      std::size_t capacity);
// Appends the English entry of a translation after " \par ", when it fits with the closing
// brace; a document never ends inside the appended text.
void appendTranslationEntry(const char* englishText, char* document, std::size_t capacity);
// Appends the closing brace (room for it is always kept).
void closeEntryDocument(char* document, std::size_t capacity);

// Reads row id of the current table and composes its document; for a Turkish entry the
// English entry whose headword equals the entry text under EN_NoCase is appended. A row that
// is there but broken (a name that is not text, a text missing, cut or not an RTF fragment) is
// composed as far as it can be and described in the entry's fault texts; only a failing
// statement gives false.
bool composeEntry(int id, Entry& entry, DbFailure& failure);
