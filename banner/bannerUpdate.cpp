// The daily banner update: a detached thread fetches the server's "banner.dat" and, when it is
// newer than the set in use, every image it lists, all under underscore names; then it moves
// them over the old files and raises gBannerUpdateDone for the timer step to reload the set
// (or to say, when the update ended otherwise, that the set in use stays).
// Nothing here is shown to the user; every step goes to the log.
#include <windows.h>
#include <wininet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "Banner.h"
#include "Logger.h"
#include "appGlobals.h"
#include "bannerDefinitions.h"
#include "textCodePage.h"
#include "tools.h"

namespace {

// One update at a time: the timer only looks at the clock, and two threads must not write the
// same underscore files. Set by startUpdate, cleared by the thread when it ends.
volatile LONG updateRunning = 0;

// The folder's underscore name of a file: where a download goes until the swap.
std::wstring temporaryName(const BannerUpdateSource& source, const char* name) {
  return source.folderPath + (L"_" + wideFrom1254(name));
}

// Closes the URL handle (when there is one) and then the internet handle; false when either
// close failed, each failure logged with its reason.
bool closeInternet(HINTERNET openUrl, HINTERNET internet) {
  bool closed = true;
  if (openUrl && !InternetCloseHandle(openUrl)) {
    gLogger->log("Internet hatasi: hOpenURL kapatilamadi. sebep:", LOG_HERE);
    logLastInternetError();
    closed = false;
  }
  if (!InternetCloseHandle(internet)) {
    gLogger->log("Internet hatasi: internet kapatilamadi. sebep:", LOG_HERE);
    logLastInternetError();
    closed = false;
  }
  return closed;
}

// A download that stops at a failed step: the step's line, its reason when it has one, both
// handles closed; false, the download's result.
bool downloadFailed(const char* step, void (*logReason)(), HINTERNET openUrl, HINTERNET internet) {
  gLogger->log(step, LOG_HERE);
  if (logReason) logReason();
  closeInternet(openUrl, internet);
  return false;
}

// Moves every underscore file of the folder over its plain name; true when all were moved.
bool swapDownloadedFiles(const BannerUpdateSource& source) {
  std::wstring pattern = source.folderPath + std::wstring(L"_*.*");
  WIN32_FIND_DATAW found;
  HANDLE listing = FindFirstFileW(pattern.c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) {
    gLogger->log("FindFirstFile su path ile fail etti:", LOG_HERE);
    gLogger->log(pattern.c_str(), LOG_HERE);
    logLastError();
    return false;
  }
  const char* failure = nullptr;
  for (;;) {
    gLogger->log("Su sekilde yer degistirilecek:", LOG_HERE);
    std::wstring from = source.folderPath + std::wstring(found.cFileName);
    std::wstring to = source.folderPath + std::wstring(found.cFileName + 1);
    gLogger->log(from.c_str(), LOG_HERE);
    gLogger->log(to.c_str(), LOG_HERE);
    if (fileExists(to.c_str())) {
      gLogger->log("Hedef dosya zaten var, o siliniyor", LOG_HERE);
      if (!DeleteFileW(to.c_str())) {
        failure = "Dosya silinemedi!!!!";
        break;
      }
    }
    if (!MoveFileW(from.c_str(), to.c_str())) {
      failure = "MoveFile fail etti: sebep:";
      break;
    }
    if (!FindNextFileW(listing, &found)) {
      if (GetLastError() != ERROR_NO_MORE_FILES)
        failure = "FindNextFile da bilinmez bir hata oldu, sebep:";
      break;
    }
  }
  if (failure) {
    gLogger->log(failure, LOG_HERE);
    logLastError();
  }
  FindClose(listing);
  return failure == nullptr;
}

}  // namespace

void Banner::startUpdate() {
  _ftime(&lastUpdateStart);
  if (InterlockedCompareExchange(&updateRunning, 1, 0) != 0) {
    gLogger->log("Onceki banner guncellemesi hala suruyor, yenisi baslatilmadi", LOG_HERE);
    return;
  }
  auto* source = static_cast<BannerUpdateSource*>(std::malloc(sizeof(BannerUpdateSource)));
  if (!source) {
    gLogger->log("Yeni bannerlari almak icin hafiza ayrilamadi", LOG_HERE);
    InterlockedExchange(&updateRunning, 0);
    return;
  }
  std::snprintf(source->baseUrl, sizeof source->baseUrl, "%s", baseUrl);
  // The folder's path fits: it was made from a path of the same size plus "\\banner\\".
  lstrcpynW(source->folderPath, folderPath ? folderPath : L"", PATH_BUFFER_SIZE);
  source->year = year;
  source->month = month;
  source->day = day;
  HANDLE thread = CreateThread(nullptr, 0, bannerUpdateThread, source, 0, nullptr);
  if (!thread) {
    gLogger->log("Yani bannerlari almak icin thread acilamadi. CreateThread fail etti. sebep:",
                 LOG_HERE);
    logLastError();
    std::free(source);
    InterlockedExchange(&updateRunning, 0);
    return;
  }
  CloseHandle(thread);  // nobody waits for it: it ends by itself
}

