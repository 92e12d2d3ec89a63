// Entry texts: UTF-8 plain text (line breaks, tabs, any character) and the RTF fragment in
// code page 1254 that dict.db stores. The two directions are exact inverses on what
// plainToRtf writes, so an exported dictionary imports back to the same bytes.
#pragma once

#include <cstddef>
#include <string>

// Why a plain text has no RTF form; what is nullptr when it has one.
struct TextFault {
  const char* what = nullptr;
  std::size_t offset = 0;  // byte offset of the fault in the plain text
};

// Appends the fragment: line break -> "\par ", tab -> "\tab ", \ { } escaped, characters the
// code page lacks -> "\uN?" (a surrogate pair beyond U+FFFF). False on invalid UTF-8 or a
// control character other than tab and line break.
bool plainToRtf(const char* plain, std::size_t length, std::string& rtf, TextFault& fault);

// Appends the plain text of a fragment. False when part of it has no plain form (formatting
// words, groups, undefined bytes, lone surrogates): that part is dropped or becomes U+FFFD.
bool rtfToPlain(const char* rtf, std::size_t length, std::string& plain);
