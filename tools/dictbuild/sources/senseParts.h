// Translations inside a FreeDict sense line ("1. bir, herhangi bir (...)"), for the
// Turkish-English table.
#pragma once

#include <string>
#include <vector>

// The translations of a sense line: numbering removed, split at commas and semicolons,
// trimmed, trailing periods dropped, empty ones left out. With firstSentenceOnly the line
// ends at its first period or colon outside parentheses: what follows in the English-Turkish
// data is examples and idioms ("... yaklaşmak. come about olmak").
void splitSenseLine(const std::string& line, bool firstSentenceOnly,
                    std::vector<std::string>& parts);

// Whether a code page 1254 translation is a clean short one worth its own row: one to three
// words of letters (an apostrophe or hyphen inside a word allowed), no digits, parentheses or
// other marks, no double blank (it marks a derived English word in the data).
bool isShortTranslation(const std::string& cp1254);

// Where a sentence ends: a period or colon outside parentheses, at or after begin; the line's
// length when none does.
std::size_t firstSentenceEnd(const std::string& line, std::size_t begin);
