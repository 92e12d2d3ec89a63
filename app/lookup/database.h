// The program's side of the dictionary connection: "dict.db" beside the executable, and the
// fatal end of every database failure.
#pragma once

#include "dictionary.h"

#include <string>

// "dict.db" beside the executable.
std::wstring dictionaryPath();

// Opens "dict.db" beside the executable; any failure ends the process with its message.
void openDictionary();

// Closes the connection and ends the process with the failure's text.
[[noreturn]] void failDatabase(const DbFailure& failure);
