/*
 * Builds two 256-byte lookup tables at compile time. FOLDED maps each code page 1254 letter with a
 * mark to its base letter. KEYS takes FOLDED and further maps A..Z, Æ and Œ to lower case. The
 * public functions only index these tables, so a folded text or key is always exactly as long as
 * its source.
 */
#include "letterFolding.h"

namespace {

struct ByteTable {
  unsigned char bytes[256];
};

constexpr ByteTable makeFoldedLetters() {
  ByteTable table{};
  // The table starts as the identity, so every byte not listed below folds to itself.
  for (int byte = 0; byte < 256; ++byte) table.bytes[byte] = static_cast<unsigned char>(byte);
  // Each base letter and the code page 1254 bytes that fold to it; × (D7) and ÷ (F7) are no
  // letters and are left out.
  struct Folding {
    char base;
    unsigned char marked[8];
  };
  constexpr Folding foldings[] = {
      {'A', {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5}},
      {'a', {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}},
      {'C', {0xC7}},
      {'c', {0xE7}},
      {'E', {0xC8, 0xC9, 0xCA, 0xCB}},
      {'e', {0xE8, 0xE9, 0xEA, 0xEB}},
      {'G', {0xD0}},
      {'g', {0xF0}},
      {'I', {0xCC, 0xCD, 0xCE, 0xCF, 0xDD}},
      {'i', {0xEC, 0xED, 0xEE, 0xEF, 0xFD}},
      {'N', {0xD1}},
      {'n', {0xF1}},
      {'O', {0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8}},
      {'o', {0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}},
      {'S', {0x8A, 0xDE}},
      {'s', {0x9A, 0xFE}},
      {'U', {0xD9, 0xDA, 0xDB, 0xDC}},
      {'u', {0xF9, 0xFA, 0xFB, 0xFC}},
      {'Y', {0x9F}},
      {'y', {0xFF}},
  };
  for (const Folding& folding : foldings) {
    for (unsigned char byte : folding.marked) {
      if (byte) table.bytes[byte] = static_cast<unsigned char>(folding.base);
    }
  }
  return table;
}

// FOLDED must be complete before makeFoldedKeys reads it during constant evaluation.
constexpr ByteTable FOLDED = makeFoldedLetters();

constexpr ByteTable makeFoldedKeys() {
  ByteTable table{};
  for (int byte = 0; byte < 256; ++byte) {
    unsigned char folded = FOLDED.bytes[byte];
    // Keys are built on folded bytes: 0xDD (İ) folds to 'I', then becomes 'i'; 0xFD (ı) folds to
    // 'i'. So "ISIK" and "ışık" get the same key.
    if (folded >= 'A' && folded <= 'Z') folded = static_cast<unsigned char>(folded - 'A' + 'a');
    // Æ and Œ have no entry in the foldings, so they reach this point unchanged and are lowered
    // here.
    if (folded == 0xC6) folded = 0xE6;  // Æ
    if (folded == 0x8C) folded = 0x9C;  // Œ
    table.bytes[byte] = folded;
  }
  return table;
}

constexpr ByteTable KEYS = makeFoldedKeys();

}  // namespace

unsigned char foldedLetter(unsigned char byte) { return FOLDED.bytes[byte]; }

unsigned char foldedKeyByte(unsigned char byte) { return KEYS.bytes[byte]; }

std::string foldLetters(const std::string& text) {
  std::string folded(text);
  for (char& c : folded) c = char(FOLDED.bytes[static_cast<unsigned char>(c)]);
  return folded;
}

std::string foldedKey(const std::string& text) {
  std::string key;
  appendFoldedKey(text.data(), text.size(), key);
  return key;
}

void appendFoldedKey(const char* text, std::size_t length, std::string& out) {
  // The key is appended after whatever out already holds. One resize, then filling from the old
  // end.
  std::size_t at = out.size();
  out.resize(at + length);
  for (std::size_t i = 0; i < length; ++i) {
    out[at + i] = char(KEYS.bytes[static_cast<unsigned char>(text[i])]);
  }
}
