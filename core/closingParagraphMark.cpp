#include "closingParagraphMark.h"

#include <cstring>
#include <initializer_list>

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool nameIn(const char* name, size_t length, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (std::strlen(word) == length && std::strncmp(name, word, length) == 0) return true;
  }
  return false;
}

// What a control word puts into the display's text.
enum WordKind { FORMAT, TEXT, BREAK, UNKNOWN };

WordKind kindOf(const char* name, size_t length, bool hasNumber) {
  if (nameIn(name, length, {"par", "line", "sect", "page", "row", "cell"})) return BREAK;
  if (nameIn(name, length, {"tab", "emdash", "endash", "bullet", "lquote", "rquote", "ldblquote",
                            "rdblquote", "emspace", "enspace"}) ||
      (nameIn(name, length, {"u"}) && hasNumber)) {
    return TEXT;
  }
  if (nameIn(name, length, {"rtf", "ansi", "ansicpg", "deff", "fs", "f", "b", "i", "ul", "ulnone",
                            "strike", "cf", "cb", "highlight", "plain", "pard", "ql", "qr", "qc",
                            "qj", "li", "ri", "fi", "sa", "sb", "sl", "slmult", "lang", "uc", "up",
                            "dn", "sub", "super", "nosupersub", "v", "caps", "scaps"})) {
    return FORMAT;
  }
  return UNKNOWN;
}

// Groups whose text never shows: "{\*..." and the document's tables and pictures.
bool opensHiddenGroup(const char* afterBrace) {
  if (std::strncmp(afterBrace, "\\*", 2) == 0) return true;
  for (const char* word : {"\\fonttbl", "\\colortbl", "\\stylesheet", "\\info", "\\pict"}) {
    size_t length = std::strlen(word);
    if (std::strncmp(afterBrace, word, length) == 0 && !isLetter(afterBrace[length])) return true;
  }
  return false;
}

}  // namespace

void dropClosingParagraphMark(char* document) {
  size_t length = std::strlen(document);
  if (length == 0 || document[length - 1] != '}') return;
  // Read token by token. A control word the reader does not know may put text or a break
  // into the display: before the mark it counts as no text, after it as text, so that in
  // doubt the mark stays.
  bool endsInText = false;      // the display's text so far ends in a character that shows
  bool textBeforeMark = false;  // it did so at the last break
  bool lastBreakIsMark = false;
  bool anythingAfterBreak = false;  // text, or a word that may be text, after the last break
  size_t markStart = 0, markEnd = 0;
  int depth = 0, hiddenDepth = 0;  // hiddenDepth: the depth of the hidden group we are in, or 0
  size_t i = 0;
  while (i < length) {
    char c = document[i];
    WordKind kind = FORMAT;
    bool isMark = false;
    size_t start = i;
    if (c == '{') {
      ++depth;
      if (!hiddenDepth && opensHiddenGroup(document + i + 1)) hiddenDepth = depth;
      ++i;
    } else if (c == '}') {
      if (hiddenDepth == depth) hiddenDepth = 0;
      --depth;
      ++i;
    } else if (c == '\r' || c == '\n') {
      ++i;  // line ends of the RTF text itself show nothing
    } else if (c != '\\') {
      kind = TEXT;
      ++i;
    } else if (isLetter(document[i + 1])) {
      ++i;
      while (isLetter(document[i])) ++i;
      const char* name = document + start + 1;
      size_t nameLength = i - start - 1;
      bool hasNumber = document[i] == '-' || isDigit(document[i]);
      if (document[i] == '-') ++i;
      while (isDigit(document[i])) ++i;
      if (document[i] == ' ') ++i;  // the space that ends a control word is part of it
      kind = kindOf(name, nameLength, hasNumber);
      isMark = nameIn(name, nameLength, {"par"}) && !hasNumber;
    } else {
      char symbol = document[i + 1];
      if (symbol == '\'') {
        kind = TEXT;  // a character by its code: \'hh
        i += 2;
        for (int digit = 0; digit < 2 && document[i]; ++digit) ++i;
      } else {
        // \\, \{, \} and the non-breaking space and hyphen show; a backslash before a line end
        // is a paragraph mark of its own; other symbols show nothing.
        if (symbol == '\\' || symbol == '{' || symbol == '}' || symbol == '~' || symbol == '_') {
          kind = TEXT;
        } else if (symbol == '\r' || symbol == '\n') {
          kind = BREAK;
        }
        i += symbol ? 2 : 1;
      }
    }
    if (hiddenDepth) continue;
    switch (kind) {
      case TEXT:
        endsInText = true;
        anythingAfterBreak = true;
        break;
      case UNKNOWN:
        endsInText = false;
        anythingAfterBreak = true;
        break;
      case BREAK:
        lastBreakIsMark = isMark;
        textBeforeMark = endsInText;
        endsInText = false;
        anythingAfterBreak = false;
        markStart = start;
        markEnd = i;
        break;
      case FORMAT:
        break;
    }
  }
  if (lastBreakIsMark && textBeforeMark && !anythingAfterBreak) {
    std::memmove(document + markStart, document + markEnd, length - markEnd + 1);
  }
}
