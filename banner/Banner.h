// The banner set shown in the skin's banner frame.
#pragma once

#include <windows.h>

class Banner {
 public:
  virtual ~Banner() {}
  void start();
  // Called every 100 ms; true when the banner shown changed.
  bool tick();
  bool hasBanners() const { return false; }
  HBITMAP currentBitmap() const { return nullptr; }
  RECT bannerRect() const { return RECT{8, 284, 307, 332}; }
  // The link of the banner shown, or none.
  const char* currentUrl() const { return nullptr; }
};

extern Banner gBanner;
