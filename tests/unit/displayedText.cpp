/*
 * Reduces an RTF string to the text a rich edit control shows, in one left-to-right scan.
 */
#include "displayedText.h"

#include <cctype>
#include <cstring>

std::string displayedText(const char* rtf) {
  std::string shown;
  for (const char* p = rtf; *p;) {
    // The colour table is skipped up to its first '}'; if there is no '}', the scan ends.
    if (std::strncmp(p, "{\\colortbl", 10) == 0) {
      p = std::strchr(p, '}');
      if (!p) break;
      ++p;
    } else if (*p == '{' || *p == '}') {
      ++p;
    } else if (*p == '\\' && (p[1] == '\\' || p[1] == '{' || p[1] == '}')) {
      shown += p[1];
      p += 2;
    } else if (*p == '\\') {
      // A control word is letters, then an optional signed number, then an optional space. Only
      // par and tab give output; \b0 or \fs22 vanish.
      const char* word = ++p;
      while (std::isalpha(static_cast<unsigned char>(*p))) ++p;
      std::string control(word, p);
      while (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-') ++p;
      if (*p == ' ') ++p;
      if (control == "par") shown += '\n';
      if (control == "tab") shown += '\t';
    } else {
      shown += *p++;
    }
  }
  return shown;
}
