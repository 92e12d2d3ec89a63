#include "Pictures.h"

#include <cstdio>
#include <cstring>

#include "Logger.h"
#include "appGlobals.h"
#include "loadPicture.h"
#include "tools.h"

Pictures gPictures;

namespace {

const char* const PICTURE_FOLDER_NAME = "resim";

// True when the name, already upper-cased, ends in the suffix.
bool endsWith(const char* name, const char* suffix) {
  size_t nameLength = std::strlen(name);
  size_t suffixLength = std::strlen(suffix);
  return nameLength >= suffixLength &&
         std::strcmp(name + nameLength - suffixLength, suffix) == 0;
}

// A headword that would lead the directory search out of the picture folder: a folder
// separator or a drive colon. '*' and '?' stay allowed; they only widen the search inside it.
bool leavesFolder(const char* headword) {
  return std::strpbrk(headword, "\\/:") != nullptr;
}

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
  if (leavesFolder(headword) || patternLength < 0 ||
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

  size_t headwordLength = std::strlen(headword);
  size_t nameLength = std::strlen(found.cFileName);
  bool qualifies = !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                   nameLength >= headwordLength + 4 &&
                   (found.cFileName[headwordLength] == '.' ||
                    found.cFileName[headwordLength] == '_');
  if (!qualifies) {
    gLogger->log("Bulunan dosya kriterlere uymadi. '.' ya da '_' dogru yerde degil", LOG_HERE);
    if (!FindClose(search)) gLogger->log("FindClose olmadi!", LOG_HERE);
    return nullptr;
  }

  char upper[MAX_PATH];
  for (size_t i = 0; i <= nameLength; ++i) {
    char c = found.cFileName[i];
    upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }

  char toLoad[MAX_PATH] = "";
  if (endsWith(upper, ".LINK")) {
    // The target's name lies between the separator and ".LINK".
    size_t start = headwordLength + 1;
    size_t end = nameLength - 5;
    if (end > start) {
      std::memcpy(toLoad, found.cFileName + start, end - start);
      toLoad[end - start] = '\0';
    }
    gLogger->log("Link cikarildi", LOG_HERE);
  } else {
    gLogger->log("Bulunan resim dosyasi link degil", LOG_HERE);
    if (endsWith(upper, ".GIF") || endsWith(upper, ".JPG") || endsWith(upper, ".JPEG")) {
      std::strcpy(toLoad, found.cFileName);
    } else {
      gLogger->log("Bulunan resim dosyasi '.GIF','.JPG','.JPEG' ile bitmiyor!", LOG_HERE);
    }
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
