// What a rich edit control shows of a composed entry document, for tests that find links in it.
#pragma once

#include <string>

// Control words and the colour table dropped, \par a line break (one character), \tab a tab,
// escaped characters as themselves.
std::string displayedText(const char* rtf);
