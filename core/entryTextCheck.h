// Whether a deciphered entry text can stand in the entry document as it is: the document takes
// it without escaping, so a stray brace would end the document early or swallow what follows,
// and a zero or control byte is what a wrongly stored text deciphers to.
#pragma once

// nullptr when the length bytes of text can go into the document; otherwise why not, as a log
// text: "sifir bayt", "kontrol bayti", "fazla kapanan parantez", "kapanmayan parantez" or
// "sonda ters bolu".
const char* entryTextFault(const char* text, int length);
