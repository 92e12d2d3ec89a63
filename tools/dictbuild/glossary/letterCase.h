// Lower case in code page 1254 by the rules of each language. Turkish pairs I with ı and İ with
// i; a generic lower-casing would turn "IŞIK" into "işik" and "İz" into "i̇z".
#pragma once

#include <string>

// A letter of code page 1254: A-Z, a-z, Š Œ š œ Ÿ and the letters from À up, but for × and ÷.
bool isLetter1254(unsigned char byte);

void lowerTurkish(std::string& cp1254);
void lowerEnglish(std::string& cp1254);

// Whether the text is an abbreviation kept in capitals: two letters or more, none of them small.
bool isCapitalAbbreviation(const std::string& cp1254);
