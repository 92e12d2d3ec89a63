#include "textCodePage.h"

#include <windows.h>

#include <cstring>

std::wstring wideFrom1254(const char* text) {
  if (!text || !text[0]) return std::wstring();
  int length = int(std::strlen(text));
  std::wstring wide(length, L'\0');
  int written = MultiByteToWideChar(TEXT_CODE_PAGE, 0, text, length, &wide[0], length);
  wide.resize(written > 0 ? written : 0);
  return wide;
}

std::wstring wideFrom1254(const std::string& bytes) {
  if (bytes.empty()) return std::wstring();
  int length = int(bytes.size());
  std::wstring wide(length, L'\0');
  int written = MultiByteToWideChar(TEXT_CODE_PAGE, 0, bytes.data(), length, &wide[0], length);
  wide.resize(written > 0 ? written : 0);
  return wide;
}

namespace {

// WideCharToMultiByte for a code page; replacement only where the code page has a default char.
std::string narrowFromWide(UINT codePage, const wchar_t* wide, bool* replaced) {
  if (replaced) *replaced = false;
  if (!wide || !wide[0]) return std::string();
  bool singleByte = codePage == TEXT_CODE_PAGE;
  // Without WC_NO_BEST_FIT_CHARS the system would turn letters 1254 lacks into look-alikes
  // (a fullwidth solidus into a backslash, say): in a file name or a look-up, a '?' is honest.
  DWORD flags = singleByte ? WC_NO_BEST_FIT_CHARS : 0;
  const char defaultLetter[2] = {REPLACEMENT_LETTER, '\0'};
  BOOL usedDefault = FALSE;
  const char* defaultChar = singleByte ? defaultLetter : nullptr;
  BOOL* usedDefaultOut = singleByte ? &usedDefault : nullptr;
  int size = WideCharToMultiByte(codePage, flags, wide, -1, nullptr, 0, defaultChar, usedDefaultOut);
  if (size <= 1) return std::string();
  std::string text(size, '\0');
  WideCharToMultiByte(codePage, flags, wide, -1, &text[0], size, defaultChar, usedDefaultOut);
  text.resize(size - 1);  // the terminator
  if (replaced) *replaced = usedDefault != FALSE;
  return text;
}

}  // namespace

std::string cp1254FromWide(const wchar_t* wide, bool* replaced) {
  return narrowFromWide(TEXT_CODE_PAGE, wide, replaced);
}

void cp1254FromWide(const wchar_t* wide, char* text, int capacity) {
  if (capacity <= 0) return;
  std::string converted = cp1254FromWide(wide);
  size_t length = converted.size() < size_t(capacity) ? converted.size() : size_t(capacity) - 1;
  std::memcpy(text, converted.data(), length);
  text[length] = '\0';
}

std::string utf8FromWide(const wchar_t* wide) { return narrowFromWide(CP_UTF8, wide, nullptr); }

std::wstring wideFromUtf8(const std::string& utf8) {
  int length = static_cast<int>(utf8.size());
  if (!length) return std::wstring();
  int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (needed <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, &wide[0], needed);
  return wide;
}
