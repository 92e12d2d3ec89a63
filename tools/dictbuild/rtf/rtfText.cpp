#include "rtf/rtfText.h"

#include <cstdint>
#include <cstdio>

#include "cp1254.h"
#include "rtf/rtfControl.h"

namespace {

void appendUnicodeEscape(std::uint32_t unit, std::string& rtf) {
  char escape[16];
  // U+D83D is 55357 and is written as 55357 - 65536 = -10179.
  long value = unit >= 0x8000 ? long(unit) - 0x10000 : long(unit);  // RTF numbers are signed 16-bit
  std::snprintf(escape, sizeof escape, "\\u%ld?", value);
  rtf += escape;
}

void appendCharacter(std::uint32_t character, std::string& rtf) {
  switch (character) {
    // These are handled before the code page lookup, so \, { and } never reach the fragment as
    // bare bytes.
    case '\n': rtf += "\\par "; return;
    case '\t': rtf += "\\tab "; return;
    case '\\': rtf += "\\\\"; return;
    case '{': rtf += "\\{"; return;
    case '}': rtf += "\\}"; return;
    default: break;
  }
  int byte = unicodeToCp1254(character);
  if (byte >= 0) {
    rtf += char(byte);
  } else if (character > 0xFFFF) {
    // For U+1F600, offset 0xF600 gives the units 0xD83D and 0xDE00.
    std::uint32_t offset = character - 0x10000;
    appendUnicodeEscape(0xD800 + (offset >> 10), rtf);
    appendUnicodeEscape(0xDC00 + (offset & 0x3FF), rtf);
  } else {
    appendUnicodeEscape(character, rtf);
  }
}

bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Collects characters, pairing \u surrogates; whatever cannot pair becomes U+FFFD.
struct PlainWriter {
  std::string& plain;
  bool complete = true;
  // A high surrogate waiting for its low half, or zero when there is none; no surrogate is zero.
  std::uint32_t pendingHigh = 0;

  // add calls this first, so a high half followed by anything other than a low half becomes
  // U+FFFD.
  void flush() {
    if (pendingHigh) {
      appendUtf8(0xFFFD, plain);
      complete = false;
      pendingHigh = 0;
    }
  }
  void add(std::uint32_t character) {
    flush();
    appendUtf8(character, plain);
  }
  void addUnit(std::uint32_t unit) {
    if (isLowSurrogate(unit) && pendingHigh) {
      appendUtf8(0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00), plain);
      pendingHigh = 0;
      return;
    }
    flush();
    if (isHighSurrogate(unit)) {
      pendingHigh = unit;
    } else if (isLowSurrogate(unit)) {
      add(0xFFFD);
      complete = false;
    } else {
      add(unit);
    }
  }
};

void addControl(const RtfControl& control, PlainWriter& writer) {
  if (control.hexByte >= 0) {
    std::uint32_t character = cp1254ToUnicode(static_cast<unsigned char>(control.hexByte));
    if (character == NO_CHARACTER) {
      writer.complete = false;
      character = 0xFFFD;
    }
    writer.add(character);
  } else if (control.symbol == '~') {
    writer.add(0x00A0);
  } else if (control.symbol == '-') {
    writer.add(0x00AD);
  } else if (control.symbol == '_') {
    writer.add(0x2011);
  } else if (control.symbol) {
    writer.add(static_cast<unsigned char>(control.symbol));  // \\ \{ \}
  } else if (isRtfWord(control, "u")) {
    // Negative numbers are turned back into units: -10179 + 65536 = 55357.
    writer.addUnit(std::uint32_t(control.number < 0 ? control.number + 0x10000 : control.number));
  } else if (isRtfWord(control, "par") && !control.hasNumber) {
    writer.add('\n');
  } else if (isRtfWord(control, "tab") && !control.hasNumber) {
    writer.add('\t');
  } else {
    writer.complete = false;  // formatting has no plain form
  }
}

}  // namespace

bool plainToRtf(const char* plain, std::size_t length, std::string& rtf, TextFault& fault) {
  std::size_t position = 0;
  while (position < length) {
    std::size_t start = position;
    std::uint32_t character;
    if (!nextUtf8(plain, length, position, character)) {
      fault.what = "invalid UTF-8";
      fault.offset = start;
      return false;
    }
    if ((character < 0x20 && character != '\n' && character != '\t') || character == 0x7F) {
      fault.what = "control character";
      fault.offset = start;
      return false;
    }
    appendCharacter(character, rtf);
  }
  return true;
}

bool rtfToPlain(const char* rtf, std::size_t length, std::string& plain) {
  PlainWriter writer{plain};
  std::size_t position = 0;
  while (position < length) {
    unsigned char byte = static_cast<unsigned char>(rtf[position]);
    if (byte == '\\') {
      RtfControl control;
      const char* fault = nullptr;
      if (!parseRtfControl(rtf, length, position, control, fault)) {
        writer.complete = false;
        // Only the backslash is skipped, so the bytes after it are read again as text.
        ++position;
        continue;
      }
      addControl(control, writer);
      position += control.length;
      continue;
    }
    ++position;
    if (byte == '\r' || byte == '\n') continue;  // RTF readers ignore raw line ends
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
      writer.complete = false;  // a plain text holds no control characters
      continue;
    }
    // Escaped braces arrive as symbols through addControl; bare ones only open and close groups,
    // so they are dropped.
    if (byte == '{' || byte == '}') {
      writer.complete = false;
      continue;
    }
    std::uint32_t character = cp1254ToUnicode(byte);
    if (character == NO_CHARACTER) {
      writer.complete = false;
      character = 0xFFFD;
    }
    writer.add(character);
  }
  // A high half left at the end still becomes U+FFFD.
  writer.flush();
  return writer.complete;
}
