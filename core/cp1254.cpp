#include "cp1254.h"

namespace {

// 0x80..0x9F; zero marks the undefined bytes.
const std::uint16_t HIGH_CONTROLS[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,
};

// The six Latin-1 places that hold Turkish letters instead.
struct TurkishPlace {
  unsigned char byte;
  std::uint16_t character;
};
const TurkishPlace TURKISH_PLACES[6] = {
    {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131}, {0xFE, 0x015F},
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::uint32_t cp1254ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xA0) return HIGH_CONTROLS[byte - 0x80] ? HIGH_CONTROLS[byte - 0x80] : NO_CHARACTER;
  for (const TurkishPlace& place : TURKISH_PLACES) {
    if (place.byte == byte) return place.character;
  }
  return byte;
}

int unicodeToCp1254(std::uint32_t character) {
  if (character < 0x80) return int(character);
  if (character >= 0xA0 && character <= 0xFF) {
    for (const TurkishPlace& place : TURKISH_PLACES) {
      if (place.byte == character) return -1;  // Ð Ý Þ ð ý þ gave way to Turkish letters
    }
    return int(character);
  }
  for (const TurkishPlace& place : TURKISH_PLACES) {
    if (place.character == character) return place.byte;
  }
  for (int i = 0; i < 32; ++i) {
    if (HIGH_CONTROLS[i] && HIGH_CONTROLS[i] == character) return 0x80 + i;
  }
  return -1;
}

bool nextUtf8(const char* text, std::size_t length, std::size_t& position,
              std::uint32_t& character) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
  unsigned char lead = bytes[position];
  if (lead < 0x80) {
    character = lead;
    ++position;
    return true;
  }
  int extra;
  std::uint32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    minimum = 0x80;
    character = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    minimum = 0x800;
    character = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    minimum = 0x10000;
    character = lead & 0x07;
  } else {
    return false;
  }
  if (length - position <= std::size_t(extra)) return false;
  for (int i = 1; i <= extra; ++i) {
    if (!isContinuation(bytes[position + i])) return false;
    character = (character << 6) | (bytes[position + i] & 0x3F);
  }
  if (character < minimum || character > 0x10FFFF) return false;
  if (character >= 0xD800 && character <= 0xDFFF) return false;
  position += extra + 1;
  return true;
}

void appendUtf8(std::uint32_t character, std::string& out) {
  if (character < 0x80) {
    out += char(character);
  } else if (character < 0x800) {
    out += char(0xC0 | (character >> 6));
    out += char(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    out += char(0xE0 | (character >> 12));
    out += char(0x80 | ((character >> 6) & 0x3F));
    out += char(0x80 | (character & 0x3F));
  } else {
    out += char(0xF0 | (character >> 18));
    out += char(0x80 | ((character >> 12) & 0x3F));
    out += char(0x80 | ((character >> 6) & 0x3F));
    out += char(0x80 | (character & 0x3F));
  }
}

bool isValidUtf8(const char* text, std::size_t length, std::size_t& badOffset) {
  std::size_t position = 0;
  std::uint32_t character;
  while (position < length) {
    if (static_cast<unsigned char>(text[position]) < 0x80) {
      ++position;  // the common case, without the call
      continue;
    }
    if (!nextUtf8(text, length, position, character)) {
      badOffset = position;
      return false;
    }
  }
  return true;
}

bool cp1254ToUtf8(const char* text, std::size_t length, std::string& out) {
  bool complete = true;
  for (std::size_t i = 0; i < length; ++i) {
    std::uint32_t character = cp1254ToUnicode(static_cast<unsigned char>(text[i]));
    if (character == NO_CHARACTER) {
      character = 0xFFFD;
      complete = false;
    }
    appendUtf8(character, out);
  }
  return complete;
}

bool utf8ToCp1254(const char* text, std::size_t length, std::string& out) {
  out.clear();
  std::size_t position = 0;
  while (position < length) {
    std::uint32_t character;
    if (!nextUtf8(text, length, position, character)) return false;
    int byte = unicodeToCp1254(character);
    if (byte < 0) return false;
    out += char(byte);
  }
  return true;
}

std::string roughCp1254(const std::string& utf8) {
  std::string out;
  std::size_t position = 0;
  std::uint32_t character;
  while (position < utf8.size()) {
    if (!nextUtf8(utf8.data(), utf8.size(), position, character)) {
      ++position;
      out += '?';
      continue;
    }
    int byte = unicodeToCp1254(character);
    out += byte < 0 ? '?' : char(byte);
  }
  return out;
}
