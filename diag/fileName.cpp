#include "fileName.h"

#include <cstddef>
#include <cstring>

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True when name, up to its first dot, is a device name of Windows ("con", "COM1.gif").
bool isDeviceName(const char* name) {
  size_t length = 0;
  while (name[length] != '\0' && name[length] != '.') ++length;
  char base[5] = {0, 0, 0, 0, 0};
  if (length < 3 || length > 4) return false;
  for (size_t i = 0; i < length; ++i) base[i] = upper(name[i]);
  if (length == 3) {
    return std::strcmp(base, "CON") == 0 || std::strcmp(base, "PRN") == 0 ||
           std::strcmp(base, "AUX") == 0 || std::strcmp(base, "NUL") == 0;
  }
  return (std::strncmp(base, "COM", 3) == 0 || std::strncmp(base, "LPT", 3) == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

}  // namespace

bool isPlainFileName(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  for (const char* p = name; *p != '\0'; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr) return false;
  }
  if (name[std::strlen(name) - 1] == '.') return false;
  return !isDeviceName(name);
}
