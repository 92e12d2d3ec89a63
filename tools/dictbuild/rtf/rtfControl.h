// One escape of an RTF fragment: a control word (\par, \u-29?), a control symbol (\{) or a
// hex byte (\'e7). The plain-text conversion, the splitter and check all read escapes here.
#pragma once

#include <cstddef>

struct RtfControl {
  std::size_t length = 0;    // bytes of the escape with its delimiter space and \u's fallback
  char symbol = 0;           // the character after the backslash of a control symbol, else 0
  const char* word = nullptr;  // a control word's letters
  std::size_t wordLength = 0;
  bool hasNumber = false;
  long number = 0;
  int hexByte = -1;          // the byte of \'hh
};

// Reads the escape whose backslash is at position. False when it is not a valid one; then
// fault says why.
bool parseRtfControl(const char* text, std::size_t length, std::size_t position,
                     RtfControl& control, const char*& fault);

// True when the escape is the control word given (with or without a number).
bool isRtfWord(const RtfControl& control, const char* word);
