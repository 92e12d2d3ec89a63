// The entry picture lookup in the folder "resim" beside the executable.
#pragma once

#include <windows.h>

class Pictures {
 public:
  virtual ~Pictures() {}
  void start();
  bool isEnabled() const { return enabled; }
  // The picture of an English headword, owned by the caller, or none.
  HBITMAP findPicture(const char* headword);

 private:
  bool enabled = false;
};

extern Pictures gPictures;
