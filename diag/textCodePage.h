// The program keeps its texts in code page 1254: the dictionary, the log, banner.dat, the
// registry values and the hand-over between two instances hold these bytes. Windows, the
// clipboard, the command line and file names speak UTF-16. Text crosses between the two here and
// only here, always with code page 1254 and never with the ANSI code page of the Windows the
// program runs on, so a Turkish letter stays itself on an English or a Russian Windows.
#pragma once

#include <string>

constexpr unsigned TEXT_CODE_PAGE = 1254;
// What a letter that code page 1254 lacks (Greek, Cyrillic, ...) becomes.
constexpr char REPLACEMENT_LETTER = '?';

// Text of code page 1254 in UTF-16 (every byte is one UTF-16 unit).
std::wstring wideFrom1254(const char* text);
// All of bytes, zero bytes too: several zero-ended texts stay as many, at the same offsets.
std::wstring wideFrom1254(const std::string& bytes);

// UTF-16 in code page 1254. A letter 1254 lacks becomes REPLACEMENT_LETTER, never a look-alike;
// *replaced (when given) tells whether one did.
std::string cp1254FromWide(const wchar_t* wide, bool* replaced = nullptr);
// The same into a buffer of capacity bytes, cut to capacity - 1 and always ended.
void cp1254FromWide(const wchar_t* wide, char* text, int capacity);

// UTF-16 in UTF-8, for SQLite's file names, and back.
std::string utf8FromWide(const wchar_t* wide);
std::wstring wideFromUtf8(const std::string& utf8);
