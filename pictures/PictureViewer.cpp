#include "PictureViewer.h"

PictureViewer gPictureViewer;

int PictureViewer::create(HINSTANCE, HWND) { return 1; }

void PictureViewer::showPicture(HBITMAP bitmap, const char*) {
  if (bitmap) DeleteObject(bitmap);
}

void PictureViewer::placeBesideOwner() {}

void PictureViewer::setVisible(bool) {}
