// Lower case in code page 1254 by the rules of each language. Turkish pairs I with ı and İ with
// i; a generic lower-casing would turn "IŞIK" into "işik" and "İz" into "i̇z".
#pragma once

#include <string>

void lowerTurkish(std::string& cp1254);
void lowerEnglish(std::string& cp1254);

// Whether the text is an abbreviation kept in capitals: two letters or more, none of them small.
bool isCapitalAbbreviation(const std::string& cp1254);
