#include "rtf/rtfControl.h"

#include <cstring>

namespace {

// Limits beyond which a word or its number is a fault rather than being read further.
constexpr std::size_t MAX_WORD = 32;
constexpr std::size_t MAX_DIGITS = 10;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseSymbol(const char* text, std::size_t length, std::size_t position, RtfControl& control,
                 const char*& fault) {
  char symbol = text[position + 1];
  control.symbol = symbol;
  if (symbol == '\'') {
    int high = position + 2 < length ? hexValue(text[position + 2]) : -1;
    int low = position + 3 < length ? hexValue(text[position + 3]) : -1;
    if (high < 0 || low < 0) {
      fault = "\\' without two hex digits";
      return false;
    }
    // \'e7 gives 14*16+7 = 231 and a length of 4.
    control.hexByte = high * 16 + low;
    control.length = 4;
    return true;
  }
  // strchr would match a zero symbol against the string's own terminator, hence the separate test.
  if (std::strchr("\\{}~-_", symbol) == nullptr || symbol == '\0') {
    fault = "backslash before a character that makes no escape";
    return false;
  }
  control.length = 2;
  return true;
}

// After \uN: the one fallback character (a byte or \'hh) that readers without Unicode show.
bool takeFallback(const char* text, std::size_t length, std::size_t& end, const char*& fault) {
  if (end >= length || text[end] == '{' || text[end] == '}') {
    fault = "\\u without a fallback character";
    return false;
  }
  if (text[end] == '\\') {
    if (end + 3 < length && text[end + 1] == '\'' && hexValue(text[end + 2]) >= 0 &&
        hexValue(text[end + 3]) >= 0) {
      end += 4;
      return true;
    }
    fault = "\\u without a fallback character";
    return false;
  }
  ++end;
  return true;
}

}  // namespace

bool parseRtfControl(const char* text, std::size_t length, std::size_t position,
                     RtfControl& control, const char*& fault) {
  // The reset leaves every field at its default before parsing, so nothing carries over from an
  // earlier call.
  control = RtfControl();
  if (position + 1 >= length) {
    fault = "backslash at the end of the text";
    return false;
  }
  if (!isLetter(text[position + 1])) return parseSymbol(text, length, position, control, fault);
  std::size_t end = position + 1;
  while (end < length && isLetter(text[end])) ++end;
  control.word = text + position + 1;
  control.wordLength = end - position - 1;
  if (control.wordLength > MAX_WORD) {
    fault = "control word longer than 32 letters";
    return false;
  }
  // A minus counts only before a digit, so in \par-x the minus stays text.
  bool negative = end + 1 < length && text[end] == '-' && isDigit(text[end + 1]);
  if (negative) ++end;
  std::size_t digits = 0;
  while (end < length && isDigit(text[end])) {
    if (++digits > MAX_DIGITS) {
      fault = "control word number longer than 10 digits";
      return false;
    }
    control.number = control.number * 10 + (text[end] - '0');
    ++end;
  }
  control.hasNumber = digits > 0;
  if (negative) control.number = -control.number;
  if (end < length && text[end] == ' ') ++end;  // the delimiter belongs to the word
  if (isRtfWord(control, "u")) {
    if (!control.hasNumber || control.number < -32768 || control.number > 65535) {
      fault = "\\u without a 16-bit number";
      return false;
    }
    if (!takeFallback(text, length, end, fault)) return false;
  }
  control.length = end - position;
  return true;
}

bool isRtfWord(const RtfControl& control, const char* word) {
  std::size_t length = std::strlen(word);
  return control.word && control.wordLength == length &&
         std::memcmp(control.word, word, length) == 0;
}
