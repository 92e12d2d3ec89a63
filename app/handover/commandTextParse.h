// Command texts from outside, taken apart without the platform: "EN" or "TR" and the text to
// look up, from the command line or from a second instance's hand-over message.
#pragma once

#include <cstddef>

// Characters of a command text that are used; the rest is cut off.
constexpr std::size_t COMMAND_TEXT_LIMIT = 32;
constexpr std::size_t COMMAND_TEXT_SIZE = COMMAND_TEXT_LIMIT + 1;

// The command text in count bytes of data, which need not hold a terminator (a hand-over
// message's data belongs to the sender): the bytes before the first zero, never more than count
// nor COMMAND_TEXT_LIMIT of them, terminated in text. No data (nullptr) gives the empty text,
// whatever count says.
void commandTextFromData(const void* data, std::size_t count, char (&text)[COMMAND_TEXT_SIZE]);

struct LookUpRequest {
  int direction;     // DIRECTION_EN2TR or DIRECTION_TR2EN
  const char* text;  // the text to look up, inside the command text
};

// A command text of at least 4 characters: 'E' first means English to Turkish, any other
// letter Turkish to English; the two prefix letters are skipped whatever they are. False for a
// shorter text, which asks for nothing.
bool parseCommandText(const char* command, LookUpRequest& request);
