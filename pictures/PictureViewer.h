// The small window beside the main window that shows the picture of the entry on display.
#pragma once

#include <windows.h>

INT_PTR CALLBACK PictureViewerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

class PictureViewer {
 public:
  // Makes itself the viewer to which PictureViewerProc forwards every message.
  PictureViewer();
  virtual ~PictureViewer();
  // Creates the hidden viewer window beside owner; every failure is fatal. Returns 1.
  int create(HINSTANCE instance, HWND owner);
  // Takes over bitmap; none hides the viewer. The same title again changes nothing.
  void showPicture(HBITMAP bitmap, const char* title);
  // Moves the viewer beside the main window, on the side it sits on while it fits there.
  void placeBesideOwner();
  // Shows the viewer without activating it when visible is set and a picture is held;
  // hides it otherwise.
  void setVisible(bool visible);
  // The viewer's window (nullptr before create), for its owner to style.
  HWND window() const { return dialog; }
  // The zoom buttons' faces for the screen's scale; the viewer owns them from here on.
  void setZoomFaces(HBITMAP zoom11Face, HBITMAP zoomAllFace);

 private:
  friend INT_PTR CALLBACK PictureViewerProc(HWND, UINT, WPARAM, LPARAM);

  void layout();
  void paint(HDC dc);
  void raiseOwner();
  void onHScroll(int request, int position);
  void onVScroll(int request, int position);
  void beginDrag(int x, int y);
  void dragTo(int x, int y);
  void endDrag();
  BOOL onSetCursor();
  bool inDisplay(int x, int y) const;
  void dropPicture();

  int side = 0;  // 0 left of the main window, 1 right
  int dragAnchorX = 0, dragAnchorY = 0;  // screen position at the last drag step
  int dragging = 0;
  int scrollY = 0;  // top row shown in 1:1 mode
  int scrollX = 0;  // leftmost column shown in 1:1 mode
  int scrollMaxX = 0;
  int scrollMaxY = 0;
  HCURSOR handCursor = nullptr;
  int actualSize = 0;  // 1: the picture at its own size, 0: fitted to the display area
  char* title = nullptr;  // owned
  HBITMAP bitmap = nullptr;  // owned
  int bitmapWidth = 0, bitmapHeight = 0;
  HWND ownerWindow = nullptr;
  HWND dialog = nullptr;
  RECT displayRect = {0, 0, 0, 0};  // viewer client coordinates
  HWND zoom11Button = nullptr, zoomAllButton = nullptr, hScrollBar = nullptr, vScrollBar = nullptr;
};

extern PictureViewer gPictureViewer;
