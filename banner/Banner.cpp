#include "Banner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Logger.h"
#include "appGlobals.h"
#include "bannerDefinitions.h"
#include "errors.h"
#include "loadPicture.h"
#include "resource.h"
#include "tools.h"

Banner gBanner;
volatile LONG gBannerUpdateDone = 0;

namespace {

constexpr long UPDATE_PERIOD_SECONDS = 86400;

void logLine(const char* text) { gLogger->log(text, LOG_HERE); }

bool readWholeFile(const char* path, std::string& bytes, bool& readError) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  char chunk[8192];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  readError = std::ferror(file) != 0;
  std::fclose(file);
  return true;
}

}  // namespace

Banner::Banner()
    : lastSwitch(), current(0), durations(), links(), bitmaps(), definitionPath(nullptr),
      folderPath(nullptr), day(0), month(0), year(0), lastUpdateStart(), count(0) {
  loadResString(IDS_BANNER_BASE_URL, baseUrl, sizeof baseUrl);
}

Banner::~Banner() { clear(); }

void Banner::clear() {
  for (int i = 0; i < count; ++i) {
    DeleteObject(bitmaps[i]);
    std::free(links[i]);
    bitmaps[i] = nullptr;
    links[i] = nullptr;
  }
  count = 0;
  current = 0;
  std::free(definitionPath);
  std::free(folderPath);
  definitionPath = nullptr;
  folderPath = nullptr;
}

void Banner::addBanner(HBITMAP bitmap, const char* link, int displayTime) {
  bitmaps[count] = bitmap;
  links[count] = _strdup(link);
  durations[count] = displayTime;
  ++count;
}

bool Banner::start() {
  clear();
  char folder[PATH_BUFFER_SIZE];
  executableFolder(folder, sizeof folder);
  char path[PATH_BUFFER_SIZE];
  std::snprintf(path, sizeof path, "%s\\%s\\", folder, "banner");
  folderPath = _strdup(path);
  logLine(folderPath);
  if (!directoryExists(folderPath)) {
    logLine("Banners klasoru yok, Banner klasoru yaratilacak.");
    if (!CreateDirectoryA(folderPath, nullptr)) {
      logLine("Banners klasoru yaratilamadi. sebep:");
      logLastError();
      return false;
    }
  }
  std::snprintf(path, sizeof path, "%s%s", folderPath, "banner.dat");
  definitionPath = _strdup(path);
  logLine(definitionPath);
  if (!fileExists(definitionPath)) {
    logLine("Banner tanim dosyasi yok, Banner sistemi calismayacak!");
    return false;
  }
  count = 0;
  current = 0;
  if (!readDefinitions(definitionPath)) {
    logLine("Banner sistemi hata yuzunden iptal edildi!");
    return false;
  }
  _ftime(&lastSwitch);
  logLine("Banner sistem basari ile baslatildi");
  return true;
}

bool Banner::readDefinitions(const char* path) {
  std::string bytes;
  bool readError = false;
  if (!readWholeFile(path, bytes, readError)) {
    logLine("Banner tanim dosyasi acilamadi!");
    return false;
  }
  logLine("banner tanim dosyasi okunuyor");
  BannerTextReader reader;
  startBannerText(&reader, bytes.data(), bytes.size());
  static char piece[kBannerLineBuffer];
  static BannerLine line;
  static char message[3 * kBannerLineBuffer];
  bool datePending = true;
  while (readBannerLine(&reader, piece)) {
    classifyBannerLine(piece, datePending, count, &line);
    switch (line.kind) {
      case kBannerComment:
        break;
      case kBannerBadDate:
        year = line.date.year;
        month = line.date.month;
        day = line.date.day;
        logLine("Tarih satiri hatali-> YYYY-MM-DD formatinda degil!!!");
        logLine(line.text);
        return false;
      case kBannerDate:
        year = line.date.year;
        month = line.date.month;
        day = line.date.day;
        std::snprintf(message, sizeof message, "Okunan tarih -> YIL=%d,AY=%d,GUN=%d", year, month,
                      day);
        logLine(message);
        datePending = false;
        break;
      case kBannerBadEntry:
        logLine("Banner tanim satiri hatali-> \"<resimismi> <URL>\" <saniye> formatinda degil!!!");
        logLine(line.text);
        break;
      case kBannerUnsafeImage:
        // An image name is a file in the banner folder and a path under the server's address:
        // anything but a plain name could reach outside both.
        logLine("Banner tanim satirindaki resim adi duz bir dosya adi degil, bu satir kullanilmiyor:");
        logLine(line.text);
        break;
      case kBannerOverLimit:
        logLine("Banner sayisi sinira ulasti (1000), bu satir kullanilmiyor:");
        logLine(line.text);
        break;
      case kBannerEntry: {
        char imagePath[2 * kBannerLineBuffer];
        std::snprintf(imagePath, sizeof imagePath, "%s%s", folderPath, line.image);
        HBITMAP bitmap = loadPicture(imagePath);
        if (!bitmap) {
          logLine("Banner tanim satirindaki resim doldurulamadi, bu satir kullanilmiyor:");
          logLine(line.text);
          break;
        }
        addBanner(bitmap, line.link, line.displayTime);
        std::snprintf(message, sizeof message, "Okunan banner -> RESIM=\"%s\",URL=\"%s\",SURE=%d",
                      line.image, line.link, line.displayTime);
        logLine(message);
        break;
      }
    }
  }
  if (readError) {
    logLine("Banner tanim dosyasini okurken IO hatasi olustu!");
    return false;
  }
  if (count == 0) {
    logLine("Hic banner tanimi okunamadi!!!");
    return false;
  }
  std::snprintf(message, sizeof message, "%d banner tanimi okundu", count);
  logLine(message);
  return true;
}

bool Banner::tick() {
  struct _timeb now;
  _ftime(&now);
  if (now.time - lastUpdateStart.time > UPDATE_PERIOD_SECONDS) startUpdate();
  if (InterlockedExchange(&gBannerUpdateDone, 0)) {
    start();
    return true;
  }
  if (count == 0) return false;
  long long elapsed = (static_cast<long long>(now.time) - lastSwitch.time) * 1000 +
                      now.millitm - lastSwitch.millitm;
  if (elapsed <= durations[current]) return false;
  _ftime(&lastSwitch);
  current = current + 1 < count ? current + 1 : 0;
  return true;
}

void Banner::startUpdate() {
  // The download from the banner server comes with the update thread; until then the timer
  // only keeps the time of the last start.
  _ftime(&lastUpdateStart);
}
