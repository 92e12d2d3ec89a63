// Inflected words handed over: Hunspell's dictionaries of both languages, loaded on a worker
// thread after the main window shows, and the headword a whole word handed over stands for.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Posted to the main window by the loading thread; lParam is what it loaded.
UINT const WM_STEMMERS_LOADED = WM_APP + 2;

// The folder beside the program that holds the dictionaries, and their files in it.
constexpr wchar_t HUNSPELL_FOLDER[] = L"hunspell";

// Starts loading "tr_TR" and "en_US" from the folder on a thread of its own. Until they are
// loaded, or when they are missing or unreadable (a log line), nothing is stemmed.
void startLoadingStemmers();
// Takes over what the thread loaded (WM_STEMMERS_LOADED's lParam).
void acceptLoadedStemmers(LPARAM loaded);

// The headword of direction's table that word, handed over whole, is an inflected form of: empty
// when the word is a headword itself, nothing leads to one, or the dictionaries are not loaded.
std::string inflectedHeadword(int direction, const char* word);
// The same for the current direction, a find logged: what a hand-over lands on.
std::string handedOverHeadword(const char* word);

// Hunspell's suggestions for a misspelled word in direction's language (code page 1254), best
// first; none while the dictionaries are not loaded.
std::vector<std::string> spellingSuggestionsOf(int direction, const char* word);
