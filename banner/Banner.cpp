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
#include "textCodePage.h"
#include "tools.h"

Banner gBanner;
volatile LONG gBannerUpdateDone = 0;

namespace {

constexpr long UPDATE_PERIOD_SECONDS = 86400;

}  // namespace

Banner::Banner()
    : lastSwitch(),
      current(0),
      durations(),
      links(),
      bitmaps(),
      definitionPath(nullptr),
      folderPath(nullptr),
      day(0),
      month(0),
      year(0),
      lastUpdateStart(),
      count(0) {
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
  std::wstring folder = executableFolder() + L"\\banner\\";
  folderPath = _wcsdup(folder.c_str());
  gLogger->log(folderPath, LOG_HERE);
  if (!directoryExists(folderPath)) {
    gLogger->log("Banners klasoru yok, Banner klasoru yaratilacak.", LOG_HERE);
    if (!CreateDirectoryW(folderPath, nullptr)) {
      gLogger->log("Banners klasoru yaratilamadi. sebep:", LOG_HERE);
      logLastError();
      return false;
    }
  }
  definitionPath = _wcsdup((folder + L"banner.dat").c_str());
  gLogger->log(definitionPath, LOG_HERE);
  if (!fileExists(definitionPath)) {
    gLogger->log("Banner tanim dosyasi yok, Banner sistemi calismayacak!", LOG_HERE);
    return false;
  }
  count = 0;
  current = 0;
  if (!readDefinitions(definitionPath)) {
    gLogger->log("Banner sistemi hata yuzunden iptal edildi!", LOG_HERE);
    return false;
  }
  _ftime(&lastSwitch);
  gLogger->log("Banner sistem basari ile baslatildi", LOG_HERE);
  return true;
}

bool Banner::readDefinitions(const wchar_t* path) {
  std::string bytes;
  bool readError = false;
  if (!readBannerFile(_wfopen(path, L"rb"), bytes, readError)) {
    gLogger->log("Banner tanim dosyasi acilamadi!", LOG_HERE);
    return false;
  }
  gLogger->log("banner tanim dosyasi okunuyor", LOG_HERE);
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
        gLogger->log("Tarih satiri hatali-> YYYY-MM-DD formatinda degil!!!", LOG_HERE);
        gLogger->log(line.text, LOG_HERE);
        return false;
      case kBannerDate:
        year = line.date.year;
        month = line.date.month;
        day = line.date.day;
        std::snprintf(message, sizeof message, "Okunan tarih -> YIL=%d,AY=%d,GUN=%d", year, month,
                      day);
        gLogger->log(message, LOG_HERE);
        datePending = false;
        break;
      case kBannerBadEntry:
        gLogger->log(
            "Banner tanim satiri hatali-> \"<resimismi> <URL>\" <saniye> formatinda degil!!!",
            LOG_HERE);
        gLogger->log(line.text, LOG_HERE);
        break;
      case kBannerUnsafeImage:
        // An image name is a file in the banner folder and a path under the server's address:
        // anything but a plain name could reach outside both.
        gLogger->log(
            "Banner tanim satirindaki resim adi duz bir dosya adi degil, bu satir kullanilmiyor:",
            LOG_HERE);
        gLogger->log(line.text, LOG_HERE);
        break;
      case kBannerOverLimit:
        gLogger->log("Banner sayisi sinira ulasti (1000), bu satir kullanilmiyor:", LOG_HERE);
        gLogger->log(line.text, LOG_HERE);
        break;
      case kBannerEntry: {
        std::wstring imagePath = folderPath + wideFrom1254(line.image);
        HBITMAP bitmap = loadPicture(imagePath.c_str());
        if (!bitmap) {
          gLogger->log("Banner tanim satirindaki resim doldurulamadi, bu satir kullanilmiyor:",
                       LOG_HERE);
          gLogger->log(line.text, LOG_HERE);
          break;
        }
        addBanner(bitmap, line.link, line.displayTime);
        std::snprintf(message, sizeof message, "Okunan banner -> RESIM=\"%s\",URL=\"%s\",SURE=%d",
                      line.image, line.link, line.displayTime);
        gLogger->log(message, LOG_HERE);
        break;
      }
    }
  }
  if (readError) {
    gLogger->log("Banner tanim dosyasini okurken IO hatasi olustu!", LOG_HERE);
    return false;
  }
  if (count == 0) {
    gLogger->log("Hic banner tanimi okunamadi!!!", LOG_HERE);
    return false;
  }
  std::snprintf(message, sizeof message, "%d banner tanimi okundu", count);
  gLogger->log(message, LOG_HERE);
  return true;
}

bool Banner::tick() {
  struct _timeb now;
  _ftime(&now);
  if (now.time - lastUpdateStart.time > UPDATE_PERIOD_SECONDS) startUpdate();
  switch (InterlockedExchange(&gBannerUpdateDone, 0)) {
    case BANNER_UPDATE_SWAPPED:
      start();
      return true;
    case BANNER_UPDATE_NOTHING_NEW:
      gLogger->log("Banner guncellemesi yeni banner getirmedi, eldeki bannerlar kaliyor", LOG_HERE);
      break;
    default: break;
  }
  if (count == 0) return false;
  long long elapsed = (static_cast<long long>(now.time) - lastSwitch.time) * 1000 + now.millitm -
                      lastSwitch.millitm;
  if (elapsed <= durations[current]) return false;
  _ftime(&lastSwitch);
  current = current + 1 < count ? current + 1 : 0;
  return true;
}
