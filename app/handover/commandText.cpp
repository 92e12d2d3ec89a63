#include "handover/commandText.h"

#include "handover/commandTextParse.h"
#include "lookup/dictionaryView.h"

void applyCommandText(const char* text) {
  // Worked on in a buffer of our own: the text may live in another process's message data.
  char command[COMMAND_TEXT_SIZE];
  commandTextFromData(text, COMMAND_TEXT_LIMIT, command);
  LookUpRequest request;
  if (!parseCommandText(command, request)) return;
  setDirection(request.direction);
  lookUpWord(request.text);
}
