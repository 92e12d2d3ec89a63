// Turkish typed without its letters' marks ("sogutucu" for soğutucu, "isik" for ışık): letters of
// code page 1254 folded to their base letters, and the key that folded texts are compared by.
#pragma once

#include <cstddef>
#include <string>

// The byte of a letter with a mark folded to its base letter (ç→c, ğ→g, ı→i, İ→I, ö→o, ş→s,
// ü→u, â→a, é→e, ñ→n, Š→S, ÿ→y, ...), case kept; every other byte as it is. Æ, Œ, ß and ƒ are
// no letters with marks and stay.
unsigned char foldedLetter(unsigned char byte);

// The byte of the folded key: folded, then A..Z as a..z (Æ and Œ as æ and œ).
unsigned char foldedKeyByte(unsigned char byte);

// Code page 1254 text with every letter folded (foldedLetter); the same length.
std::string foldLetters(const std::string& text);

// The key of a text (foldedKeyByte): "ISIK", "Işık" and "ışık" all give "isik".
std::string foldedKey(const std::string& text);

// Appends the key of the length bytes of text to out.
void appendFoldedKey(const char* text, std::size_t length, std::string& out);
