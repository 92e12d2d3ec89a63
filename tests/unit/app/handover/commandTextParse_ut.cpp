#include "handover/commandTextParse.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "dictionary.h"

namespace {

// The command text of data held in a heap buffer of exactly its bytes, no terminator after
// them: the sanitizer build sees any read past count.
std::string fromData(const std::string& bytes, std::size_t count) {
  std::vector<char> data(bytes.begin(), bytes.end());
  char text[COMMAND_TEXT_SIZE];
  std::memset(text, 'x', sizeof text);
  commandTextFromData(data.empty() ? nullptr : data.data(), count, text);
  return text;
}

}  // namespace

TEST(CommandTextFromData, TakesTheBytesBeforeTheFirstZeroWithinCountAndTheLimit) {
  struct Case {
    std::string bytes;
    std::size_t count;
    std::string text;
  };
  const std::string forty = "EN" + std::string(38, 'w');
  const Case cases[] = {
      {std::string("ENcomputer", 11), 11, "ENcomputer"},  // the sender's terminator included
      {"ENcomputer", 10, "ENcomputer"},                   // no terminator in the data
      {"ENcomputer", 4, "ENco"},                          // count is shorter than the text
      {std::string("EN\0xyz", 6), 6, "EN"},               // the text ends at a zero
      {forty, forty.size(), forty.substr(0, COMMAND_TEXT_LIMIT)},
      {"ENab", 0, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, fromData(c.bytes, c.count)) << c.bytes;
}

TEST(CommandTextFromData, NoDataIsTheEmptyTextWhateverTheCount) {
  char text[COMMAND_TEXT_SIZE] = "previous";
  commandTextFromData(nullptr, 100, text);
  EXPECT_STREQ("", text);
}

TEST(CommandTextFromData, ReadsNoFurtherThanTheLimitOfAMebibyteWithoutTerminator) {
  std::string mebibyte(1 << 20, 'q');
  mebibyte[0] = 'T';
  mebibyte[1] = 'R';
  EXPECT_EQ(mebibyte.substr(0, COMMAND_TEXT_LIMIT), fromData(mebibyte, mebibyte.size()));
}

TEST(ParseCommandText, ChoosesTheDirectionByTheFirstLetterAndSkipsTheTwoPrefixLetters) {
  struct Case {
    const char* command;
    bool request;
    int direction;
    const char* text;
  };
  const Case cases[] = {
      {"", false, 0, ""},
      {"ENa", false, 0, ""},  // fewer than 4 characters ask for nothing
      {"ENab", true, DIRECTION_EN2TR, "ab"},
      {"ENcomputer", true, DIRECTION_EN2TR, "computer"},
      {"TRkitap", true, DIRECTION_TR2EN, "kitap"},
      {"XYab", true, DIRECTION_TR2EN, "ab"},
      {"enab", true, DIRECTION_TR2EN, "ab"},     // only a capital 'E' means English
      {"EN  word", true, DIRECTION_EN2TR, "  word"},  // the lookup trims, not the parse
      {"E?ab", true, DIRECTION_EN2TR, "ab"},
  };
  for (const Case& c : cases) {
    LookUpRequest request = {0, nullptr};
    ASSERT_EQ(c.request, parseCommandText(c.command, request)) << c.command;
    if (!c.request) continue;
    EXPECT_EQ(c.direction, request.direction) << c.command;
    EXPECT_STREQ(c.text, request.text) << c.command;
    EXPECT_EQ(c.command + 2, request.text) << "the text lies inside the command";
  }
}

TEST(ParseCommandText, LooksUpAtMostThirtyCharactersOfALongCommand) {
  std::string command = "EN" + std::string(38, 'w');
  char text[COMMAND_TEXT_SIZE];
  commandTextFromData(command.c_str(), command.size() + 1, text);
  LookUpRequest request;
  ASSERT_TRUE(parseCommandText(text, request));
  EXPECT_EQ(std::string(30, 'w'), request.text);
}
