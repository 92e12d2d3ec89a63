// The user's own words in the running program: where words.db lives, opening it (a damaged or
// locked one set aside), the writer thread, the favourites as the star shows them, and the
// deliberate look-ups recorded in the history.
#pragma once

#include <windows.h>

#include <string>

// Posted to the main window when the writer has committed (or failed) a request; lParam is a
// WordWritten the main window frees with finishWordWritten.
UINT const WM_WORD_WRITTEN = WM_APP + 8;

// Opens words.db (beside the program in portable mode, else in the user's application data),
// fills the search box's drop-down with the last ten look-ups and starts the writer. A damaged
// or locked file is set aside and a new one started, with a warning and a log line; when no
// store can be had at all the program goes on without one.
void startMyWords();
// Drains the writer: every request queued is on disk when this returns.
void stopMyWords();

// The folder of words.db and its UTF-8 path, for the words window's own reading connection;
// empty when the program has no store.
const std::string& myWordsPath();

// The shown headword's star: set when the word is a favourite on disk.
bool shownIsFavourite();
// Adds the shown headword to the favourites or takes it out (Ctrl+D, the menu, the star);
// the star changes once the writer has it on disk.
void toggleShownFavourite();
// One more deliberate look-up of the shown headword (Enter, a click in the list, a hand-over,
// a double copy, a link, a scan result), not a keystroke's landing.
void recordShownLookUp();

// Every request queued so far is on disk when this returns (the words window reads then).
void flushMyWords();
// Takes a row out of a list (kind: WORD_FAVOURITE, WORD_HISTORY); direction as the store has it.
void removeMyWord(int kind, const std::string& headword, int direction);

// The main window's handling of WM_WORD_WRITTEN.
void finishWordWritten(LPARAM lParam);

// The words window changed the store (a removed favourite, an import): the star follows.
void reloadFavourites();
