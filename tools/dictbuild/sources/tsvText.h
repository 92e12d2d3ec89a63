// Entry texts in the TSV format (one entry a line, "headword<TAB>entry text"): the text
// writes a line break as \n, a tab as \t and a backslash as \\; any other backslash is itself.
#pragma once

#include <cstddef>
#include <string>

// Appends the plain text of a TSV entry text.
void unescapeTsvText(const char* text, std::size_t length, std::string& plain);

// Appends the TSV form of a plain text; unescapeTsvText gives the text back.
void escapeTsvText(const std::string& plain, std::string& out);
