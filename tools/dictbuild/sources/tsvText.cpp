/*
 * Converts entry texts between the escaped TSV form and plain text; escaping and then unescaping
 * gives the plain text back.
 */
#include "sources/tsvText.h"

void unescapeTsvText(const char* text, std::size_t length, std::string& plain) {
  for (std::size_t i = 0; i < length; ++i) {
    // A backslash at the very end, or before any character other than n, t or a backslash, is
    // copied as it stands.
    if (text[i] == '\\' && i + 1 < length) {
      char next = text[i + 1];
      if (next == 'n' || next == 't' || next == '\\') {
        plain += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    plain += text[i];
  }
}

void escapeTsvText(const std::string& plain, std::string& out) {
  for (char c : plain) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
}
