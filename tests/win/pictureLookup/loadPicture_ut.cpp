// Image loading: what is not a picture gives none and leaves the file free; GIFs and JPEGs
// give caller-owned bitmaps of their pixel size that outlive the call and each other.
#include <gtest/gtest.h>

#include "loadPicture.h"
#include "childProcess.h"
#include "testFiles.h"
#include "testPictures.h"

namespace {

// A case whose loadPicture call must return null; when write is false the path is never created
// and bytes is ignored.
struct NoPictureCase {
  const char* name;
  const char* fileName;  // written into a fresh folder; none: the file does not exist
  bool write;
  std::string bytes;
};

// Nothing of a loaded file stays open: the file can be deleted at once.
void expectFileIsFree(const std::string& path) {
  // DeleteFileA fails while another open handle lacks delete sharing, so success shows that
  // loadPicture closed the file.
  EXPECT_TRUE(DeleteFileA(path.c_str())) << path << " is still held, error " << GetLastError();
}

}  // namespace

TEST(LoadPicture, WhatIsNotAPictureGivesNone) {
  std::string gifText = "GIF89a";  // a header and nothing after it
  // The first 13 bytes of a GIF are the 6-byte header and the 7-byte logical screen descriptor, so
  // this keeps a valid start with no image data after it.
  std::string cut = makeGif(16, 16, RGB(255, 0, 0), RGB(0, 0, 255)).substr(0, 13);
  const NoPictureCase cases[] = {
      {"missing path", "missing.gif", false, ""},
      {"empty file", "empty.gif", true, ""},
      {"text named .GIF", "text.GIF", true, "Bu bir resim degil, sadece metin.\r\n"},
      {"text named .jpeg", "text.jpeg", true, "router: yonlendirici\r\n"},
      {"GIF header only", "header.gif", true, gifText},
      {"GIF cut after the screen descriptor", "cut.gif", true, cut},
  };
  std::string folder = freshFolder("load-none");
  for (const NoPictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder + "\\" + c.fileName;
    if (c.write) {
      ASSERT_TRUE(writeFile(path, c.bytes));
    }
    HBITMAP bitmap = loadPicture(toWide(path).c_str());
    EXPECT_EQ(nullptr, bitmap);
    if (bitmap) DeleteObject(bitmap);
    if (c.write) {
      expectFileIsFree(path);
    } else {
      // For the missing path, loadPicture must not have created the file.
      EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
    }
  }
}

TEST(LoadPicture, AFolderGivesNone) {
  std::string folder = freshFolder("load-folder");
  std::string path = folder + "\\klasor.gif";
  // A folder carrying a picture extension must not be opened as an image.
  ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
  EXPECT_EQ(nullptr, loadPicture(toWide(path).c_str()));
}

struct SizeCase {
  int width;
  int height;
};

TEST(LoadPicture, GifGivesABitmapOfItsPixelSizeAndColours) {
  // 1x1 and 2x1 cover the smallest widths, while 300x17 and 17x300 cover long rows and long
  // columns.
  const SizeCase cases[] = {{1, 1}, {2, 1}, {37, 23}, {300, 17}, {17, 300}, {64, 64}};
  std::string folder = freshFolder("load-gif");
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    std::string path = folder + "\\resim.gif";
    COLORREF left = RGB(255, 0, 0), right = RGB(0, 0, 255);
    ASSERT_TRUE(writeFile(path, makeGif(c.width, c.height, left, right)));
    HBITMAP bitmap = loadPicture(toWide(path).c_str());
    ASSERT_NE(nullptr, bitmap);
    int width = 0, height = 0;
    ASSERT_TRUE(bitmapSize(bitmap, width, height));
    EXPECT_EQ(c.width, width);
    EXPECT_EQ(c.height, height);
    // The bottom-right pixel is always in the right half; the top-left in the left half
    // whenever there is one.
    EXPECT_EQ(right, bitmapPixel(bitmap, c.width - 1, c.height - 1));
    EXPECT_EQ(c.width >= 2 ? left : right, bitmapPixel(bitmap, 0, 0));
    EXPECT_TRUE(DeleteObject(bitmap));
    expectFileIsFree(path);
  }
}

TEST(LoadPicture, ImageMagickGifAndJpegGiveTheirPixelSize) {
  struct Sample {
    std::string path;
    int width;
    int height;
    COLORREF colour;
  };
  const Sample samples[] = {
      {sampleGifPath(), 37, 23, RGB(255, 0, 0)},
      {sampleJpegPath(), 41, 19, RGB(0, 0, 255)},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.path);
    HBITMAP bitmap = loadPicture(toWide(s.path).c_str());
    ASSERT_NE(nullptr, bitmap);
    int width = 0, height = 0;
    ASSERT_TRUE(bitmapSize(bitmap, width, height));
    EXPECT_EQ(s.width, width);
    EXPECT_EQ(s.height, height);
    // The centre pixel is compared with a tolerance of 16, since JPEG pixels need not keep their
    // exact colour.
    COLORREF centre = bitmapPixel(bitmap, s.width / 2, s.height / 2);
    EXPECT_TRUE(nearColour(s.colour, centre, 16)) << std::hex << centre;
    EXPECT_TRUE(DeleteObject(bitmap));
  }
}

TEST(LoadPicture, TheExtensionDoesNotMatterOnlyTheBytes) {
  std::string folder = freshFolder("load-names");
  std::string bytes;
  ASSERT_TRUE(readFile(sampleJpegPath(), bytes));
  // The same JPEG bytes behind a GIF name, a BMP name and no extension must all load at 41 x 19.
  const char* names[] = {"jpeg.gif", "jpeg.bmp", "jpeg"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    std::string path = folder + "\\" + name;
    ASSERT_TRUE(writeFile(path, bytes));
    HBITMAP bitmap = loadPicture(toWide(path).c_str());
    ASSERT_NE(nullptr, bitmap);
    int width = 0, height = 0;
    ASSERT_TRUE(bitmapSize(bitmap, width, height));
    EXPECT_EQ(41, width);
    EXPECT_EQ(19, height);
    DeleteObject(bitmap);
  }
}

TEST(LoadPicture, TwoLoadsGiveTwoIndependentBitmaps) {
  const std::string paths[] = {sampleGifPath(), sampleJpegPath()};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    HBITMAP first = loadPicture(toWide(path).c_str());
    HBITMAP second = loadPicture(toWide(path).c_str());
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    // The pixel is read before the first bitmap is deleted, so the later comparison shows that
    // deleting one bitmap leaves the other's pixels unchanged.
    COLORREF before = bitmapPixel(second, 3, 3);
    ASSERT_NE(CLR_INVALID, before);
    EXPECT_TRUE(DeleteObject(first));
    int width = 0, height = 0;
    // bitmapSize fails on a deleted handle, which shows that DeleteObject really freed the first
    // bitmap.
    EXPECT_FALSE(bitmapSize(first, width, height)) << "the first bitmap is gone";
    ASSERT_TRUE(bitmapSize(second, width, height)) << "the second one stays";
    EXPECT_GT(width, 30);
    EXPECT_EQ(before, bitmapPixel(second, 3, 3));
    EXPECT_TRUE(DeleteObject(second));
  }
}
