// The entry picture lookup in the folder "resim" beside the executable.
#pragma once

#include <windows.h>

#include <string>

class Pictures {
 public:
  virtual ~Pictures() = default;
  // Looks for the picture folder once at start-up; true when the lookup is on.
  bool start();
  bool isEnabled() const { return enabled; }
  // The picture of an English headword (code page 1254), owned by the caller, or none.
  HBITMAP findPicture(const char* headword);

 private:
  bool enabled = false;
  std::wstring folder;  // the picture folder's full path ending in a backslash
};

extern Pictures gPictures;
