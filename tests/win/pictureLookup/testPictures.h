// Picture files for the tests: GIFs written byte by byte, the samples that the build makes
// with ImageMagick, and what a loaded bitmap looks like.
#pragma once

#include <windows.h>

#include <string>

// A GIF of width x height pixels: the left half (columns below width / 2) in left, the rest
// in right; colours are pure red, blue, white or black.
std::string makeGif(int width, int height, COLORREF left, COLORREF right);

// The samples beside the test program: a red 37 x 23 GIF and a blue 41 x 19 JPEG.
std::string sampleGifPath();
std::string sampleJpegPath();

// The bitmap's size as GetObject reads it; false when GetObject fails.
bool bitmapSize(HBITMAP bitmap, int& width, int& height);

// The colour of one pixel of the bitmap, drawn into a memory device context; CLR_INVALID
// when it cannot be drawn.
COLORREF bitmapPixel(HBITMAP bitmap, int x, int y);

// True when the two colours differ by at most tolerance in each channel (JPEG is lossy).
bool nearColour(COLORREF a, COLORREF b, int tolerance);
