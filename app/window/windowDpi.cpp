#include "window/windowDpi.h"

#include "window/skinScale.h"

int systemDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : BASE_DPI;
}

int dpiOfWindow(HWND window) {
  // Looked up by name: user32 has it from Windows 10 1607 on.
  typedef UINT(WINAPI * DpiForWindow)(HWND);
  static DpiForWindow dpiForWindow = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (dpiForWindow && window) {
    UINT dpi = dpiForWindow(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return systemDpi();
}

RECT pixelRect(const SkinRect& area, int dpi) {
  SkinRect scaled = scaledRect(area, dpi);
  return RECT{scaled.left, scaled.top, scaled.right, scaled.bottom};
}

SIZE bitmapSize(HBITMAP bitmap) {
  BITMAP info;
  if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

HBITMAP resizedBitmap(HBITMAP source, int width, int height) {
  SIZE from = bitmapSize(source);
  if (!from.cx || !from.cy || width <= 0 || height <= 0) return nullptr;
  HDC screen = GetDC(nullptr);
  if (!screen) return nullptr;
  HBITMAP target = CreateCompatibleBitmap(screen, width, height);
  HDC sourceDc = CreateCompatibleDC(screen);
  HDC targetDc = CreateCompatibleDC(screen);
  bool drawn = false;
  if (target && sourceDc && targetDc) {
    HGDIOBJ oldSource = SelectObject(sourceDc, source);
    HGDIOBJ oldTarget = SelectObject(targetDc, target);
    SetStretchBltMode(targetDc, HALFTONE);
    SetBrushOrgEx(targetDc, 0, 0, nullptr);
    drawn = StretchBlt(targetDc, 0, 0, width, height, sourceDc, 0, 0, from.cx, from.cy, SRCCOPY);
    SelectObject(sourceDc, oldSource);
    SelectObject(targetDc, oldTarget);
  }
  if (sourceDc) DeleteDC(sourceDc);
  if (targetDc) DeleteDC(targetDc);
  ReleaseDC(nullptr, screen);
  if (!drawn && target) {
    DeleteObject(target);
    target = nullptr;
  }
  return target;
}
