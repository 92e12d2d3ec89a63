// Two copies of the same text in quick succession, as a user presses Ctrl+C twice: the timing of
// the double-copy look-up, without the platform.
#pragma once

#include <cstdint>
#include <string>

// The second copy comes at most this long after the first.
constexpr std::uint32_t DOUBLE_COPY_MS = 600;

struct DoubleCopyWatch {
  bool hasLast = false;
  std::string lastText;   // what the last copy held (a text, or a mark for a copy of no text)
  std::uint32_t lastTime = 0;  // its millisecond clock (GetTickCount), which wraps around
};

// Takes a copy of text at nowMs; true when it repeats the copy before within DOUBLE_COPY_MS. A
// double copy is used up: a third copy starts a new pair.
bool isDoubleCopy(DoubleCopyWatch& watch, const std::string& text, std::uint32_t nowMs);
