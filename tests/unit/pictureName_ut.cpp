/*
 * Tests the picture folder's naming rules. headwordLeavesFolder tells whether a headword would
 * reach outside the folder. pictureNameToLoad classifies a found file name against a headword of a
 * given length and copies into the caller's buffer the file to load. That file is the picture
 * itself or a .LINK file's target, or an empty string when there is none or it is refused.
 */
#include "pictureName.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(HeadwordLeavesFolder, OnlyForASeparatorOrADriveColon) {
  struct Case {
    const char* headword;
    bool leaves;
  };
  const Case cases[] = {
      {"router", false}, {"a*b", false}, {"a?", false}, {"..", false}, {"", false},
      {"a\\b", true},    {"a/b", true},  {"c:x", true}, {"\\", true},  {"..\\x", true},
  };
  // Wildcards and ".." alone stay inside the folder; a backslash, a slash or a drive colon
  // anywhere means leaving it.
  for (const Case& c : cases) EXPECT_EQ(c.leaves, headwordLeavesFolder(c.headword)) << c.headword;
}

TEST(PictureNameToLoad, FollowsTheNamingRulesOfThePictureFolder) {
  struct Case {
    const char* headword;
    const char* found;
    bool isFolder;
    PictureNameKind kind;
    const char* toLoad;
  };
  // Only the headword's length is passed, so the found name is cut at that length and not compared
  // with the headword, as ROUTER.JPG shows. The character after the cut must be '.' or '_'.
  // Picture extensions match in any case, and for .LINK the target is what lies between that
  // separator and the extension.
  const Case cases[] = {
      {"router", "router.gif", false, kPictureNamePicture, "router.gif"},
      {"router", "router_1.jpeg", false, kPictureNamePicture, "router_1.jpeg"},
      {"router", "router.Jpeg", false, kPictureNamePicture, "router.Jpeg"},
      {"router", "ROUTER.JPG", false, kPictureNamePicture, "ROUTER.JPG"},
      {"router", "router", false, kPictureNameUnqualified, ""},          // no separator
      {"router", "router.gi", false, kPictureNameUnqualified, ""},       // too short
      {"router", "routers.gif", false, kPictureNameUnqualified, ""},     // 's' after it
      {"router", "router.gif", true, kPictureNameUnqualified, ""},       // a folder
      {"router", "router_switch.jpg.LINK", false, kPictureNameLink, "switch.jpg"},
      {"router", "router.x.link", false, kPictureNameLink, "x"},
      {"router", "router.LINK", false, kPictureNameLink, ""},            // no target
      {"router", "router_.LINK", false, kPictureNameLink, ""},
      {"router", "router.LINK.txt", false, kPictureNameOtherExtension, ""},
      {"router", "router.bmp", false, kPictureNameOtherExtension, ""},
      {"", ".gif", false, kPictureNamePicture, ".gif"},
  };
  for (const Case& c : cases) {
    char toLoad[260];
    // Filling the buffer with 'x' first shows that every kind, the unqualified and other-extension
    // ones too, writes a terminating zero.
    std::memset(toLoad, 'x', sizeof toLoad);
    EXPECT_EQ(c.kind, pictureNameToLoad(std::strlen(c.headword), c.found, c.isFolder, toLoad,
                                        sizeof toLoad))
        << c.found;
    EXPECT_STREQ(c.toLoad, toLoad) << c.found;
  }
}

TEST(PictureNameToLoad, LoadsNothingButAPlainFileNameOfTheFolder) {
  struct Case {
    const char* headword;
    const char* found;
    PictureNameKind kind;
    const char* toLoad;
  };
  // A target or picture name is refused, and left empty, when it names the folder above, nothing,
  // a device such as CON or com1 in any case, or ends in a blank; the kind is still reported as
  // found.
  const Case cases[] = {
      {"a", "a_...LINK", kPictureNameLink, ""},        // target "..": the folder above
      {"a", "a_. . .LINK", kPictureNameLink, ""},      // ". ." drops to nothing: the folder
      {"a", "a_CON.LINK", kPictureNameLink, ""},       // a device
      {"a", "a_com1.gif.LINK", kPictureNameLink, ""},
      {"a", "a_x.gif .LINK", kPictureNameLink, ""},    // Windows would drop the space
      {"gif", "CON.gif", kPictureNamePicture, ""},     // a picture file that names a device
      {"a", "a.CON.gif", kPictureNamePicture, "a.CON.gif"},  // the device part would be "a"
      {"a", "a_CON.x.gif.LINK", kPictureNameLink, ""},
  };
  for (const Case& c : cases) {
    char toLoad[260];
    EXPECT_EQ(c.kind, pictureNameToLoad(std::strlen(c.headword), c.found, false, toLoad,
                                        sizeof toLoad))
        << c.found;
    EXPECT_STREQ(c.toLoad, toLoad) << c.found;
  }
}

TEST(PictureNameToLoad, LeavesANameThatDoesNotFitEmpty) {
  // An 8-byte buffer holds seven characters and the zero: an eight-character target or picture
  // name is refused whole rather than cut, while seven fit.
  char toLoad[8];
  EXPECT_EQ(kPictureNameLink,
            pictureNameToLoad(1, "a_12345678.LINK", false, toLoad, sizeof toLoad));
  EXPECT_STREQ("", toLoad);
  EXPECT_EQ(kPictureNameLink, pictureNameToLoad(1, "a_1234567.LINK", false, toLoad, sizeof toLoad));
  EXPECT_STREQ("1234567", toLoad);
  EXPECT_EQ(kPictureNamePicture, pictureNameToLoad(1, "a.12.gif", false, toLoad, sizeof toLoad));
  EXPECT_STREQ("", toLoad);
}
