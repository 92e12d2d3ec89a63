#include "handover/doubleCopy.h"

bool isDoubleCopy(DoubleCopyWatch& watch, const std::string& text, std::uint32_t nowMs) {
  // Unsigned arithmetic: the clock of the system wraps every 49.7 days.
  bool repeats = watch.hasLast && watch.lastText == text &&
                 std::uint32_t(nowMs - watch.lastTime) <= DOUBLE_COPY_MS;
  if (repeats) {
    watch.hasLast = false;
    watch.lastText.clear();
    return true;
  }
  watch.hasLast = true;
  watch.lastText = text;
  watch.lastTime = nowMs;
  return false;
}
