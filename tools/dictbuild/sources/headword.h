// Headwords are plain code page 1254 text: the program shows them raw inside its RTF, sorts
// them by collation and looks them up by equality.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t HEADWORD_LIMIT = 200;

enum HeadwordStatus {
  HEADWORD_OK,
  HEADWORD_INVALID_UTF8,   // bad input: the whole build stops
  HEADWORD_EMPTY,          // bad input
  HEADWORD_NOT_CP1254,     // skipped with a report
  HEADWORD_RTF_CHARACTER,  // \ { } or a control character: skipped
  HEADWORD_TOO_LONG,       // over HEADWORD_LIMIT bytes: skipped
};

// A UTF-8 headword, blanks trimmed, as code page 1254 in out. character is the offending
// character for HEADWORD_NOT_CP1254 and HEADWORD_RTF_CHARACTER.
HeadwordStatus convertHeadword(const char* utf8, std::size_t length, std::string& out,
                               std::uint32_t& character);

// Whether a status stops the build rather than skipping the headword.
bool isFatalHeadwordStatus(HeadwordStatus status);

// The report's heading for headwords skipped with this status.
const char* headwordSkipCategory(HeadwordStatus status);

// Why a headword was skipped, for the report ("character U+0259 outside code page 1254").
std::string describeHeadwordStatus(HeadwordStatus status, std::uint32_t character);
