// An entry as the user reads it: the row's headword and deciphered text composed into a
// small RTF document; a Turkish entry also carries the English entry of its translation.
#pragma once

#include <cstddef>

#include "dictionary.h"

constexpr int ENTRY_TEXT_SIZE = 5000;       // entry text: at most 4999 bytes
constexpr int ENTRY_DOCUMENT_SIZE = 10000;  // composed document: at most 9999 bytes
constexpr int HEADWORD_SIZE = 5000;

struct Entry {
  char headword[HEADWORD_SIZE];          // as stored
  char document[ENTRY_DOCUMENT_SIZE];    // RTF, zero-terminated
};

// A stored desc value (enciphered text and one ignored byte) as a zero-terminated entry text.
// A value longer than the data model allows is cut to ENTRY_TEXT_SIZE - 1 bytes.
void readEntryText(const void* desc, int bytes, char (&text)[ENTRY_TEXT_SIZE]);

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
// English entry whose headword equals the entry text under EN_NoCase is appended.
bool composeEntry(int id, Entry& entry, DbFailure& failure);
