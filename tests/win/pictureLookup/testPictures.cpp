#include "testPictures.h"

#include <cstdlib>
#include <vector>

#include "testFiles.h"

namespace {

const COLORREF PALETTE[4] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 255), RGB(0, 0, 0)};

int paletteIndex(COLORREF colour) {
  for (int i = 0; i < 4; ++i) {
    if (PALETTE[i] == colour) return i;
  }
  return 3;
}

void putWord(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

// Codes of 3 bits, least significant bit first.
class BitWriter {
 public:
  void put(int code) {
    for (int bit = 0; bit < 3; ++bit) {
      if (used == 8) {
        data.push_back(0);
        used = 0;
      }
      if (code & (1 << bit)) data.back() = static_cast<unsigned char>(data.back() | (1 << used));
      ++used;
    }
  }
  std::vector<unsigned char> data;

 private:
  int used = 8;
};

}  // namespace

std::string makeGif(int width, int height, COLORREF left, COLORREF right) {
  std::string bytes = "GIF89a";
  putWord(bytes, width);
  putWord(bytes, height);
  bytes += static_cast<char>(0x81);  // global colour table of 4 entries
  bytes += '\0';                     // background colour
  bytes += '\0';                     // pixel shape: square
  for (COLORREF colour : PALETTE) {
    bytes += static_cast<char>(GetRValue(colour));
    bytes += static_cast<char>(GetGValue(colour));
    bytes += static_cast<char>(GetBValue(colour));
  }
  bytes += ',';  // image descriptor
  putWord(bytes, 0);
  putWord(bytes, 0);
  putWord(bytes, width);
  putWord(bytes, height);
  bytes += '\0';
  bytes += '\2';  // least code size: 2 bits, so clear is 4 and end is 5
  // Every pixel a literal code; a clear code before every second pixel keeps the decoder's
  // table, and so the code width of 3 bits, from growing.
  BitWriter writer;
  const int CLEAR = 4, END = 5;
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (count++ % 2 == 0) writer.put(CLEAR);
      writer.put(paletteIndex(x < width / 2 ? left : right));
    }
  }
  writer.put(END);
  for (size_t start = 0; start < writer.data.size(); start += 255) {
    size_t length = writer.data.size() - start < 255 ? writer.data.size() - start : 255;
    bytes += static_cast<char>(length);
    bytes.append(reinterpret_cast<const char*>(writer.data.data() + start), length);
  }
  bytes += '\0';
  bytes += ';';
  return bytes;
}

std::string sampleGifPath() { return exeFolder() + "\\sample-37x23.gif"; }
std::string sampleJpegPath() { return exeFolder() + "\\sample-41x19.jpeg"; }

bool bitmapSize(HBITMAP bitmap, int& width, int& height) {
  BITMAP info;
  if (GetObjectA(bitmap, sizeof info, &info) != sizeof info) return false;
  width = info.bmWidth;
  height = info.bmHeight;
  return true;
}

COLORREF bitmapPixel(HBITMAP bitmap, int x, int y) {
  HDC screen = GetDC(nullptr);
  HDC source = CreateCompatibleDC(screen);
  HDC target = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, 1, 1);
  ReleaseDC(nullptr, screen);
  COLORREF colour = CLR_INVALID;
  HGDIOBJ oldSource = SelectObject(source, bitmap);
  HGDIOBJ oldTarget = SelectObject(target, canvas);
  if (oldSource && oldTarget && BitBlt(target, 0, 0, 1, 1, source, x, y, SRCCOPY)) {
    colour = GetPixel(target, 0, 0);
  }
  if (oldSource) SelectObject(source, oldSource);
  if (oldTarget) SelectObject(target, oldTarget);
  DeleteObject(canvas);
  DeleteDC(source);
  DeleteDC(target);
  return colour;
}

bool nearColour(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}
