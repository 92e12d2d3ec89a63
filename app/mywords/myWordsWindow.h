// The words window "Kelimelerim" (the menu's item, Ctrl+L): the favourites and the history,
// each headword with its direction, first translation, date and times looked up; sorted by a
// click on a column, filtered by typing, a double click or Enter opens the entry, Del takes
// rows out; export to CSV or Anki and import from CSV.
#pragma once

void openMyWordsWindow();
