#include "glossary/letterCase.h"

namespace {

constexpr unsigned char TURKISH_CAPITAL_I_DOT = 0xDD;  // İ
constexpr unsigned char TURKISH_DOTLESS_I = 0xFD;      // ı

// The small letter of a capital, but for I and İ, whose small letters the language decides; the
// byte itself for anything else.
unsigned char sharedLower(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z' && byte != 'I') return byte + 32;
  if (byte == 0x8A || byte == 0x8C) return byte + 16;  // Š Œ
  if (byte == 0x9F) return 0xFF;                        // Ÿ
  // Latin capitals from À to Þ but for the sign × and for İ; Ğ (0xD0) and Ş (0xDE) stand where
  // Latin-1 has Ð and Þ, and their small letters in the same places 32 further on.
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7 && byte != TURKISH_CAPITAL_I_DOT) return byte + 32;
  return byte;
}

bool isSmallLetter(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || byte == 0x9A || byte == 0x9C ||
         (byte >= 0xDF && byte != 0xF7);
}

bool isCapitalLetter(unsigned char byte) {
  return byte == 'I' || byte == TURKISH_CAPITAL_I_DOT || byte != sharedLower(byte);
}

}  // namespace

bool isLetter1254(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == 0x8A ||
         byte == 0x8C || byte == 0x9A || byte == 0x9C || byte == 0x9F ||
         (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

void lowerTurkish(std::string& cp1254) {
  for (char& c : cp1254) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte == 'I') {
      c = char(TURKISH_DOTLESS_I);
    } else if (byte == TURKISH_CAPITAL_I_DOT) {
      c = 'i';
    } else {
      c = char(sharedLower(byte));
    }
  }
}

void lowerEnglish(std::string& cp1254) {
  for (char& c : cp1254) {
    unsigned char byte = static_cast<unsigned char>(c);
    // A Turkish İ in an English text is still an i.
    c = char(byte == 'I' || byte == TURKISH_CAPITAL_I_DOT ? 'i' : sharedLower(byte));
  }
}

bool isCapitalAbbreviation(const std::string& cp1254) {
  int capitals = 0;
  for (char c : cp1254) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (isSmallLetter(byte)) return false;
    capitals += isCapitalLetter(byte);
  }
  return capitals >= 2;
}
