#include "Pictures.h"

#include <cstdio>
#include <cstring>

#include "Logger.h"
#include "appGlobals.h"
#include "loadPicture.h"
#include "pictureName.h"
#include "textCodePage.h"
#include "tools.h"

Pictures gPictures;

namespace {

const char* const PICTURE_FOLDER_NAME = "resim";
const wchar_t* const PICTURE_FOLDER = L"\\resim\\";

}  // namespace

bool Pictures::start() {
  folder = executableFolder() + PICTURE_FOLDER;
  gLogger->log(folder.c_str(), LOG_HERE);

  if (directoryExists(folder.c_str())) {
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

  std::wstring pattern = folder + wideFrom1254(headword) + L"*.*";
  gLogger->log(pattern.c_str(), LOG_HERE);
  // A headword naming another folder or drive, or one too long for the pattern, has no
  // picture: it is answered as a search that found nothing.
  if (headwordLeavesFolder(headword) || pattern.size() >= size_t(PATH_BUFFER_SIZE)) {
    gLogger->log("FindFirstFile INVALID_HANDLE_VALUE verdi", LOG_HERE);
    return nullptr;
  }

  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    gLogger->log("FindFirstFile INVALID_HANDLE_VALUE verdi", LOG_HERE);
    return nullptr;
  }
  gLogger->log(found.cFileName, LOG_HERE);
  // The naming rules read the name in the headword's code page. A name with a letter that code
  // page lacks could not be named again from there, so it shows no picture.
  bool replaced = false;
  std::string foundName = cp1254FromWide(found.cFileName, &replaced);
  if (replaced) {
    gLogger->log("Bulunan dosyanin adinda 1254 kod sayfasinda olmayan harf var", LOG_HERE);
    if (!FindClose(search)) gLogger->log("FindClose olmadi!", LOG_HERE);
    return nullptr;
  }

  char toLoad[MAX_PATH];
  switch (pictureNameToLoad(std::strlen(headword), foundName.c_str(),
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
  std::wstring path = folder + wideFrom1254(toLoad);
  gLogger->log(path.c_str(), LOG_HERE);
  HBITMAP picture = loadPicture(path.c_str());
  gLogger->log("Resim doldurulmaya calisildi", LOG_HERE);
  return picture;
}
