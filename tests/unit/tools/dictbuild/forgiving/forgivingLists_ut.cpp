// The lists of dictbuild forgiving: unmarked Turkish and misspellings, and the faults a list
// is refused for.
#include "forgiving/forgivingLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictbuildTestSupport.h"
#include "dictionary.h"

namespace {

// One expected list item. direction takes the DIRECTION_ values from dictionary.h, and line is the
// item's 1-based line in the file.
struct Expected {
  const char* typed;     // code page 1254
  const char* intended;  // code page 1254
  int direction;
  long line;
};

// Reads text written to a list file; path is the file's, for the error's beginning.
bool readWritten(const char* text, ForgivingList& list, std::string& error, std::string& path) {
  // The folder is removed when this function returns, once the list has been read. Only the path
  // is kept, to build the expected error text.
  TempFolder folder;
  path = folder.file("list.tsv");
  writeFile(path, text);
  return readForgivingList(path, list, error);
}

TEST(ForgivingLists, TheColumnsOfTheFirstLineTellTheKindOfList) {
  const struct {
    const char* name;
    const char* text;  // UTF-8, as the lists are written
    ForgivingListKind kind;
    std::vector<Expected> items;
  } cases[] = {
      {"unmarked",
       u8"# typed<TAB>intended\nsogutucu\tsoğutucu\n\naci\tacı\r\naci\taçı\n",
       ForgivingListKind::UNMARKED,
       {{"sogutucu", "soğutucu", DIRECTION_TR2EN, 2},
        {"aci", "acı", DIRECTION_TR2EN, 4},
        {"aci", "açı", DIRECTION_TR2EN, 5}}},
      {"misspellings",
       u8"# typed<TAB>intended<TAB>language\nrecieve\treceive\ten\nağirlik\tağırlık\ttr",
       ForgivingListKind::MISSPELLINGS,
       {{"recieve", "receive", DIRECTION_EN2TR, 2}, {"ağirlik", "ağırlık", DIRECTION_TR2EN, 3}}},
  };
  for (const auto& c : cases) {
    ForgivingList list;
    std::string error, path;
    ASSERT_TRUE(readWritten(c.text, list, error, path)) << c.name << ": " << error;
    EXPECT_EQ(c.kind, list.kind) << c.name;
    ASSERT_EQ(c.items.size(), list.items.size()) << c.name;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(c.items[i].typed, list.items[i].typed) << c.name << " " << i;
      EXPECT_EQ(c.items[i].intended, list.items[i].intended) << c.name << " " << i;
      EXPECT_EQ(c.items[i].direction, list.items[i].direction) << c.name << " " << i;
      EXPECT_EQ(c.items[i].line, list.items[i].line) << c.name << " " << i;
    }
  }
}

// The first data line fixes the column count, so a later line with a different count is refused
// with the first line's format in the message. A comment line fixes nothing. Characters with no
// code page 1254 form are refused, and a file without items fails with no line number.
TEST(ForgivingLists, AFaultyLineIsReportedWithItsNumber) {
  const struct {
    const char* text;
    const char* error;  // after "list.tsv"
  } cases[] = {
      {u8"isik\tışık\nrecieve\treceive\ten\n", ":2: expected typed<TAB>intended"},
      {u8"recieve\treceive\ten\nisik\tışık\n", ":2: expected typed<TAB>intended<TAB>en|tr"},
      {u8"# a comment\nrecieve\treceive\tde\n", ":2: the language is en or tr"},
      {u8"\tışık\n", ":1: typed and intended may not be empty"},
      {u8"isik\t\n", ":1: typed and intended may not be empty"},
      {u8"isik\n", ":1: expected typed<TAB>intended"},
      {u8"dengi\t電気\n", ":1: no code page 1254 text"},
      {u8"# nothing but a comment\n\n", ": no word to measure"},
  };
  for (const auto& c : cases) {
    ForgivingList list;
    std::string error, path;
    EXPECT_FALSE(readWritten(c.text, list, error, path)) << c.text;
    EXPECT_EQ(path + c.error, error) << c.text;
  }
}

}  // namespace
