#include "fileName.h"

#include <cstddef>
#include <cstring>

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A digit of a COM or LPT device: Windows also counts the superscripts ¹ ² ³ (code page 1254
// bytes 0xB9, 0xB2, 0xB3) and, in its list of reserved names, 0.
bool isPortDigit(char c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return (byte >= '0' && byte <= '9') || byte == 0xB9 || byte == 0xB2 || byte == 0xB3;
}

// True when name, up to its first dot and without the spaces before it, is a device name of
// Windows ("con", "COM1.gif", "nul .txt").
bool isDeviceName(const char* name) {
  size_t length = 0;
  while (name[length] != '\0' && name[length] != '.') ++length;
  while (length > 0 && name[length - 1] == ' ') --length;
  char base[5] = {0, 0, 0, 0, 0};
  if (length < 3 || length > 4) return false;
  for (size_t i = 0; i < length; ++i) base[i] = upper(name[i]);
  if (length == 3) {
    return std::strcmp(base, "CON") == 0 || std::strcmp(base, "PRN") == 0 ||
           std::strcmp(base, "AUX") == 0 || std::strcmp(base, "NUL") == 0;
  }
  return (std::strncmp(base, "COM", 3) == 0 || std::strncmp(base, "LPT", 3) == 0) &&
         isPortDigit(base[3]);
}

}  // namespace

bool isPlainFileName(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  for (const char* p = name; *p != '\0'; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr) return false;
  }
  char last = name[std::strlen(name) - 1];
  if (last == '.' || last == ' ') return false;
  return !isDeviceName(name);
}
