// The picture viewer's arithmetic: fitting, 1:1 scrolling, placing beside the main window.
// No platform types: everything is plain integers, tested natively.
#pragma once

// A rectangle as origin and extent, in pixels.
struct ViewRect {
  int x, y, width, height;
};

// Where a bitmapWidth x bitmapHeight picture is drawn in fit mode inside area: scaled up or
// down to fill the area along one axis, keeping its proportions, centred along the other.
ViewRect fitPicture(const ViewRect& area, int bitmapWidth, int bitmapHeight);

// One axis of the 1:1 view: how far the picture scrolls and where the view starts.
struct ScrollStart {
  int max;        // picture size minus display size (zero or negative when it fits)
  int position;   // max / 2 when the picture is larger, else 0
  bool barShown;  // the scroll bar shows only when the picture is larger than the area
};
ScrollStart startScroll(int pictureSize, int displaySize);

// Scroll bar request codes, the values of the system's SB_ codes.
enum ScrollRequest {
  SCROLL_LINE_BACK = 0,   // SB_LINELEFT, SB_LINEUP
  SCROLL_LINE_ON = 1,     // SB_LINERIGHT, SB_LINEDOWN
  SCROLL_PAGE_BACK = 2,   // SB_PAGELEFT, SB_PAGEUP
  SCROLL_PAGE_ON = 3,     // SB_PAGERIGHT, SB_PAGEDOWN
  SCROLL_THUMB_POSITION = 4,
  SCROLL_THUMB_TRACK = 5,
  SCROLL_START = 6,       // SB_LEFT, SB_TOP
  SCROLL_END = 7,         // SB_RIGHT, SB_BOTTOM
};
constexpr int SCROLL_LINE_STEP = 20;   // picture pixels
constexpr int SCROLL_PAGE_STEP = 400;  // picture pixels

// The new position after a scroll bar request; thumbPosition is the position the message
// carries (used unclamped for the thumb requests). Other codes leave position unchanged.
int scrollTo(int request, int position, int thumbPosition, int max);

// A drag step of delta pixels (pointer movement) moves the view the other way: position -
// delta, then at most max, then at least 0.
int panBy(int position, int delta, int max);

// The part of the display area along one axis that a 1:1 picture covers when the view starts
// at scroll: [start, end) relative to the area's edge; empty (start == end) when none.
struct Span {
  int start, end;
};
Span coveredSpan(int scroll, int displaySize, int pictureSize);

// The viewer's left edge beside the main window (ownerLeft .. ownerRight) on a screen
// screenWidth pixels wide. side (0 left, 1 right) sticks: it changes only when the viewer does
// not fit on its side and fits on the other.
int placeBeside(int& side, int ownerLeft, int ownerRight, int viewerWidth, int screenWidth);
