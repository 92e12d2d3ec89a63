// Export and import of the user's words through the system's file dialogs: the file written or
// read whole, the report shown. Windows' wide file names: any folder's letters.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "words/wordStore.h"

enum WordsFileFormat { WORDS_CSV, WORDS_ANKI };

// Asks where to save rows (the favourites, the history or both) in format and writes them
// there; owner is the words window. False when the user cancelled or the file could not be
// written (the user was told).
bool exportWords(HWND owner, const std::vector<WordRow>& rows, WordsFileFormat format);

// Asks for a CSV file, reads it and adds its rows to the store at path (UTF-8), skipping the
// words already there, and tells the user what was taken and what was refused, line by line.
// True when rows were taken.
bool importWords(HWND owner, const std::string& storePath);