DWORD WINAPI bannerUpdateThread(LPVOID parameter) {
  if (!parameter) return 0;
  auto* source = static_cast<BannerUpdateSource*>(parameter);
  bool swapped = Banner::runUpdate(*source);
  std::free(source);
  InterlockedExchange(&updateRunning, 0);
  // The very last action: the timer step reloads a new set, and says that none came otherwise.
  InterlockedExchange(&gBannerUpdateDone, swapped ? BANNER_UPDATE_SWAPPED : BANNER_UPDATE_NOTHING_NEW);
  return 1;
}

bool Banner::runUpdate(const BannerUpdateSource& source) {
  gLogger->log("Simdi server dan yeni bannerlar alinacak...", LOG_HERE);
  gLogger->log("Kullanilacak banner server URL tabani sudur:", LOG_HERE);
  gLogger->log(source.baseUrl, LOG_HERE);
  if (!download(source, "banner.dat")) {
    gLogger->log("Internet hatasi yuzunden yeni bannerlar alinamadi", LOG_HERE);
    return false;
  }

  std::wstring definitionPath = temporaryName(source, "banner.dat");
  std::string bytes;
  bool readError = false;
  if (!readBannerFile(_wfopen(definitionPath.c_str(), L"rb"), bytes, readError)) {
    gLogger->log("indirilen banner tanim dosyasi acilamadi!", LOG_HERE);
    return false;
  }
  gLogger->log("indirilen banner tanim dosyasi okunuyor", LOG_HERE);

  BannerTextReader reader;
  startBannerText(&reader, bytes.data(), bytes.size());
  char piece[kBannerLineBuffer];
  BannerLine line;
  char message[3 * kBannerLineBuffer];
  const BannerDate inUse = {source.year, source.month, source.day};
  bool datePending = true;
  int downloaded = 0;
  bool stopped = false;
  while (!stopped && readBannerLine(&reader, piece)) {
    classifyBannerLine(piece, datePending, downloaded, &line);
    switch (line.kind) {
      case kBannerComment:
        break;
      case kBannerBadDate:
        gLogger->log(
            "indirilen tanim dosyasinda tarih satiri hatali-> YYYY-MM-DD formatinda degil!!!",
            LOG_HERE);
        gLogger->log(line.text, LOG_HERE);
        stopped = true;
        break;
      case kBannerDate:
        std::snprintf(message, sizeof message,
                      "indirilen tanimdan okunan tarih -> YIL=%d,AY=%d,GUN=%d", line.date.year,
                      line.date.month, line.date.day);
        gLogger->log(message, LOG_HERE);
        if (!isLaterBannerDate(line.date, inUse)) {
          gLogger->log(
              "Indirilen banner tanim dosyasindaki tarih ayni ya da eski!!! Bannerlar "
              "degistirilmeyecek!",
              LOG_HERE);
          stopped = true;
        }
        datePending = false;
        break;
      case kBannerBadEntry:
        gLogger->log(
            "indirilen Banner tanim satiri hatali-> \"<resimismi> <URL>\" <saniye> formatinda "
            "degil!!!",
            LOG_HERE);
        gLogger->log(line.text, LOG_HERE);
        break;
      case kBannerUnsafeImage:
        // The name would be a path under the server's address and a file name here: anything
        // but a plain name could write outside the banner folder.
        gLogger->log(
            "indirilen Banner tanim satirindaki resim adi duz bir dosya adi degil, bu satir "
            "kullanilmiyor:",
            LOG_HERE);
        gLogger->log(line.text, LOG_HERE);
        break;
      case kBannerOverLimit:
        gLogger->log("indirilen Banner sayisi sinira ulasti (1000), bu satir kullanilmiyor:",
                     LOG_HERE);
        gLogger->log(line.text, LOG_HERE);
        break;
      case kBannerEntry:
        std::snprintf(message, sizeof message, "Indirilecek resim -> %s", line.image);
        gLogger->log(message, LOG_HERE);
        if (!download(source, line.image)) {
          gLogger->log("Internet hatasi yuzunden banner resmi indirilemedi", LOG_HERE);
          stopped = true;
          break;
        }
        ++downloaded;
        break;
    }
  }
  if (stopped) return false;
  if (readError) {
    gLogger->log("indirilen Banner tanim dosyasini okurken IO hatasi olustu!", LOG_HERE);
    return false;
  }
  if (downloaded == 0) {
    gLogger->log("Hic banner tanimi okunamadi!!!", LOG_HERE);
    return false;
  }
  char count[100];
  std::snprintf(count, sizeof count, "%d banner resmi indirildi", downloaded);
  gLogger->log(count, LOG_HERE);
  gLogger->log("Yeni bannerlar alindi, simdi eskileri ile yer degistirilecek...", LOG_HERE);

  if (!swapDownloadedFiles(source)) return false;
  gLogger->log("----BANNERLAR BASARI ILE DEGISTI!!!", LOG_HERE);
  return true;
}

