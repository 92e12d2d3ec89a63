#include "mywords/favouriteStar.h"

#include <cmath>

#include "appGlobals.h"
#include "errors.h"
#include "window/theme.h"

HWND favouriteStar = nullptr;

void createFavouriteStar() {
  favouriteStar = CreateWindowExW(0, L"BUTTON", L"Sık kullanılan",
                                  WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 0, 0, mainWindow,
                                  nullptr, appInstance, nullptr);
  if (!favouriteStar) fatalError("Could not create button control");
}

void showFavouriteStar(bool shown) {
  if (!favouriteStar) return;
  EnableWindow(favouriteStar, shown);
  InvalidateRect(favouriteStar, nullptr, TRUE);
  NotifyWinEvent(EVENT_OBJECT_STATECHANGE, favouriteStar, OBJID_CLIENT, CHILDID_SELF);
}

namespace {

HBRUSH brushOf(const SchemeColour& colour) { return CreateSolidBrush(colourRef(colour)); }

// A five-pointed star in the middle of area, its points up.
void starPoints(const RECT& area, POINT (&points)[10]) {
  double width = area.right - area.left, height = area.bottom - area.top;
  double outer = (width < height ? width : height) * 0.42, inner = outer * 0.42;
  double cx = area.left + width / 2.0, cy = area.top + height / 2.0 + outer * 0.08;
  for (int i = 0; i < 10; ++i) {
    double radius = i % 2 ? inner : outer;
    double angle = -1.5707963267948966 + i * 0.6283185307179586;  // from the top, 36 degrees on
    points[i] = {LONG(std::lround(cx + radius * std::cos(angle))),
                 LONG(std::lround(cy + radius * std::sin(angle)))};
  }
}

}  // namespace

namespace {

// The star as last drawn, kept: each entry shown draws the star again, and most often the same.
struct DrawnStar {
  HBITMAP bitmap = nullptr;
  int width = 0, height = 0;
  const ColourScheme* colours = nullptr;
  bool shown = false, favourite = false;
};
DrawnStar drawn;

// The star on its face at width x height: drawn four times as large and shrunk with halftone,
// since GDI's polygons have no smooth edges.
HBITMAP drawStar(HDC dc, int width, int height, const ColourScheme& colours, bool shown,
                 bool favourite) {
  constexpr int SAMPLES = 4;
  RECT large = {0, 0, width * SAMPLES, height * SAMPLES};
  HDC canvas = CreateCompatibleDC(dc);
  HBITMAP big = CreateCompatibleBitmap(dc, large.right, large.bottom);
  HGDIOBJ oldBig = SelectObject(canvas, big);
  HBRUSH face = brushOf(colours.face);
  FillRect(canvas, &large, face);
  DeleteObject(face);
  if (shown) {
    POINT points[10];
    starPoints(large, points);
    HPEN edge = CreatePen(PS_SOLID, large.bottom / 14 + SAMPLES,
                          colourRef(favourite ? colours.starEdge : colours.starOffEdge));
    HBRUSH fill = favourite ? brushOf(colours.starFill) : brushOf(colours.face);
    HGDIOBJ oldPen = SelectObject(canvas, edge);
    HGDIOBJ oldBrush = SelectObject(canvas, fill);
    Polygon(canvas, points, 10);
    SelectObject(canvas, oldPen);
    SelectObject(canvas, oldBrush);
    DeleteObject(edge);
    DeleteObject(fill);
  }
  HDC smallDc = CreateCompatibleDC(dc);
  HBITMAP small = CreateCompatibleBitmap(dc, width, height);
  HGDIOBJ oldSmall = SelectObject(smallDc, small);
  SetStretchBltMode(smallDc, HALFTONE);
  SetBrushOrgEx(smallDc, 0, 0, nullptr);
  StretchBlt(smallDc, 0, 0, width, height, canvas, 0, 0, large.right, large.bottom, SRCCOPY);
  SelectObject(smallDc, oldSmall);
  DeleteDC(smallDc);
  SelectObject(canvas, oldBig);
  DeleteObject(big);
  DeleteDC(canvas);
  return small;
}

}  // namespace

void drawFavouriteStar(const DRAWITEMSTRUCT& item, bool shown, bool favourite) {
  const ColourScheme& colours = schemeColours();
  HDC dc = item.hDC;
  int width = item.rcItem.right - item.rcItem.left, height = item.rcItem.bottom - item.rcItem.top;
  if (!drawn.bitmap || drawn.width != width || drawn.height != height ||
      drawn.colours != &colours || drawn.shown != shown || drawn.favourite != favourite) {
    if (drawn.bitmap) DeleteObject(drawn.bitmap);
    drawn = {drawStar(dc, width, height, colours, shown, favourite), width, height, &colours,
             shown, favourite};
  }
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, drawn.bitmap);
  BitBlt(dc, item.rcItem.left, item.rcItem.top, width, height, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -1, -1);
    DrawFocusRect(dc, &focus);
  }
}
