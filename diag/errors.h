// The three grades of failure: fatal (ends the process), a warning box, and the
// string-table texts that both use.
#pragma once

#include <windows.h>

#include <cstddef>

// Shows text (code page 1254, as every text below) with the system's text for the calling thread's last error and ends the process.
[[noreturn]] void fatalError(const char* text);

// A warning box owned by the main window, with the program caption. Returns the box's result.
int showWarning(const char* text);

// Loads string id of the executable into buffer in code page 1254 (capacity bytes, terminator
// included), whatever the system's code page; a longer string is cut. A missing or empty string
// is fatal.
void loadResString(int id, char* buffer, int capacity);

// The system's text for an error code (FormatMessage, the user's default language) in code page
// 1254, looked up in module's message table first when module is given. Always gives a text: a
// fixed one when the system has none.
void systemErrorText(DWORD code, HMODULE module, char* buffer, std::size_t capacity);
