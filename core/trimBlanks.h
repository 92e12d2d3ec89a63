#pragma once

// Removes leading and trailing spaces (0x20 only; tabs stay) from a zero-terminated text in
// place; a text of spaces only becomes empty.
void trimBlanks(char* text);
