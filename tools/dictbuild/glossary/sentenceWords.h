// The words of a catalogue message, for the word aligner: placeholders ("%s", "%1", "{0}",
// "$(ARG)", "<b>", "&amp;"), accelerators (& ~), digits and punctuation taken out, each word
// lower-cased by its language's rules.
#pragma once

#include <string>
#include <vector>

// Words of letters (a hyphen inside a word kept), UTF-8 out; a word holding a digit ("3D",
// "x64") goes, and so does a part of a file or host name ("*.xml", "kicad.org"). English drops
// a possessive "'s"; Turkish keeps a name before its apostrophe ("KiCad'in": "kicad"). False for
// text that is no UTF-8 or holds a letter code page 1254 lacks.
bool englishWords(const std::string& utf8, std::vector<std::string>& words);
bool turkishWords(const std::string& utf8, std::vector<std::string>& words);
