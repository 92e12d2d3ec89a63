// Writing an entry document (RTF, code page 1254) while counting the characters a rich edit
// control shows of it, so that the links drawn in it can be found again by character position:
// every byte of text is one character, every \par one.
#pragma once

#include <cstddef>

constexpr int LINK_TARGET_SIZE = 256;

// A link of a composed entry: a range of the displayed text and the headword it opens.
struct EntryLink {
  int start;   // first character in the displayed text
  int length;  // characters
  int direction;                  // the table the target is a headword of
  char target[LINK_TARGET_SIZE];  // the headword, code page 1254
};

// The document as it is written, with the displayed position of its end.
struct Writer {
  char* document;
  std::size_t capacity;
  std::size_t used;
  int position;
  bool full;  // nothing more fitted: what was written stays, the rest is left out
};

Writer startWriting(char* document, std::size_t capacity);

// Bytes written as they are, showing shown characters.
void writeRaw(Writer& w, const char* text, std::size_t length, int shown);
// A control word or group that shows shown characters.
void writeControl(Writer& w, const char* control, int shown = 0);
// Plain text, escaped; a line break as \par, a tab as \tab.
void writeText(Writer& w, const char* text, std::size_t length);
void writeText(Writer& w, const char* text);

// The document's start, with colour 1 as the links' colour, and the headword in bold.
void writeHead(Writer& w, const char* headword);
// Text drawn as a link (underlined, colour 1) to target in direction's table, kept in links
// while there is room (count of capacity) and the document holds it whole.
void writeLink(Writer& w, const char* text, const char* target, int direction, EntryLink* links,
               int& count, int capacity);
// Ends the document (room for it is always kept).
void closeDocument(Writer& w);
