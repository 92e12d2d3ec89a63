#include "PictureViewer.h"

#include <cstdlib>
#include <cstring>

#include "Logger.h"
#include "errors.h"
#include "resource.h"
#include "textCodePage.h"
#include "viewerGeometry.h"

namespace {
// The one viewer, to which the dialog procedure forwards every message.
PictureViewer* theViewer = nullptr;

int signedLow(LPARAM value) { return short(LOWORD(value)); }
int signedHigh(LPARAM value) { return short(HIWORD(value)); }

HWND findControl(HWND dialog, int id, const char* failure) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) fatalError(failure);
  return control;
}
}  // namespace

PictureViewer gPictureViewer;

PictureViewer::PictureViewer() { theViewer = this; }

PictureViewer::~PictureViewer() {
  if (bitmap) DeleteObject(bitmap);
  std::free(title);
  if (theViewer == this) theViewer = nullptr;
}

int PictureViewer::create(HINSTANCE instance, HWND owner) {
  dialog = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_PICTURE_VIEWER), owner,
                              PictureViewerProc, 0);
  if (!dialog) fatalError("Resim gosterme penceresi yaratilamadi!");
  handCursor = LoadCursorW(instance, MAKEINTRESOURCEW(IDC_PICTURE_HAND));
  if (!handCursor) fatalError("Could not load IDC_HAND cursor!");
  HBITMAP zoom11Face = LoadBitmapW(instance, MAKEINTRESOURCEW(IDB_ZOOM11));
  if (!zoom11Face) fatalError("Could not load bitmap resource IDB_ZOOM11");
  HBITMAP zoomAllFace = LoadBitmapW(instance, MAKEINTRESOURCEW(IDB_ZOOMALL));
  if (!zoomAllFace) fatalError("Could not load bitmap resource IDB_ZOOMALL");
  zoom11Button = findControl(dialog, IDC_ZOOM11, "Resim gosterme pencere kaynaginda IDC_ZOOM11 bulunamadi!");
  zoomAllButton =
      findControl(dialog, IDC_ZOOMALL, "Resim gosterme pencere kaynaginda IDC_ZOOMALL bulunamadi!");
  SendMessageW(zoom11Button, BM_SETIMAGE, IMAGE_BITMAP, LPARAM(zoom11Face));
  SendMessageW(zoomAllButton, BM_SETIMAGE, IMAGE_BITMAP, LPARAM(zoomAllFace));
  hScrollBar =
      findControl(dialog, IDC_HSCROLL, "Resim gosterme pencere kaynaginda IDC_HSCROLL bulunamadi!");
  vScrollBar =
      findControl(dialog, IDC_VSCROLL, "Resim gosterme pencere kaynaginda IDC_VSCROLL bulunamadi!");
  ownerWindow = owner;
  placeBesideOwner();
  return 1;
}

void PictureViewer::setZoomFaces(HBITMAP zoom11Face, HBITMAP zoomAllFace) {
  const struct {
    HWND button;
    HBITMAP face;
  } faces[] = {{zoom11Button, zoom11Face}, {zoomAllButton, zoomAllFace}};
  for (const auto& f : faces) {
    if (!f.button || !f.face) continue;
    LRESULT earlier = SendMessageW(f.button, BM_SETIMAGE, IMAGE_BITMAP, LPARAM(f.face));
    if (earlier) DeleteObject(reinterpret_cast<HBITMAP>(earlier));
  }
}

void PictureViewer::dropPicture() {
  if (bitmap) DeleteObject(bitmap);
  bitmap = nullptr;
  std::free(title);
  title = nullptr;
}

