/*
 * Reads command texts out of raw data and splits them into a direction and a look-up text.
 */
#include "handover/commandTextParse.h"

#include <cstring>

#include "dictionary.h"

void commandTextFromData(const void* data, std::size_t count, char (&text)[COMMAND_TEXT_SIZE]) {
  const char* bytes = static_cast<const char*>(data);
  std::size_t length = 0;
  if (bytes) {
    std::size_t limit = count < COMMAND_TEXT_LIMIT ? count : COMMAND_TEXT_LIMIT;
    while (length < limit && bytes[length] != '\0') ++length;
    std::memcpy(text, bytes, length);
  }
  // Terminating at length keeps the text ended when data is null or has no zero within the limit.
  text[length] = '\0';
}

bool parseCommandText(const char* command, LookUpRequest& request) {
  if (std::strlen(command) < 4) return false;
  // "TRkedi" gives TR2EN with text "kedi", while "EN" alone is under four characters and returns
  // false above.
  request.direction = command[0] == 'E' ? DIRECTION_EN2TR : DIRECTION_TR2EN;
  request.text = command + 2;
  return true;
}
