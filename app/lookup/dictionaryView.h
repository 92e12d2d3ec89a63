// What the user sees of the dictionary in the main window: the direction, the headword list
// around the typed text, and the entry display with the search history.
#pragma once

#include <windows.h>

// Switches to DIRECTION_EN2TR or DIRECTION_TR2EN: buttons, menu marks, list from id 1, entry 1.
void setDirection(int direction);
// Puts text into the search box and looks it up.
void lookUpText(const char* text);
// Looks up a whole word handed over (paste, selection, a second start, a browser page, a double
// copy, Enter): an inflected form lands on its headword, which the search box then holds.
void lookUpWord(const char* text);
// Whether message is Enter pressed in the search box with its history closed.
bool isEnterInSearchBox(const MSG& message);
// Looks up the search box's text as a whole word (Enter).
void lookUpEnteredWord();
// Lands the list on the first headword not below the search box's text and shows it.
void lookUpSearchText();
// Shows the entry of the selected list row.
void showSelectedEntry();
// Makes the selected row the anchor and reloads the list around it.
void recenterOnSelection();

// Shows row id of the current table in the entry display.
void showEntry(int id);
// Adds a headword (trimmed in place) to the search box history of the last ten.
void addToHistory(char* headword);
