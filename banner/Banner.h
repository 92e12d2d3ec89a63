// The banner set shown in the skin's banner frame: read from "banner.dat" and the images in
// the folder "banner" beside the executable, rotated on the main window's timer.
#pragma once

#include <windows.h>

#include <sys/timeb.h>

#include "appGlobals.h"

constexpr int MAX_BANNERS = 1000;

// What an update reads of the banner object, copied on the user-interface thread when the update
// starts. The update thread runs detached and may still be downloading when the process ends and
// destroys the static banner object, so it works on this copy, which it owns and frees.
struct BannerUpdateSource {
  char baseUrl[5000];
  wchar_t folderPath[PATH_BUFFER_SIZE];
  int year, month, day;
};

class Banner {
 public:
  Banner();  // static: loads string 11, the server's base URL
  virtual ~Banner();

  // (Re)loads the whole set from the folder; true when at least one banner was loaded.
  bool start();
  // Reads one definition file into the set.
  bool readDefinitions(const wchar_t* path);
  // Appends a banner: the link is copied, the bitmap taken over.
  void addBanner(HBITMAP bitmap, const char* link, int displayTime);
  // Releases every bitmap and link of the set and both paths.
  void clear();

  // One timer step; true when the banner strip must be drawn again.
  bool tick();
  bool hasBanners() const { return count > 0; }
  HBITMAP currentBitmap() const { return count > 0 ? bitmaps[current] : nullptr; }
  const char* currentUrl() const { return count > 0 ? links[current] : nullptr; }
  // Starts the daily update of the banner folder from the server on a thread of its own;
  // does nothing but log while an earlier update is still running.
  void startUpdate();
  // The whole update, on the update thread: the server's "banner.dat", its images, the swap.
  // True when the new files are in place.
  static bool runUpdate(const BannerUpdateSource& source);
  // Downloads the base URL followed by name into the folder's underscore name of it.
  static bool download(const BannerUpdateSource& source, const char* name);

 private:
  char baseUrl[5000];
  struct _timeb lastSwitch;
  int current;
  int durations[MAX_BANNERS];
  char* links[MAX_BANNERS];
  HBITMAP bitmaps[MAX_BANNERS];
  wchar_t* definitionPath;
  wchar_t* folderPath;  // ends in a backslash
  int day, month, year;
  struct _timeb lastUpdateStart;
  int count;
};

extern Banner gBanner;

// Set by the update thread as its last action, to how the update ended; the timer step tests and
// clears it, and reloads the set only after a swap.
extern volatile LONG gBannerUpdateDone;
constexpr LONG BANNER_UPDATE_SWAPPED = 1;
constexpr LONG BANNER_UPDATE_NOTHING_NEW = 2;

// The update thread's procedure; its parameter is a heap BannerUpdateSource that it frees.
DWORD WINAPI bannerUpdateThread(LPVOID parameter);
