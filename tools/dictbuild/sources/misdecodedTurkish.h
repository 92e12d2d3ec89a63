// FreeDict's English-Turkish source has Turkish letters that went through the wrong code page on
// their way in: code page 1254's ı ş ğ İ Ş Ğ read as Latin-1's ý þ ð Ý Þ Ð ("(ýng.)" for
// "(İng.)", "(diþil)" for "(dişil)"). None of the six Latin-1 letters belongs to Turkish or
// English text, so each is put back; a pronunciation keeps its letters (ð is a sound there).
#pragma once

#include <string>

// Puts the six letters of UTF-8 text back in place; true when one was found.
bool repairMisdecodedTurkish(std::string& utf8);
