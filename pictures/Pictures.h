// The entry picture lookup in the folder "resim" beside the executable.
#pragma once

#include <windows.h>

class Pictures {
 public:
  virtual ~Pictures();
  // Looks for the picture folder once at start-up; true when the lookup is on.
  bool start();
  bool isEnabled() const { return enabled; }
  // The picture of an English headword, owned by the caller, or none.
  HBITMAP findPicture(const char* headword);

 private:
  bool enabled = false;
  char* folder = nullptr;  // the picture folder's full path ending in a backslash
};

extern Pictures gPictures;
