#include "Pictures.h"

#include <cstdio>
#include <cstring>

#include "Logger.h"
#include "appGlobals.h"
#include "loadPicture.h"
#include "pictureName.h"
#include "tools.h"

Pictures gPictures;

namespace {

const char* const PICTURE_FOLDER_NAME = "resim";

}  // namespace

Pictures::~Pictures() { delete[] folder; }

bool Pictures::start() {
  char exeFolder[PATH_BUFFER_SIZE];
  executableFolder(exeFolder, sizeof exeFolder);
  char path[PATH_BUFFER_SIZE];
  std::snprintf(path, sizeof path, "%s\\%s\\", exeFolder, PICTURE_FOLDER_NAME);
  delete[] folder;
  folder = new char[std::strlen(path) + 1];
  std::strcpy(folder, path);
  gLogger->log(folder, LOG_HERE);

  if (directoryExists(folder)) {
    enabled = true;
    gLogger->log("Resim bulma sistemi baslatildi", LOG_HERE);
    return true;
  }
  char line[PATH_BUFFER_SIZE];
  std::snprintf(line, sizeof line, "Resim klasoru \"%s\" yok. Resimler gosterilmeyecek!",
                PICTURE_FOLDER_NAME);
  gLogger->log(line, LOG_HERE);
  return false;
}

HBITMAP Pictures::findPicture(const char* headword) {
  if (!enabled) return nullptr;

  char pattern[PATH_BUFFER_SIZE];
  int patternLength = std::snprintf(pattern, sizeof pattern, "%s%s*.*", folder, headword);
  gLogger->log(pattern, LOG_HERE);
  // A headword naming another folder or drive, or one too long for the pattern, has no
  // picture: it is answered as a search that found nothing.
  if (headwordLeavesFolder(headword) || patternLength < 0 ||
      patternLength >= static_cast<int>(sizeof pattern)) {
    gLogger->log("FindFirstFile INVALID_HANDLE_VALUE verdi", LOG_HERE);
    return nullptr;
  }

  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) {
    gLogger->log("FindFirstFile INVALID_HANDLE_VALUE verdi", LOG_HERE);
    return nullptr;
  }
  gLogger->log(found.cFileName, LOG_HERE);

  char toLoad[MAX_PATH];
  switch (pictureNameToLoad(std::strlen(headword), found.cFileName,
                            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, toLoad,
                            sizeof toLoad)) {
    case kPictureNameUnqualified:
      gLogger->log("Bulunan dosya kriterlere uymadi. '.' ya da '_' dogru yerde degil", LOG_HERE);
      if (!FindClose(search)) gLogger->log("FindClose olmadi!", LOG_HERE);
      return nullptr;
    case kPictureNameLink:
      gLogger->log("Link cikarildi", LOG_HERE);
      break;
    case kPictureNamePicture:
      gLogger->log("Bulunan resim dosyasi link degil", LOG_HERE);
      break;
    case kPictureNameOtherExtension:
      gLogger->log("Bulunan resim dosyasi link degil", LOG_HERE);
      gLogger->log("Bulunan resim dosyasi '.GIF','.JPG','.JPEG' ile bitmiyor!", LOG_HERE);
      break;
  }

  if (!FindClose(search)) gLogger->log("FindClose olmadi!", LOG_HERE);

  if (toLoad[0] == '\0') return nullptr;
  char path[PATH_BUFFER_SIZE];
  std::snprintf(path, sizeof path, "%s%s", folder, toLoad);
  gLogger->log(path, LOG_HERE);
  HBITMAP picture = loadPicture(path);
  gLogger->log("Resim doldurulmaya calisildi", LOG_HERE);
  return picture;
}
