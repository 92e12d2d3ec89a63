/*
 * Appends RTF bytes into a caller's fixed buffer while tracking position, the count of characters
 * a rich edit control will show. writeLink uses that count to record link ranges in displayed
 * characters. Every write passes through writeRaw, which refuses a piece that does not fit and
 * marks the writer full, so all later writes are dropped. closeDocument uses the byte always kept
 * back to end the group.
 */
#include "rtfWriter.h"

#include <cstdio>
#include <cstring>

#include "colourScheme.h"

namespace {

constexpr std::size_t CLOSING_ROOM = 1;

}  // namespace

Writer startWriting(char* document, std::size_t capacity) {
  document[0] = '\0';
  return Writer{document, capacity, 0, 0, false};
}

void writeRaw(Writer& w, const char* text, std::size_t length, int shown) {
  // With capacity 10, a piece fits only while used + length stays at most 8. That leaves byte 8
  // for the closing '}' and byte 9 for its zero.
  if (w.full || w.used + length + CLOSING_ROOM >= w.capacity) {
    w.full = true;
    return;
  }
  std::memcpy(w.document + w.used, text, length);
  w.used += length;
  // The document stays zero-ended after every accepted write.
  w.document[w.used] = '\0';
  w.position += shown;
}

void writeControl(Writer& w, const char* control, int shown) {
  writeRaw(w, control, std::strlen(control), shown);
}

void writeText(Writer& w, const char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    char c = text[i];
    // RTF's special characters are escaped with a backslash; each still shows as one character.
    if (c == '\\' || c == '{' || c == '}') {
      char escaped[2] = {'\\', c};
      writeRaw(w, escaped, 2, 1);
    } else if (c == '\n') {
      writeControl(w, "\\par ", 1);
    } else if (c == '\t') {
      writeControl(w, "\\tab ", 1);
    } else {
      writeRaw(w, &c, 1, 1);
    }
  }
}

void writeText(Writer& w, const char* text) { writeText(w, text, std::strlen(text)); }

void writeHead(Writer& w, const char* headword) {
  // Colour 1 is the light scheme's link colour: a dark display recolours the links it holds.
  const Rgb link = colourScheme(SCHEME_LIGHT).link.rgb;
  char head[100];
  std::snprintf(head, sizeof head,
                "{\\rtf\\ansicpg1254{\\colortbl ;\\red%d\\green%d\\blue%d;}\\fs8\\par\\b\\fs22 ",
                link.red, link.green, link.blue);
  // The head shows one character, for the \par that follows \fs8.
  writeControl(w, head, 1);
  writeText(w, headword);
  writeControl(w, "\\par\\par\\b0\\fs18 ", 2);
}

void writeLink(Writer& w, const char* text, const char* target, int direction, EntryLink* links,
               int& count, int capacity) {
  int start = w.position;
  writeControl(w, "\\cf1\\ul ");
  writeText(w, text);
  writeControl(w, "\\ulnone\\cf0 ");
  // start was taken before the control words, and those show nothing, so length counts only the
  // link's text. The link is kept only when the writer is not full, which means its text was
  // written whole, and only while the links array has room.
  if (w.full || count >= capacity) return;
  EntryLink& link = links[count++];
  link.start = start;
  link.length = w.position - start;
  link.direction = direction;
  std::snprintf(link.target, sizeof link.target, "%s", target);
}

void closeDocument(Writer& w) {
  w.document[w.used] = '}';
  w.document[w.used + 1] = '\0';
}
