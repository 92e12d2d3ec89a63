/*
 * Sorts a copied text, in code page 1254, into a word to look up or a reason to leave it. The
 * checks run in order: total length, one non-blank line, that line's length, its characters, and
 * then its word count.
 */
#include "handover/copiedText.h"

#include <cstring>

namespace {

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == 0xA0; }

bool isLineEnd(unsigned char c) { return c == '\r' || c == '\n'; }

// Letters of code page 1254: the ASCII ones, Š Œ š œ Ÿ, and À to ÿ but × and ÷.
bool isLetter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c == 0x8A || c == 0x8C || c == 0x9A || c == 0x9C || c == 0x9F) return true;
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

// The apostrophe as typed and as word processors set it (’).
bool isWordCharacter(unsigned char c) {
  return isLetter(c) || (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '\'' || c == 0x92;
}

}  // namespace

CopiedTextKind copiedWord(const char* text, char (&word)[LOOKUP_TEXT_LIMIT + 1]) {
  word[0] = '\0';
  std::size_t length = std::strlen(text);
  if (length > COPIED_TEXT_LIMIT) return kCopiedTooLong;

  // The one line that is not blank.
  const char* line = nullptr;
  std::size_t lineLength = 0;
  // Each line runs up to the next \r or \n, so "a\r\nb" gives "a", an empty line and "b"; the
  // trimming drops the empty one, and "b" returns kCopiedSeveralLines.
  for (std::size_t start = 0; start < length;) {
    std::size_t end = start;
    while (end < length && !isLineEnd(text[end])) ++end;
    std::size_t first = start, last = end;
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    if (last > first) {
      if (line) return kCopiedSeveralLines;
      line = text + first;
      lineLength = last - first;
    }
    // Skips the line end; at the last line end is length, so start passes length and the loop
    // stops.
    start = end + 1;
  }
  if (!line) return kCopiedBlank;
  // The limit applies after trimming, so "  cat  " becomes "cat" of 3 characters and passes.
  if (lineLength > LOOKUP_TEXT_LIMIT) return kCopiedTooLong;

  int words = 0;
  for (std::size_t i = 0; i < lineLength; ++i) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (!isWordCharacter(c)) return kCopiedNotAWord;
    // A word starts at a non-space after a space or at the line start, so "root  mean" counts 2.
    if (c != ' ' && (i == 0 || line[i - 1] == ' ')) ++words;
  }
  if (words > COPIED_WORD_LIMIT) return kCopiedTooManyWords;
  std::memcpy(word, line, lineLength);
  word[lineLength] = '\0';
  return kCopiedWord;
}

const char* copiedTextReason(CopiedTextKind kind) {
  switch (kind) {
    case kCopiedWord: return "bir kelime";
    case kCopiedBlank: return "bos metin";
    case kCopiedTooLong: return "metin cok uzun";
    case kCopiedSeveralLines: return "birden fazla satir";
    case kCopiedTooManyWords: return "besten fazla kelime";
    case kCopiedNotAWord: return "harf, rakam, bosluk, tire ve kesme isaretinden baska karakter var";
  }
  return "";
}

bool hasTurkishLetters(const char* text) {
  // ı İ ğ Ğ ş Ş in code page 1254.
  return std::strpbrk(text, "\xFD\xDD\xF0\xD0\xFE\xDE") != nullptr;
}
