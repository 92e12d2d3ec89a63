// The picture viewer in this process: an owner window stands in for the main window, and the
// tests hand gPictureViewer bitmaps they make, then read its window as the user would see it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Logger.h"
#include "PictureViewer.h"
#include "resource.h"
#include "uiProbe.h"

namespace {

const COLORREF RED = RGB(255, 0, 0);
const COLORREF BLUE = RGB(0, 0, 255);

HWND owner = nullptr;
HWND ownerEdit = nullptr;
HWND viewer = nullptr;

LRESULT CALLBACK ownerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// A width x height bitmap of one colour, compatible with the screen.
HBITMAP makeBitmap(int width, int height, COLORREF colour) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HDC memory = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  HBRUSH brush = CreateSolidBrush(colour);
  RECT all = {0, 0, width, height};
  FillRect(memory, &all, brush);
  DeleteObject(brush);
  SelectObject(memory, previous);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

std::string caption(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

BOOL CALLBACK findViewer(HWND window, LPARAM) {
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  if (std::strcmp(className, "#32770") == 0 && GetWindow(window, GW_OWNER) == owner) {
    viewer = window;
    return FALSE;
  }
  return TRUE;
}

HWND control(int id) { return GetDlgItem(viewer, id); }

// The display area control's rectangle in the viewer's client coordinates.
RECT areaRect() {
  RECT r;
  GetWindowRect(control(IDC_PICTURE_AREA), &r);
  MapWindowPoints(nullptr, viewer, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int barWidth(int id) {
  RECT r;
  GetWindowRect(control(id), &r);
  return id == IDC_VSCROLL ? r.right - r.left : r.bottom - r.top;
}

// A pixel of the viewer's client area as drawn on the screen.
COLORREF pixelAt(int x, int y) {
  RedrawWindow(viewer, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  pumpMessages();
  HDC dc = GetDC(viewer);
  COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(viewer, dc);
  return colour;
}

int countLogLines(const char* text) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::strcpy(std::strrchr(path, '\\') + 1, "lugatix.log");
  FILE* file = std::fopen(path, "rb");
  if (!file) return -1;
  int count = 0;
  char line[5000];
  while (std::fgets(line, sizeof line, file)) {
    if (std::strstr(line, text)) ++count;
  }
  std::fclose(file);
  return count;
}

void press(int id) { SendMessageA(viewer, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(control(id))); }

struct BarState {
  bool visible;
  int low, high, position;
};
BarState bar(int id) {
  BarState state;
  state.visible = IsWindowVisible(control(id)) != FALSE;
  GetScrollRange(control(id), SB_CTL, &state.low, &state.high);
  state.position = GetScrollPos(control(id), SB_CTL);
  return state;
}

class PictureViewerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ownerProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ViewerOwner";
    RegisterClassA(&windowClass);
    // The main window's size, 100 pixels from the left edge of the screen.
    owner = CreateWindowExA(0, "ViewerOwner", "Owner", WS_POPUP | WS_VISIBLE, 100, 120, 412, 336,
                            nullptr, nullptr, instance, nullptr);
    ownerEdit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 20,
                                owner, nullptr, instance, nullptr);
    SetForegroundWindow(owner);
    SetFocus(ownerEdit);
    pumpMessages();
    gPictureViewer.create(instance, owner);
    EnumThreadWindows(GetCurrentThreadId(), findViewer, 0);
  }

  void SetUp() override {
    ASSERT_NE(nullptr, viewer);
    gPictureViewer.showPicture(nullptr, nullptr);
    SetForegroundWindow(owner);
    SetFocus(ownerEdit);
    pumpMessages();
  }
};

TEST_F(PictureViewerTest, IsCreatedHiddenFromItsTemplateBesideTheOwner) {
  gPictureViewer.showPicture(nullptr, nullptr);
  EXPECT_FALSE(IsWindowVisible(viewer));
  const LONG style = GetWindowLongA(viewer, GWL_STYLE);
  const LONG exStyle = GetWindowLongA(viewer, GWL_EXSTYLE);
  EXPECT_EQ(WS_CAPTION, style & WS_CAPTION);
  EXPECT_EQ(0, style & WS_SYSMENU);
  EXPECT_NE(0, exStyle & WS_EX_TOOLWINDOW);
  EXPECT_NE(0, exStyle & WS_EX_CLIENTEDGE);
  // 233 x 190 dialog units of client area.
  RECT units = {0, 0, 233, 190};
  MapDialogRect(viewer, &units);
  RECT client;
  GetClientRect(viewer, &client);
  EXPECT_EQ(units.right, client.right);
  EXPECT_EQ(units.bottom, client.bottom);
  struct Control {
    int id;
    const char* className;
    bool visible;
  };
  const Control controls[] = {{IDC_PICTURE_AREA, "Static", true}, {IDC_ZOOM11, "Button", true},
                              {IDC_ZOOMALL, "Button", true},       {IDC_HSCROLL, "ScrollBar", false},
                              {IDC_VSCROLL, "ScrollBar", false}};
  for (const Control& c : controls) {
    HWND window = control(c.id);
    ASSERT_NE(nullptr, window) << c.id;
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    EXPECT_EQ(0, lstrcmpiA(c.className, className)) << c.id;
    EXPECT_EQ(c.visible, (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0) << c.id;
  }
  EXPECT_NE(0, SendMessageA(control(IDC_ZOOM11), BM_GETIMAGE, IMAGE_BITMAP, 0));
  EXPECT_NE(0, SendMessageA(control(IDC_ZOOMALL), BM_GETIMAGE, IMAGE_BITMAP, 0));
}

TEST_F(PictureViewerTest, ShowsBesideTheOwnerWithoutTakingTheFocus) {
  ASSERT_EQ(owner, GetForegroundWindow());
  ASSERT_EQ(ownerEdit, GetFocus());
  const int before = countLogLines("Resim gosterildi (PictureViewer:");
  gPictureViewer.showPicture(makeBitmap(1000, 800, RED), "apple");
  pumpMessages();
  EXPECT_TRUE(IsWindowVisible(viewer));
  EXPECT_EQ("apple", caption(viewer));
  EXPECT_EQ(owner, GetForegroundWindow());
  EXPECT_EQ(ownerEdit, GetFocus());
  EXPECT_EQ(before + 1, countLogLines("Resim gosterildi (PictureViewer:"));
  // No room on the left of the owner: on its right, top edges aligned.
  RECT o, v;
  GetWindowRect(owner, &o);
  GetWindowRect(viewer, &v);
  ASSERT_LT(o.right + (v.right - v.left), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(o.right, v.left);
  EXPECT_EQ(o.top, v.top);
  // Following the owner: it stays on the right while it fits there.
  SetWindowPos(owner, nullptr, 130, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  gPictureViewer.placeBesideOwner();
  GetWindowRect(viewer, &v);
  EXPECT_EQ(130 + 412, v.left);
  EXPECT_EQ(150, v.top);
  SetWindowPos(owner, nullptr, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  gPictureViewer.placeBesideOwner();
}

TEST_F(PictureViewerTest, StartsFittedAndZoomsTo11WithCentredScrollBars) {
  gPictureViewer.showPicture(makeBitmap(1000, 800, RED), "apple");
  pumpMessages();
  EXPECT_FALSE(bar(IDC_HSCROLL).visible);
  EXPECT_FALSE(bar(IDC_VSCROLL).visible);
  const RECT area = areaRect();
  // Fitted: the centre of the area shows the picture.
  EXPECT_EQ(RED, pixelAt((area.left + area.right) / 2, (area.top + area.bottom) / 2));

  press(IDC_ZOOM11);
  const int displayWidth = area.right - area.left - 10 - barWidth(IDC_VSCROLL);
  const int displayHeight = area.bottom - area.top - 10 - barWidth(IDC_HSCROLL);
  const BarState across = bar(IDC_HSCROLL), down = bar(IDC_VSCROLL);
  EXPECT_TRUE(across.visible);
  EXPECT_TRUE(down.visible);
  EXPECT_EQ(0, across.low);
  EXPECT_EQ(1000 - displayWidth, across.high);
  EXPECT_EQ((1000 - displayWidth) / 2, across.position);
  EXPECT_EQ(0, down.low);
  EXPECT_EQ(800 - displayHeight, down.high);
  EXPECT_EQ((800 - displayHeight) / 2, down.position);

  // Line and page steps, clamped; the ends.
  struct Step {
    int request, expected;
  };
  const int max = 1000 - displayWidth, start = max / 2;
  const Step steps[] = {{SB_LINERIGHT, start + 20}, {SB_LINELEFT, start},
                        {SB_PAGERIGHT, max},        {SB_LINERIGHT, max},
                        {SB_PAGELEFT, max - 400},   {SB_PAGELEFT, 0},
                        {SB_LINELEFT, 0},           {SB_RIGHT, max},
                        {SB_ENDSCROLL, max},        {SB_LEFT, 0}};
  for (const Step& s : steps) {
    SendMessageA(viewer, WM_HSCROLL, MAKEWPARAM(s.request, 0), LPARAM(control(IDC_HSCROLL)));
    EXPECT_EQ(s.expected, bar(IDC_HSCROLL).position) << "request " << s.request;
  }
  SendMessageA(viewer, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 77), LPARAM(control(IDC_VSCROLL)));
  EXPECT_EQ(77, bar(IDC_VSCROLL).position);

  // Pressing 1:1 again centres the view again; fit hides the bars.
  press(IDC_ZOOM11);
  EXPECT_EQ(start, bar(IDC_HSCROLL).position);
  press(IDC_ZOOMALL);
  EXPECT_FALSE(bar(IDC_HSCROLL).visible);
  EXPECT_FALSE(bar(IDC_VSCROLL).visible);
  // Commands of other controls, Esc's IDCANCEL among them, do nothing.
  SendMessageA(viewer, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
  EXPECT_TRUE(IsWindowVisible(viewer));
}

TEST_F(PictureViewerTest, TheSameTitleAgainChangesNothing) {
  gPictureViewer.showPicture(makeBitmap(1000, 800, RED), "apple");
  press(IDC_ZOOM11);
  SendMessageA(viewer, WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0), LPARAM(control(IDC_HSCROLL)));
  const BarState before = bar(IDC_HSCROLL);
  const int logged = countLogLines("Resim gosterildi");
  HBITMAP again = makeBitmap(50, 50, BLUE);
  gPictureViewer.showPicture(again, "apple");
  pumpMessages();
  EXPECT_EQ(0, GetObjectType(again));  // released
  const BarState after = bar(IDC_HSCROLL);
  EXPECT_TRUE(after.visible);
  EXPECT_EQ(before.high, after.high);
  EXPECT_EQ(0, after.position);
  EXPECT_EQ(logged, countLogLines("Resim gosterildi"));
  EXPECT_TRUE(IsWindowVisible(viewer));

  // Another title starts afresh, fitted.
  gPictureViewer.showPicture(makeBitmap(1000, 800, RED), "apricot");
  EXPECT_FALSE(bar(IDC_HSCROLL).visible);
  EXPECT_EQ("apricot", caption(viewer));
  EXPECT_EQ(logged + 1, countLogLines("Resim gosterildi"));
}

TEST_F(PictureViewerTest, NoPictureHidesItAndForgetsTheTitle) {
  gPictureViewer.showPicture(makeBitmap(300, 200, RED), "apple");
  press(IDC_ZOOM11);
  EXPECT_TRUE(IsWindowVisible(viewer));
  gPictureViewer.showPicture(nullptr, nullptr);
  EXPECT_FALSE(IsWindowVisible(viewer));
  gPictureViewer.setVisible(true);  // nothing held: stays hidden
  EXPECT_FALSE(IsWindowVisible(viewer));
  // The same entry again is shown afresh, fitted.
  gPictureViewer.showPicture(makeBitmap(300, 200, RED), "apple");
  EXPECT_TRUE(IsWindowVisible(viewer));
  EXPECT_FALSE(bar(IDC_HSCROLL).visible);
  // setVisible moves between shown and hidden, never taking the focus.
  gPictureViewer.setVisible(false);
  EXPECT_FALSE(IsWindowVisible(viewer));
  gPictureViewer.setVisible(true);
  pumpMessages();
  EXPECT_TRUE(IsWindowVisible(viewer));
  EXPECT_EQ(owner, GetForegroundWindow());
  EXPECT_EQ(ownerEdit, GetFocus());
}

TEST_F(PictureViewerTest, ASmallPictureAt11LeavesTheDialogBackgroundAroundIt) {
  gPictureViewer.showPicture(makeBitmap(40, 30, BLUE), "plum");
  press(IDC_ZOOM11);
  pumpMessages();
  // Smaller than the area both ways: no bars, the picture from its top left corner.
  EXPECT_FALSE(bar(IDC_HSCROLL).visible);
  EXPECT_FALSE(bar(IDC_VSCROLL).visible);
  const RECT area = areaRect();
  const int left = area.left + 5, top = area.top + 5;
  // Whatever the area held before: a repaint without erasing (as after a scroll request)
  // draws all of it.
  HDC dc = GetDC(viewer);
  HBRUSH red = CreateSolidBrush(RED);
  RECT inside = {area.left + 3, area.top + 3, area.right - 3, area.bottom - 3};
  FillRect(dc, &inside, red);
  DeleteObject(red);
  ReleaseDC(viewer, dc);
  SendMessageA(viewer, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), LPARAM(control(IDC_HSCROLL)));
  const COLORREF background = GetSysColor(COLOR_BTNFACE);
  struct Pixel {
    int x, y;
    COLORREF colour;
  };
  const Pixel pixels[] = {
      {left, top, BLUE},
      {left + 39, top + 29, BLUE},
      {left + 40, top + 10, background},  // right of the picture
      {left + 10, top + 30, background},  // below it
      {left + 100, top + 100, background},
      {area.right - 5 - barWidth(IDC_VSCROLL) - 1, area.bottom - 5 - barWidth(IDC_HSCROLL) - 1,
       background},
  };
  for (const Pixel& p : pixels)
    EXPECT_EQ(p.colour, pixelAt(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(PictureViewerTest, DraggingInsideTheAreaPansWithTheMouseCaptured) {
  gPictureViewer.showPicture(makeBitmap(1000, 800, RED), "apple");
  press(IDC_ZOOM11);
  const RECT area = areaRect();
  const int x = area.left + 50, y = area.top + 50;
  const int startX = bar(IDC_HSCROLL).position, startY = bar(IDC_VSCROLL).position;
  // Outside the display area (the button row): no drag.
  SendMessageA(viewer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(area.left + 2, 2));
  EXPECT_NE(viewer, GetCapture());
  SendMessageA(viewer, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(area.left + 40, 30));
  EXPECT_EQ(startX, bar(IDC_HSCROLL).position);
  SendMessageA(viewer, WM_LBUTTONUP, 0, MAKELPARAM(area.left + 40, 30));

  SendMessageA(viewer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  EXPECT_EQ(viewer, GetCapture());
  SendMessageA(viewer, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 30, y - 10));
  EXPECT_EQ(startX - 30, bar(IDC_HSCROLL).position);
  EXPECT_EQ(startY + 10, bar(IDC_VSCROLL).position);
  // Far outside the window (negative client positions): clamped at the far ends.
  SendMessageA(viewer, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-2000 & 0xFFFF, -2000 & 0xFFFF));
  EXPECT_EQ(bar(IDC_HSCROLL).high, bar(IDC_HSCROLL).position);
  EXPECT_EQ(bar(IDC_VSCROLL).high, bar(IDC_VSCROLL).position);
  SendMessageA(viewer, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  EXPECT_EQ(nullptr, GetCapture());
  SendMessageA(viewer, WM_MOUSEMOVE, 0, MAKELPARAM(x + 300, y + 300));
  EXPECT_EQ(bar(IDC_HSCROLL).high, bar(IDC_HSCROLL).position);
}

TEST_F(PictureViewerTest, TheHandCursorOnlyAt11OverTheDisplayArea) {
  gPictureViewer.showPicture(makeBitmap(1000, 800, RED), "apple");
  pumpMessages();
  HCURSOR hand = LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_PICTURE_HAND));
  ASSERT_NE(nullptr, hand);
  const RECT area = areaRect();
  struct Case {
    bool actualSize;
    int x, y;
    bool handExpected;
  };
  const Case cases[] = {
      {false, area.left + 50, area.top + 50, false},
      {true, area.left + 50, area.top + 50, true},
      {true, area.left + 2, area.top + 50, false},  // on the frame, outside the display
      {true, area.left + 50, 3, false},             // the button row
  };
  for (const Case& c : cases) {
    press(c.actualSize ? IDC_ZOOM11 : IDC_ZOOMALL);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    SetCursorPos(clientToScreen(viewer, c.x, c.y).x, clientToScreen(viewer, c.x, c.y).y);
    SendMessageA(viewer, WM_SETCURSOR, WPARAM(viewer), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(c.handExpected, GetCursor() == hand) << c.actualSize << " " << c.x << "," << c.y;
  }
}

}  // namespace
