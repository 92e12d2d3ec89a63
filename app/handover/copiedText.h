// Which text copied to the clipboard counts as a word to look up, without the platform: the copy
// is read in UTF-16 and handed here in code page 1254.
#pragma once

#include <cstddef>

// Characters of a selection, a paste or a copy that are looked up.
constexpr std::size_t LOOKUP_TEXT_LIMIT = 32;
// A copy of more characters than this is no word (a paragraph, a page).
constexpr std::size_t COPIED_TEXT_LIMIT = 200;
// Words of a copy that is still a term, "root mean square value" say.
constexpr int COPIED_WORD_LIMIT = 5;

enum CopiedTextKind {
  kCopiedWord,          // a word or a term of a few words: looked up
  kCopiedBlank,         // nothing but blanks
  kCopiedTooLong,       // over COPIED_TEXT_LIMIT characters, or its line over LOOKUP_TEXT_LIMIT
  kCopiedSeveralLines,  // more than one line that is not blank
  kCopiedTooManyWords,  // more than COPIED_WORD_LIMIT words
  kCopiedNotAWord,      // a character other than letters, digits, spaces, hyphens, apostrophes
};

// The kind of a copy, and for a word its one line trimmed of blanks, in word.
CopiedTextKind copiedWord(const char* text, char (&word)[LOOKUP_TEXT_LIMIT + 1]);

// Why a copy of this kind is not looked up, for the log (plain letters, as the log's lines).
const char* copiedTextReason(CopiedTextKind kind);

// True when text holds a letter only Turkish has (ı İ ğ Ğ ş Ş): such a text is Turkish.
bool hasTurkishLetters(const char* text);
