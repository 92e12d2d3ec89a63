/*
 * Checks makeSourceName, which drops everything up to the last slash or backslash and the last
 * extension. It also checks the SOURCE_NAME and LOG_HERE macros, which name the calling file and
 * line.
 */
#include "sourceName.h"

#include <gtest/gtest.h>

TEST(SourceName, IsTheFileNameWithoutFolderOrExtension) {
  EXPECT_STREQ("Banner", makeSourceName("/home/build/banner/Banner.cpp").text);
  EXPECT_STREQ("tools", makeSourceName("C:\\src\\diag\\tools.cpp").text);
  EXPECT_STREQ("lugatix", makeSourceName("app\\lugatix.cpp").text);
  EXPECT_STREQ("PictureViewer", makeSourceName("PictureViewer.cpp").text);
  EXPECT_STREQ("noextension", makeSourceName("src/noextension").text);
  EXPECT_STREQ("two.dots", makeSourceName("src/two.dots.cpp").text);
  EXPECT_STREQ("", makeSourceName("src/").text);
}

TEST(SourceName, NamesTheCallingFileAndLine) {
  EXPECT_STREQ("sourceName_ut", SOURCE_NAME);
  auto where = [](const char* file, int line) { return std::make_pair(std::string(file), line); };
  auto here = where(LOG_HERE);
  EXPECT_EQ("sourceName_ut", here.first);
  // LOG_HERE gives the file and the line it is written on, two lines above, so that line is
  // __LINE__ - 2.
  EXPECT_EQ(__LINE__ - 2, here.second);
}
