#include "trimBlanks.h"

#include <cstring>

void trimBlanks(char* text) {
  const char* start = text;
  while (*start == ' ') ++start;
  std::memmove(text, start, std::strlen(start) + 1);
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') --length;
  text[length] = '\0';
}

void trimBlanks(std::string& text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) {
    text.clear();
    return;
  }
  text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}
