// The two headword collations: EN_NoCase and TR_NoCase compare headwords letter by letter by
// weight, so that case and the kind of non-letter do not count.
#pragma once

#include <cstddef>

typedef unsigned char WeightTable[256];

// English: A..Z and a..z weigh 1..26; every other byte, the Turkish letters too, weighs 0.
extern const WeightTable& englishWeights;
// Turkish: the 29 letters with Q, W and X in their Latin places weigh 1..32; I pairs with ı
// and i with İ; À and à weigh as D; every other byte weighs 0.
extern const WeightTable& turkishWeights;

// -1, 0 or 1. The texts are byte counts, not zero-terminated. An empty text sorts after every
// other; a text sorts before every longer text that it begins.
int compareHeadwords(const WeightTable& weights, int length1, const void* text1, int length2,
                     const void* text2);

// SQLite collation callbacks (user data unused), registered with SQLITE_UTF8.
int enNoCaseCollation(void* unused, int length1, const void* text1, int length2,
                      const void* text2);
int trNoCaseCollation(void* unused, int length1, const void* text1, int length2,
                      const void* text2);
