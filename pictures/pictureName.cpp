#include "pictureName.h"

#include <cstring>

#include "fileName.h"

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True when name ends in suffix (upper case), letters compared without regard to ASCII case.
bool endsWith(const char* name, std::size_t nameLength, const char* suffix) {
  std::size_t suffixLength = std::strlen(suffix);
  if (nameLength < suffixLength) return false;
  const char* tail = name + nameLength - suffixLength;
  for (std::size_t i = 0; i < suffixLength; ++i) {
    if (upper(tail[i]) != suffix[i]) return false;
  }
  return true;
}

// The name to load, only when it fits and is a plain file name of the folder: a link file's
// name may carry "..", a device or trailing dots and spaces in its target part.
void copyName(const char* from, std::size_t length, char* toLoad, std::size_t capacity) {
  if (length >= capacity) return;
  std::memcpy(toLoad, from, length);
  toLoad[length] = '\0';
  if (!isPlainFileName(toLoad)) toLoad[0] = '\0';
}

}  // namespace

bool headwordLeavesFolder(const char* headword) {
  return std::strpbrk(headword, "\\/:") != nullptr;
}

PictureNameKind pictureNameToLoad(std::size_t headwordLength, const char* found, bool isFolder,
                                  char* toLoad, std::size_t capacity) {
  if (capacity > 0) toLoad[0] = '\0';
  std::size_t nameLength = std::strlen(found);
  bool qualifies = !isFolder && nameLength >= headwordLength + 4 &&
                   (found[headwordLength] == '.' || found[headwordLength] == '_');
  if (!qualifies) return kPictureNameUnqualified;
  if (endsWith(found, nameLength, ".LINK")) {
    // The target's name lies between the separator and ".LINK".
    std::size_t start = headwordLength + 1;
    std::size_t end = nameLength - 5;
    if (end > start) copyName(found + start, end - start, toLoad, capacity);
    return kPictureNameLink;
  }
  if (endsWith(found, nameLength, ".GIF") || endsWith(found, nameLength, ".JPG") ||
      endsWith(found, nameLength, ".JPEG")) {
    copyName(found, nameLength, toLoad, capacity);
    return kPictureNamePicture;
  }
  return kPictureNameOtherExtension;
}
