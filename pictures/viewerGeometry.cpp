#include "viewerGeometry.h"

ViewRect fitPicture(const ViewRect& area, int bitmapWidth, int bitmapHeight) {
  ViewRect drawn = area;
  if (bitmapWidth <= 0 || bitmapHeight <= 0 || area.width <= 0 || area.height <= 0) return drawn;
  const double a = double(area.width) / bitmapWidth;
  const double b = double(area.height) / bitmapHeight;
  if (a >= b) {
    // The height limits: narrower than the area, centred across.
    drawn.width = int(b / a * area.width);
    drawn.x = area.x + (area.width - drawn.width) / 2;
  } else {
    // The width limits: lower than the area, centred up and down.
    drawn.height = int(a / b * area.height);
    drawn.y = area.y + (area.height - drawn.height) / 2;
  }
  return drawn;
}

ScrollStart startScroll(int pictureSize, int displaySize) {
  ScrollStart start;
  start.max = pictureSize - displaySize;
  start.barShown = start.max > 0;
  start.position = start.barShown ? start.max / 2 : 0;
  return start;
}

int scrollTo(int request, int position, int thumbPosition, int max) {
  switch (request) {
    case SCROLL_LINE_BACK:
      position -= SCROLL_LINE_STEP;
      return position < 0 ? 0 : position;
    case SCROLL_LINE_ON:
      position += SCROLL_LINE_STEP;
      return position > max ? max : position;
    case SCROLL_PAGE_BACK:
      position -= SCROLL_PAGE_STEP;
      return position < 0 ? 0 : position;
    case SCROLL_PAGE_ON:
      position += SCROLL_PAGE_STEP;
      return position > max ? max : position;
    case SCROLL_THUMB_POSITION:
    case SCROLL_THUMB_TRACK:
      return thumbPosition;
    case SCROLL_START:
      return 0;
    case SCROLL_END:
      return max;
    default:
      return position;
  }
}

int panBy(int position, int delta, int max) {
  position -= delta;
  if (position > max) position = max;
  if (position < 0) position = 0;
  return position;
}

Span coveredSpan(int scroll, int displaySize, int pictureSize) {
  Span span;
  span.start = scroll < 0 ? -scroll : 0;
  span.end = pictureSize - scroll;
  if (span.end > displaySize) span.end = displaySize;
  if (span.start > displaySize) span.start = displaySize;
  if (span.end < span.start) span.end = span.start;
  return span;
}

int placeBeside(int& side, int ownerLeft, int ownerRight, int viewerWidth, int screenWidth) {
  if (side == 0) {
    int x = ownerLeft - viewerWidth;
    if (x < 0 && ownerRight + viewerWidth < screenWidth) {
      x = ownerRight;
      side = 1;
    }
    return x;
  }
  int x = ownerRight;
  if (ownerRight + viewerWidth > screenWidth && ownerLeft - viewerWidth >= 0) {
    x = ownerLeft - viewerWidth;
    side = 0;
  }
  return x;
}
