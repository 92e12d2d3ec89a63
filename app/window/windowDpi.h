// The DPI a window is drawn at. Windows 10 (from 1607) gives each monitor its own; older Windows
// have one for the whole screen, the system's, which is 96 on most XP and 7 machines.
#pragma once

#include <windows.h>

#include "window/skinGeometry.h"

// Sent from Windows 8.1 on; the program builds against XP's headers, which lack it.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

// The system's DPI: what the screen's device context tells.
int systemDpi();

// The DPI of the monitor the window is on, where Windows knows one per monitor; else the
// system's.
int dpiOfWindow(HWND window);

// An area of the skin in window pixels at dpi.
RECT pixelRect(const SkinRect& area, int dpi);

// A copy of a bitmap at width x height pixels, shrunk (or, past the largest art, stretched) with
// halftone so that lines and text stay smooth; the source is left as it is. Null on failure.
HBITMAP resizedBitmap(HBITMAP source, int width, int height);

// The size of a bitmap in pixels; {0, 0} when it is no bitmap.
SIZE bitmapSize(HBITMAP bitmap);
