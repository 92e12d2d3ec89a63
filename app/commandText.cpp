// Look-up requests from outside: "EN" or "TR" and the text, on the command line of the first
// instance or handed over by a second one.
#include <cstdio>
#include <cstring>

#include "dictionary.h"
#include "dictionaryView.h"

namespace {

constexpr int COMMAND_TEXT_LIMIT = 32;

}  // namespace

void applyCommandText(const char* text) {
  // Worked on in a buffer of our own: the text may live in another process's message data.
  char command[COMMAND_TEXT_LIMIT + 1];
  std::snprintf(command, sizeof command, "%s", text);
  if (std::strlen(command) < 4) return;
  setDirection(command[0] == 'E' ? DIRECTION_EN2TR : DIRECTION_TR2EN);
  lookUpText(command + 2);  // the two prefix letters are skipped whatever they are
}
