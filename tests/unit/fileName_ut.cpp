#include "fileName.h"

#include <gtest/gtest.h>

TEST(IsPlainFileName, OnlyPlainFileNamesPass) {
  struct Case {
    const char* name;
    bool plain;
  };
  const Case cases[] = {
      {"a.gif", true},
      {"reklam_1-2006.JPG", true},
      {"a", true},
      {"a..b.gif", true},  // one name inside the folder: ".." only matters as a whole part
      {".gif", true},
      {"..a.gif", true},
      {"\xFD\xE7\xFE.gif", true},  // Turkish letters of the code page
      {"console.gif", true},
      {"com10.gif", true},
      {"lpt.gif", true},
      {"nul_.gif", true},
      {"a b.gif", true},
      {" a.gif", true},            // Windows keeps leading spaces
      {"com\xB4.gif", true},       // an accent, no superscript digit
      {"", false},
      {"..", false},
      {".", false},
      {"...", false},
      {"a.gif.", false},  // Windows drops the dot: another file than named
      {"a.gif ", false},  // and a trailing space
      {" ", false},       // the folder itself
      {".. ", false},     // the folder above
      {"../a.gif", false},
      {"..\\a.gif", false},
      {"a/b.gif", false},
      {"a\\b.gif", false},
      {"c:a.gif", false},
      {"c:\\a.gif", false},
      {"a.gif:stream", false},
      {"/a.gif", false},
      {"\\a.gif", false},
      {"\\\\server\\a.gif", false},
      {"//server/a.gif", false},
      {"a*.gif", false},
      {"a?.gif", false},
      {"a\"b.gif", false},
      {"a<b.gif", false},
      {"a>b.gif", false},
      {"a|b.gif", false},
      {"a\x01.gif", false},
      {"a\x1F.gif", false},
      {"a\x7F.gif", false},
      {"con", false},
      {"CON.gif", false},
      {"nul.gif", false},
      {"Prn.jpg", false},
      {"aux", false},
      {"com1.gif", false},
      {"COM9", false},
      {"lpt1.gif", false},
      {"LpT9.tar.gif", false},
      {"CON .gif", false},  // spaces before the extension do not hide a device
      {"nul  .txt", false},
      {"COM0.gif", false},
      {"lpt0", false},
      {"COM\xB9.gif", false},  // COM¹: Windows reads the superscripts as digits
      {"lpt\xB2", false},
      {"Com\xB3.jpg", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.plain, isPlainFileName(c.name)) << "'" << c.name << "'";
  EXPECT_FALSE(isPlainFileName(nullptr));
}
