// The command text of a second start or of a hand-over message: any bytes with their count,
// without a terminator, or no data with a count. The text taken is bounded and ended, read no
// further than the count, and parses into a direction and the rest of the text.
#include <cstring>
#include <memory>

#include "dictionary.h"
#include "fuzzSupport.h"
#include "handover/commandTextParse.h"

namespace {

void checkRequest(const char* command) {
  LookUpRequest request = {0, nullptr};
  bool asked = parseCommandText(command, request);
  std::size_t length = std::strlen(command);
  fuzzCheck(asked == (length >= 4), "a command of 4 characters or more asks for a look-up");
  if (!asked) return;
  fuzzCheck(request.direction == (command[0] == 'E' ? DIRECTION_EN2TR : DIRECTION_TR2EN),
            "'E' first means English, anything else Turkish");
  fuzzCheck(request.text == command + 2, "the text follows the two prefix letters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input = {data, size};
  bool noData = (takeByte(input) & 1) != 0;
  // The message's data, exactly its bytes: the sanitizer sees a read past the count.
  std::size_t count = input.size;
  std::unique_ptr<char[]> bytes(new char[count]);
  std::memcpy(bytes.get(), input.data, count);

  char text[COMMAND_TEXT_SIZE];
  std::memset(text, 'x', sizeof text);
  commandTextFromData(noData ? nullptr : bytes.get(), noData ? count + 1 : count, text);
  std::size_t length = std::strlen(text);
  fuzzCheck(length <= COMMAND_TEXT_LIMIT, "the command text is bounded and ended");
  if (noData) {
    fuzzCheck(length == 0, "no data gives the empty text");
  } else {
    fuzzCheck(length <= count && std::memcmp(text, bytes.get(), length) == 0,
              "the text is the data's first bytes");
    fuzzCheck(length == count || length == COMMAND_TEXT_LIMIT || bytes[length] == '\0',
              "the text stops at a zero, the count or the limit");
  }
  checkRequest(text);

  // The same text again, as the command line reaches applyCommandText: unchanged.
  char again[COMMAND_TEXT_SIZE];
  commandTextFromData(text, COMMAND_TEXT_LIMIT, again);
  fuzzCheck(std::strcmp(text, again) == 0, "a bounded text is bounded already");
  return 0;
}
