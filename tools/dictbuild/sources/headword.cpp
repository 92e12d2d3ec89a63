/*
 * Converts a UTF-8 headword into code page 1254 text and sorts out why one cannot be stored. The
 * other three functions each take the status convertHeadword returns: one decides whether the
 * build stops, one gives the report's heading, and one gives the message that names the offending
 * character.
 */
#include "sources/headword.h"

#include <cstdio>

#include "cp1254.h"

HeadwordStatus convertHeadword(const char* utf8, std::size_t length, std::string& out,
                               std::uint32_t& character) {
  out.clear();
  character = 0;
  std::size_t begin = 0;
  std::size_t end = length;
  while (begin < end && utf8[begin] == ' ') ++begin;
  while (end > begin && utf8[end - 1] == ' ') --end;
  // Trimming happens before the loop, so a headword of blanks alone ends with out empty and
  // becomes HEADWORD_EMPTY.
  std::size_t position = begin;
  HeadwordStatus status = HEADWORD_OK;
  while (position < end) {
    std::uint32_t next;
    if (!nextUtf8(utf8, end, position, next)) return HEADWORD_INVALID_UTF8;
    // After the first bad character, out stops growing and character keeps that first one. Later
    // UTF-8 is still decoded, so an encoding error anywhere overrides the earlier status.
    if (status != HEADWORD_OK) continue;  // the rest is still checked for UTF-8
    int byte = unicodeToCp1254(next);
    // The RTF test runs before the code-page test, so a character that fails both is reported as
    // HEADWORD_RTF_CHARACTER.
    if (next < 0x20 || next == 0x7F || next == '\\' || next == '{' || next == '}') {
      status = HEADWORD_RTF_CHARACTER;
    } else if (byte < 0) {
      status = HEADWORD_NOT_CP1254;
    } else {
      out += char(byte);
      continue;
    }
    character = next;
  }
  // Priority runs invalid UTF-8, then the character status, then empty, then too long.
  if (status != HEADWORD_OK) return status;
  if (out.empty()) return HEADWORD_EMPTY;
  // The limit counts code page 1254 bytes, one per character, so a headword of 200 two-byte
  // letters such as ş fits even though it is 400 bytes of UTF-8.
  if (out.size() > HEADWORD_LIMIT) return HEADWORD_TOO_LONG;
  return HEADWORD_OK;
}

// Only these two stop the build; the other failures skip the headword.
bool isFatalHeadwordStatus(HeadwordStatus status) {
  return status == HEADWORD_INVALID_UTF8 || status == HEADWORD_EMPTY;
}

const char* headwordSkipCategory(HeadwordStatus status) {
  switch (status) {
    case HEADWORD_NOT_CP1254: return "headwords skipped: character outside code page 1254";
    case HEADWORD_RTF_CHARACTER: return "headwords skipped: character not allowed in a headword";
    case HEADWORD_TOO_LONG: return "headwords skipped: longer than 200 bytes";
    default: return "headwords skipped";
  }
}

std::string describeHeadwordStatus(HeadwordStatus status, std::uint32_t character) {
  char text[100];
  switch (status) {
    case HEADWORD_OK: return "fine";
    case HEADWORD_INVALID_UTF8: return "invalid UTF-8 in headword";
    case HEADWORD_EMPTY: return "empty headword";
    case HEADWORD_NOT_CP1254:
      // %04X pads to at least four hex digits, so U+0259 prints as shown and a character above
      // U+FFFF prints five or six.
      std::snprintf(text, sizeof text, "character U+%04X outside code page 1254",
                    unsigned(character));
      return text;
    case HEADWORD_RTF_CHARACTER:
      std::snprintf(text, sizeof text, "character U+%04X not allowed in a headword",
                    unsigned(character));
      return text;
    case HEADWORD_TOO_LONG: return "headword longer than 200 bytes";
  }
  return "unknown";
}
