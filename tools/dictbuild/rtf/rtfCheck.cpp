/*
 * Walks an entry text byte by byte and stops at the first thing the program would not show as
 * stored, returning a reason and pointing offset at that byte. Plain bytes are checked directly
 * while the brace depth is tracked. At each backslash, parseRtfControl validates the whole escape,
 * and its inner bytes are then checked and skipped as one step.
 */
#include "rtf/rtfCheck.h"

#include "cp1254.h"
#include "rtf/entrySplit.h"
#include "rtf/rtfControl.h"

const char* findEntryTextFault(const char* text, std::size_t length, std::size_t& offset) {
  offset = 0;
  // A text that is too long reports offset 4999, the first byte past the limit.
  if (length > ENTRY_TEXT_LIMIT) {
    offset = ENTRY_TEXT_LIMIT;
    return "longer than 4999 bytes";
  }
  long depth = 0;
  std::size_t position = 0;
  while (position < length) {
    unsigned char byte = static_cast<unsigned char>(text[position]);
    offset = position;
    if (byte == 0) return "zero byte";
    // RTF readers skip raw line ends; any other control byte is garbage on screen.
    if (byte < 0x20 && byte != '\r' && byte != '\n' && byte != '\t') return "control byte";
    if (cp1254ToUnicode(byte) == NO_CHARACTER) return "byte undefined in code page 1254";
    if (byte == '{') ++depth;
    // Escaped braces never get here because escapes are skipped whole, so only group braces are
    // counted.
    if (byte == '}' && --depth < 0) return "closing brace without an opening one";
    if (byte != '\\') {
      ++position;
      continue;
    }
    RtfControl control;
    const char* fault = nullptr;
    if (!parseRtfControl(text, length, position, control, fault)) return fault;
    // The fallback of \u is a byte like any other.
    for (std::size_t i = position + 1; i < position + control.length; ++i) {
      unsigned char inner = static_cast<unsigned char>(text[i]);
      offset = i;
      if (inner == 0) return "zero byte";
      if (inner < 0x20) return "control byte";
      if (cp1254ToUnicode(inner) == NO_CHARACTER) return "byte undefined in code page 1254";
    }
    position += control.length;
  }
  if (depth != 0) {
    offset = length;
    return "unbalanced braces";
  }
  return nullptr;
}
