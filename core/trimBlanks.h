#pragma once

#include <string>

// Removes leading and trailing spaces (0x20 only; tabs stay) from a zero-terminated text in
// place; a text of spaces only becomes empty.
void trimBlanks(char* text);
// The same for a string.
void trimBlanks(std::string& text);
