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
      {"", false},
      {"..", false},
      {".", false},
      {"...", false},
      {"a.gif.", false},  // Windows drops the dot: another file than named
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
  };
  for (const Case& c : cases) EXPECT_EQ(c.plain, isPlainFileName(c.name)) << "'" << c.name << "'";
  EXPECT_FALSE(isPlainFileName(nullptr));
}
