// Code page 1254 (Windows Turkish) and UTF-8: every text of dict.db passes through these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::uint32_t NO_CHARACTER = 0xFFFFFFFFu;

// The character of a byte; NO_CHARACTER for the seven bytes the code page leaves undefined.
std::uint32_t cp1254ToUnicode(unsigned char byte);

// The byte of a character; -1 when the code page cannot hold it.
int unicodeToCp1254(std::uint32_t character);

// The character starting at position, which moves past it. False on invalid UTF-8: a cut or
// overlong sequence, a surrogate, a value beyond U+10FFFF.
bool nextUtf8(const char* text, std::size_t length, std::size_t& position,
              std::uint32_t& character);

void appendUtf8(std::uint32_t character, std::string& out);

// True when the whole text is valid UTF-8; otherwise badOffset is the first bad byte.
bool isValidUtf8(const char* text, std::size_t length, std::size_t& badOffset);

// Code page 1254 bytes as UTF-8; an undefined byte becomes U+FFFD and makes the result false.
bool cp1254ToUtf8(const char* text, std::size_t length, std::string& out);

// UTF-8 as code page 1254 bytes; false on invalid UTF-8 or a character the code page lacks.
bool utf8ToCp1254(const char* text, std::size_t length, std::string& out);

// UTF-8 as code page 1254 bytes for reading and counting, never for storing: a character the
// code page lacks and a byte that is no UTF-8 each become '?'.
std::string roughCp1254(const std::string& utf8);
