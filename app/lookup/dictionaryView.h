// What the user sees of the dictionary in the main window: the direction, the headword list
// around the typed text, and the entry display with the search history.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "offerEntry.h"

// Switches to DIRECTION_EN2TR or DIRECTION_TR2EN: buttons, menu marks, list from id 1, entry 1.
void setDirection(int direction);
// Puts text into the search box and looks it up.
void lookUpText(const char* text);
// Looks up a whole word handed over (paste, selection, a second start, a browser page, a double
// copy, Enter). A word that is no headword lands on the headword it is without its marks, or
// on the headword it is an inflected form of (the search box then holds the headword); several
// headwords without their marks, or else the suggestions for a misspelling, are offered in the
// display as links while the list lands on the first.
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

// Shows the headword group of rows rows from row firstId of the current table in the entry
// display: its translations as links when it has any.
void showGroup(int firstId, int rows);
// The links of the entry shown are the translations that the document draws as links; the
// display shows a pointing hand over them (its window procedure is wrapped for that, once the
// main window has made it).
void watchEntryLinks();
// The link under a point of the display's client area; -1 when there is none.
int entryLinkAtPoint(POINT client);
// The headword a link opens (code page 1254); nullptr when the entry shown has no such link.
const char* entryLinkTarget(int link);
// The direction whose table holds that headword.
int entryLinkDirection(int link);
// Posted to the main window for a click on a link of the entry display (wParam: the link), so
// that the display is replaced only once it has handled the click.
UINT const WM_OPEN_ENTRY_LINK = WM_APP + 4;
// Opens the entry of a link the entry display holds: the direction switches to the link's and the
// list lands on the headword.
void openEntryLink(int link);
// Shows the offer of headwords for typed, which is none (offerEntry.h): names as links of the
// current direction.
void showOffer(const char* typed, OfferKind kind, const std::vector<std::string>& names);
// Colours the entry shown as the current scheme draws it: its text and its links. A fresh
// document in the light scheme keeps its own colours (those it always had).
void colourEntryDisplay(bool fresh);
// Adds a headword (trimmed in place) to the search box history of the last ten.
constexpr int HISTORY_SIZE = 10;
void addToHistory(char* headword);

// The headword the display shows (trimmed, code page 1254) and its direction; empty for the
// credits and an offer.
const std::string& shownHeadword();
int shownDirection();
// The translations of the entry shown on one line, for the user's word lists: a Turkish
// headword's ranked translations, an English entry's text.
std::string shownTranslations();
// The credits or an offer replaced the entry.
void forgetShownHeadword();
