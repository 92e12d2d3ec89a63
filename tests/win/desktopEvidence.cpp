#include "desktopEvidence.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "childProcess.h"
#include "testFiles.h"

std::string describeWindow(HWND window) {
  if (!window) return "none";
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  RECT rect = {};
  GetWindowRect(window, &rect);
  char line[400];
  std::snprintf(line, sizeof line, "%p class \"%s\" caption \"%.60s\" process %lu rect (%ld,%ld)-(%ld,%ld)%s",
                static_cast<void*>(window), className, windowText1254(window).c_str(),
                static_cast<unsigned long>(processId), rect.left, rect.top, rect.right,
                rect.bottom, IsWindowVisible(window) ? "" : " hidden");
  return line;
}

namespace {

BOOL CALLBACK collectTopLevel(HWND window, LPARAM param) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

}  // namespace

std::string describeDesktop() {
  std::string text;
  POINT cursor = {};
  GetCursorPos(&cursor);
  HWND foreground = GetForegroundWindow();
  text += "  foreground: " + describeWindow(foreground) + "\n";
  text += "  cursor: (" + std::to_string(cursor.x) + "," + std::to_string(cursor.y) + ")\n";
  text += "  under the cursor: " + describeWindow(WindowFromPoint(cursor)) + "\n";
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof thread;
  if (foreground && GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &thread)) {
    text += "  capture: " + describeWindow(thread.hwndCapture) + "\n";
    text += "  focus: " + describeWindow(thread.hwndFocus) + "\n";
    if (thread.flags & GUI_INMENUMODE) text += "  a menu is open\n";
  }
  std::vector<HWND> windows;
  EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&windows));
  text += "  visible top-level windows, front to back:\n";
  for (HWND window : windows) text += "    " + describeWindow(window) + "\n";
  return text;
}

std::string saveScreenshot(const std::string& label) {
  int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (width <= 0 || height <= 0) return "";
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;  // bottom-up, as a BMP file keeps its rows
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  int stride = (width * 3 + 3) & ~3;
  std::vector<char> pixels(size_t(stride) * height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY);
  SelectObject(memory, old);
  bool read = GetDIBits(memory, bitmap, 0, height, pixels.data(),
                        reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS) == height;
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (!read) return "";

  std::string folder = exeFolder() + "\\failure-screenshots";
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string name;
  for (char c : label) name += (isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '.';
  std::string path = folder + "\\" + name + ".bmp";
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = DWORD(file.bfOffBits + pixels.size());
  std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
  bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(pixels.data(), pixels.size());
  return writeFile(path, bytes) ? path : "";
}