void PictureViewer::showPicture(HBITMAP newBitmap, const char* newTitle) {
  if (!newBitmap) {
    dropPicture();
    if (dialog) ShowWindow(dialog, SW_HIDE);
    return;
  }
  if (!newTitle) newTitle = "";
  if (title && std::strcmp(title, newTitle) == 0) {
    // The same entry again: the viewer keeps its picture, zoom mode and scroll positions.
    DeleteObject(newBitmap);
    return;
  }
  if (bitmap) DeleteObject(bitmap);
  bitmap = newBitmap;
  BITMAP info;
  std::memset(&info, 0, sizeof info);
  GetObjectW(bitmap, sizeof info, &info);
  bitmapWidth = info.bmWidth;
  bitmapHeight = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  actualSize = 0;
  if (dialog) {
    layout();
    SetWindowTextW(dialog, wideFrom1254(newTitle).c_str());
    ShowWindow(dialog, SW_SHOWNOACTIVATE);
  }
  placeBesideOwner();
  std::free(title);
  const std::size_t length = std::strlen(newTitle);
  title = static_cast<char*>(std::malloc(length + 1));
  if (title) std::memcpy(title, newTitle, length + 1);
  gLogger->log("Resim gosterildi", LOG_HERE);
}

void PictureViewer::placeBesideOwner() {
  if (!dialog || !ownerWindow) return;
  RECT viewer, owner;
  GetWindowRect(dialog, &viewer);
  GetWindowRect(ownerWindow, &owner);
  const int x = placeBeside(side, owner.left, owner.right, viewer.right - viewer.left,
                            GetSystemMetrics(SM_CXSCREEN));
  SetWindowPos(dialog, nullptr, x, owner.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void PictureViewer::setVisible(bool visible) {
  if (!dialog) return;
  ShowWindow(dialog, visible && bitmap ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void PictureViewer::layout() {
  if (!bitmap) return;
  HWND area = GetDlgItem(dialog, IDC_PICTURE_AREA);
  if (!area) {
    fatalError("Resim gosterme pencere kaynaginda gosterme alani kaynagi bulunamadi!");
  }
  GetWindowRect(area, &displayRect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&displayRect), 2);
  InflateRect(&displayRect, -5, -5);
  if (!actualSize) {
    ShowWindow(hScrollBar, SW_HIDE);
    ShowWindow(vScrollBar, SW_HIDE);
  } else {
    ShowWindow(hScrollBar, SW_SHOW);
    ShowWindow(vScrollBar, SW_SHOW);
    RECT bar;
    GetWindowRect(vScrollBar, &bar);
    displayRect.right -= bar.right - bar.left;
    GetWindowRect(hScrollBar, &bar);
    displayRect.bottom -= bar.bottom - bar.top;
    const ScrollStart across = startScroll(bitmapWidth, displayRect.right - displayRect.left);
    scrollMaxX = across.max;
    if (across.barShown) SetScrollRange(hScrollBar, SB_CTL, 0, scrollMaxX, TRUE);
    else ShowWindow(hScrollBar, SW_HIDE);
    scrollX = across.position;
    const ScrollStart down = startScroll(bitmapHeight, displayRect.bottom - displayRect.top);
    scrollMaxY = down.max;
    if (down.barShown) SetScrollRange(vScrollBar, SB_CTL, 0, scrollMaxY, TRUE);
    else ShowWindow(vScrollBar, SW_HIDE);
    scrollY = down.position;
    SetScrollPos(hScrollBar, SB_CTL, scrollX, TRUE);
    SetScrollPos(vScrollBar, SB_CTL, scrollY, TRUE);
  }
  UpdateWindow(dialog);
  InvalidateRect(dialog, nullptr, TRUE);
}

void PictureViewer::paint(HDC dc) {
  if (!bitmap) return;
  const int x = displayRect.left, y = displayRect.top;
  const int w = displayRect.right - displayRect.left, h = displayRect.bottom - displayRect.top;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  if (actualSize) {
    // Only the part of the area that the picture covers is copied from it; the rest, when the
    // picture is smaller than the area, takes the dialog's background.
    const Span across = coveredSpan(scrollX, w, bitmapWidth);
    const Span down = coveredSpan(scrollY, h, bitmapHeight);
    const int saved = SaveDC(dc);
    ExcludeClipRect(dc, x + across.start, y + down.start, x + across.end, y + down.end);
    FillRect(dc, &displayRect, GetSysColorBrush(COLOR_BTNFACE));
    RestoreDC(dc, saved);
    if (across.end > across.start && down.end > down.start) {
      BitBlt(dc, x + across.start, y + down.start, across.end - across.start,
             down.end - down.start, memory, scrollX + across.start, scrollY + down.start, SRCCOPY);
    }
  } else {
    const ViewRect drawn = fitPicture(ViewRect{x, y, w, h}, bitmapWidth, bitmapHeight);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, drawn.x, drawn.y, drawn.width, drawn.height, memory, 0, 0, bitmapWidth,
               bitmapHeight, SRCCOPY);
  }
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void PictureViewer::raiseOwner() {
  SetWindowPos(ownerWindow, dialog, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void PictureViewer::onHScroll(int request, int position) {
  scrollX = scrollTo(request, scrollX, position, scrollMaxX);
  SetScrollPos(hScrollBar, SB_CTL, scrollX, TRUE);
  InvalidateRect(dialog, nullptr, FALSE);
}

void PictureViewer::onVScroll(int request, int position) {
  scrollY = scrollTo(request, scrollY, position, scrollMaxY);
  SetScrollPos(vScrollBar, SB_CTL, scrollY, TRUE);
  InvalidateRect(dialog, nullptr, FALSE);
}

bool PictureViewer::inDisplay(int x, int y) const {
  return x >= displayRect.left && x < displayRect.right && y >= displayRect.top &&
         y < displayRect.bottom;
}

void PictureViewer::beginDrag(int x, int y) {
  if (!inDisplay(x, y)) return;
  SetCapture(dialog);
  POINT p = {x, y};
  ClientToScreen(dialog, &p);
  dragAnchorX = p.x;
  dragAnchorY = p.y;
  dragging = 1;
}

void PictureViewer::dragTo(int x, int y) {
  if (!dragging) return;
  POINT p = {x, y};
  ClientToScreen(dialog, &p);
  const int dx = p.x - dragAnchorX, dy = p.y - dragAnchorY;
  dragAnchorX = p.x;
  dragAnchorY = p.y;
  scrollY = panBy(scrollY, dy, scrollMaxY);
  scrollX = panBy(scrollX, dx, scrollMaxX);
  SetScrollPos(hScrollBar, SB_CTL, scrollX, TRUE);
  SetScrollPos(vScrollBar, SB_CTL, scrollY, TRUE);
  InvalidateRect(dialog, nullptr, FALSE);
}

void PictureViewer::endDrag() {
  if (!dragging) return;
  ReleaseCapture();
  dragging = 0;
}

BOOL PictureViewer::onSetCursor() {
  if (!actualSize) return FALSE;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(dialog, &p);
  if (!inDisplay(p.x, p.y)) return FALSE;
  SetCursor(handCursor);
  return TRUE;
}

INT_PTR CALLBACK PictureViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PictureViewer* viewer = theViewer;
  if (!viewer) return 0;
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_ACTIVE || LOWORD(wParam) == WA_CLICKACTIVE) viewer->raiseOwner();
      return 0;
    case WM_PAINT:
      if (GetUpdateRect(window, nullptr, FALSE)) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        viewer->paint(dc);
        EndPaint(window, &ps);
      }
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_SETCURSOR:
      return viewer->onSetCursor();
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_ZOOM11) {
        viewer->actualSize = 1;
        viewer->layout();
      } else if (LOWORD(wParam) == IDC_ZOOMALL) {
        viewer->actualSize = 0;
        viewer->layout();
      }
      return 0;
    case WM_HSCROLL:
      viewer->onHScroll(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_VSCROLL:
      viewer->onVScroll(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      viewer->beginDrag(signedLow(lParam), signedHigh(lParam));
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_MOUSEMOVE:
      viewer->dragTo(signedLow(lParam), signedHigh(lParam));
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_LBUTTONUP:
      viewer->endDrag();
      return DefWindowProcW(window, message, wParam, lParam);
    default:
      return 0;
  }
}
