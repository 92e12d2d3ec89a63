// The small window beside the main window that shows the picture of the entry on display.
#pragma once

#include <windows.h>

class PictureViewer {
 public:
  virtual ~PictureViewer() {}
  int create(HINSTANCE instance, HWND owner);
  // Takes over bitmap; none hides the viewer.
  void showPicture(HBITMAP bitmap, const char* title);
  void placeBesideOwner();
  void setVisible(bool visible);
};

extern PictureViewer gPictureViewer;
