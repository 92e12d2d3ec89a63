// The star beside the search box: filled when the entry shown is one of the user's favourites,
// an outline when it is not, none for the credits and offers. A click (or Space, or Enter while
// it has the keyboard) adds the word or takes it out. The program draws it, so it is sharp at
// any DPI and in either scheme.
#pragma once

#include <windows.h>

extern HWND favouriteStar;

// Creates the button, with its tooltip; once, among the main window's controls.
void createFavouriteStar();
// Draws it again, and tells a screen reader of its state: shown, whether a headword is shown
// (else there is nothing to keep and Tab passes it by).
void showFavouriteStar(bool shown);
// WM_DRAWITEM of the star: shown as above, favourite whether that headword is one.
void drawFavouriteStar(const DRAWITEMSTRUCT& item, bool shown, bool favourite);
