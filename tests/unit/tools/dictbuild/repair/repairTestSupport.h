// What the tests of the repairs share: Debian's Hunspell dictionaries loaded once, texts
// written in UTF-8 and handed over in code page 1254.
#pragma once

#include <string>

#include "repair/lexicon.h"

// The lexicon of /usr/share/hunspell, or nullptr when hunspell-tr or hunspell-en-us is missing.
Lexicon* testLexicon();

// UTF-8 to code page 1254 and back.
std::string cp(const std::string& utf8);
std::string utf8(const std::string& cp1254);
