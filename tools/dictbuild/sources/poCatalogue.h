// gettext's text catalogues (.po), as Qt's lconvert writes them from a Qt catalogue (.qm):
// entries of msgctxt, msgid, msgid_plural and msgstr / msgstr[n], each a quoted C string that
// may go on in quoted lines below it; comments and obsolete entries (#) are skipped.
#pragma once

#include <string>
#include <vector>

#include "sources/moCatalogue.h"

// The entries of a catalogue's text, the header entry left out. False with "line N: reason" for
// a line that is no part of an entry, an unclosed string or an unknown escape, or a header
// naming a character set other than UTF-8.
bool readPoCatalogue(const std::string& text, std::vector<CatalogueEntry>& entries,
                     std::string& error);
