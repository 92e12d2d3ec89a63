// The clipboard's text, as the paste button and the double-copy look-up read it.
#pragma once

#include <cstddef>
#include <string>

// The clipboard's Unicode text, at most limit characters of it, in code page 1254 (a letter it
// lacks as '?'). False when the clipboard cannot be opened or holds no text. The data belongs to
// the program that placed it: it is read within its size.
bool readClipboardText(std::size_t limit, std::string& text);
