// Image names that reach the file system: a banner image name from the server's definition
// file; in the picture folder, a headword from the dictionary and the name of the folder entry
// its search finds (a link file names its target). What the rules let through must stay a
// file inside its folder as Windows reads a name.
//
// Input: a flag byte (bit 0: the found entry is a folder), the headword, a zero byte, the found
// name; each name also stands as a banner image name.
#include <cstring>
#include <string>

#include "fileName.h"
#include "fuzzSupport.h"
#include "pictureName.h"

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Windows' reserved device names, before the first dot and with trailing spaces dropped, in
// any case; the COM and LPT digits include 0 and the superscripts ¹ ² ³ (code page 1254 bytes
// 0xB9, 0xB2, 0xB3), which Windows counts as digits there.
bool isWindowsDevice(const std::string& name) {
  std::string base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = upper(c);
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  if (base.size() != 4 || (base.compare(0, 3, "COM") != 0 && base.compare(0, 3, "LPT") != 0)) {
    return false;
  }
  unsigned char digit = static_cast<unsigned char>(base[3]);
  return (digit >= '0' && digit <= '9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
}

// True when Windows, given the folder, a backslash and name, would reach something other than
// a file of that folder: through a separator or a drive or stream colon, a name that is empty,
// "." or ".." once Windows drops its trailing dots and spaces, or a device.
bool leavesFolderOnWindows(const std::string& name) {
  if (name.find_first_of("\\/:") != std::string::npos) return true;
  std::string kept = name;
  while (!kept.empty() && (kept.back() == '.' || kept.back() == ' ')) kept.pop_back();
  return kept.empty() || isWindowsDevice(name);
}

// A name the file system can hold, as a folder search gives it.
bool isStoredName(const std::string& name) {
  if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
  for (unsigned char c : name) {
    if (c < 0x20 || std::strchr("\\/:*?\"<>|", c) != nullptr) return false;
  }
  return true;
}

void checkBannerImageName(const std::string& name) {
  if (isPlainFileName(name.c_str())) {
    fuzzCheck(!leavesFolderOnWindows(name), "a plain banner image name stays in the folder");
  }
}

void checkPictureName(const std::string& headword, const std::string& found, bool isFolder) {
  if (headwordLeavesFolder(headword.c_str())) return;  // no folder search at all
  char toLoad[260];  // MAX_PATH, as the picture lookup holds it
  PictureNameKind kind =
      pictureNameToLoad(headword.size(), found.c_str(), isFolder, toLoad, sizeof toLoad);
  fuzzCheck(std::memchr(toLoad, '\0', sizeof toLoad) != nullptr, "the name to load is ended");
  std::string loaded = toLoad;
  std::size_t n = headword.size();
  switch (kind) {
    case kPictureNameUnqualified:
    case kPictureNameOtherExtension:
      fuzzCheck(loaded.empty(), "nothing is loaded for an entry that does not qualify");
      break;
    case kPictureNamePicture:
      fuzzCheck(loaded.empty() || loaded == found, "a picture file is loaded by its own name");
      break;
    case kPictureNameLink:
      fuzzCheck(loaded.empty() || loaded == found.substr(n + 1, found.size() - n - 6),
                "a link's target is the name between the separator and \".LINK\"");
      break;
  }
  if (kind != kPictureNameUnqualified) {
    fuzzCheck(!isFolder && found.size() >= n + 4 && (found[n] == '.' || found[n] == '_'),
              "a qualifying entry is a file with a separator after the headword");
  }
  if (!loaded.empty() && isStoredName(found)) {
    fuzzCheck(!leavesFolderOnWindows(loaded), "the name to load stays in the picture folder");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input = {data, size};
  bool isFolder = (takeByte(input) & 1) != 0;
  std::string headword = takeUntil(input, '\0');
  std::string found = takeUntil(input, '\0');
  checkBannerImageName(headword);
  checkBannerImageName(found);
  checkPictureName(headword, found, isFolder);
  return 0;
}