bool Banner::download(const BannerUpdateSource& source, const char* name) {
  HINTERNET internet = InternetOpenW(wideFrom1254(appCaption).c_str(), INTERNET_OPEN_TYPE_PRECONFIG,
                                     nullptr, nullptr, 0);
  if (!internet) {
    gLogger->log("Internet hatasi: internet acilamadi. sebep:", LOG_HERE);
    logLastInternetError();
    return false;
  }
  // Appended as it stands: the name is a plain file name (refused otherwise when read).
  std::string url = std::string(source.baseUrl) + name;
  gLogger->log("Su dosya indirilecek simdi:", LOG_HERE);
  gLogger->log(url.c_str(), LOG_HERE);
  HINTERNET openUrl = InternetOpenUrlW(
      internet, wideFrom1254(url.c_str()).c_str(), nullptr, 0,
      INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI, 0);
  if (!openUrl) {
    return downloadFailed("Dosya indirilemedi, InternetOpenURL de hata oldu. sebep:",
                          logLastInternetError, nullptr, internet);
  }
  wchar_t status[4999];
  DWORD statusSize = sizeof status;
  if (!HttpQueryInfoW(openUrl, HTTP_QUERY_STATUS_CODE, status, &statusSize, nullptr)) {
    return downloadFailed("HTTP return kodu alinamadi!", logLastInternetError, openUrl, internet);
  }
  gLogger->log(status, LOG_HERE);
  if (std::wcscmp(status, L"200") != 0) {
    return downloadFailed("HTTP return kodu \"200\" degil!!!", nullptr, openUrl, internet);
  }

  std::wstring target = temporaryName(source, name);
  gLogger->log("Dosya suraya yazilacak:", LOG_HERE);
  gLogger->log(target.c_str(), LOG_HERE);
  if (fileExists(target.c_str())) {
    gLogger->log("Yazilacak dosya zaten var, o siliniyor", LOG_HERE);
    if (!DeleteFileW(target.c_str())) {
      return downloadFailed("Dosya silinemedi!!!!", logLastError, openUrl, internet);
    }
  }
  FILE* file = _wfopen(target.c_str(), L"wb");
  if (!file) return downloadFailed("Dosya acilamadi!", logLastError, openUrl, internet);
  // Written piece by piece as it comes; a failed read ends the data like its end.
  char buffer[5000];
  DWORD got = 0;
  long total = 0;
  while (InternetReadFile(openUrl, buffer, sizeof buffer, &got) && got > 0) {
    if (total + static_cast<long>(got) > kMaxBannerDownloadBytes) {
      // No banner is this large: a server sending without end must not fill the disk, and a
      // cut file must not be moved into place by a later swap.
      std::fclose(file);
      gLogger->log("Indirilen dosya 5 MB sinirini asti, indirme durduruldu; yarim dosya siliniyor",
                   LOG_HERE);
      if (!DeleteFileW(target.c_str())) {
        gLogger->log("Dosya silinemedi!!!!", LOG_HERE);
        logLastError();
      }
      closeInternet(openUrl, internet);
      return false;
    }
    total += static_cast<long>(got);
    if (std::fwrite(buffer, 1, got, file) < got) {
      gLogger->log("Indirilen dosya yazilirken bir IO hatasi oldu", LOG_HERE);
      logLastError();
      std::fclose(file);
      closeInternet(openUrl, internet);
      return false;
    }
  }
  // The last pieces reach the disk only here: a failure now is a write error as well.
  if (std::fclose(file) != 0) {
    return downloadFailed("Indirilen dosya yazilirken bir IO hatasi oldu", logLastError, openUrl,
                          internet);
  }
  return closeInternet(openUrl, internet);
}
