#include "collation.h"

namespace {

struct WeightTableBuilder {
  WeightTable weights;
};

constexpr WeightTableBuilder makeEnglishWeights() {
  WeightTableBuilder table{};
  for (int letter = 0; letter < 26; ++letter) {
    table.weights['A' + letter] = static_cast<unsigned char>(letter + 1);
    table.weights['a' + letter] = static_cast<unsigned char>(letter + 1);
  }
  return table;
}

constexpr WeightTableBuilder makeTurkishWeights() {
  // Upper and lower case of each letter, in alphabet order (code page 1254 bytes); À and à
  // stand with D, dotless ı with I, dotted İ with i.
  constexpr unsigned char letters[][4] = {
      {'A', 'a'},       {'B', 'b'},       {'C', 'c'},       {0xC7, 0xE7},     {'D', 'd', 0xC0, 0xE0},
      {'E', 'e'},       {'F', 'f'},       {'G', 'g'},       {0xD0, 0xF0},     {'H', 'h'},
      {'I', 0xFD},      {0xDD, 'i'},      {'J', 'j'},       {'K', 'k'},       {'L', 'l'},
      {'M', 'm'},       {'N', 'n'},       {'O', 'o'},       {0xD6, 0xF6},     {'P', 'p'},
      {'Q', 'q'},       {'R', 'r'},       {'S', 's'},       {0xDE, 0xFE},     {'T', 't'},
      {'U', 'u'},       {0xDC, 0xFC},     {'V', 'v'},       {'W', 'w'},       {'X', 'x'},
      {'Y', 'y'},       {'Z', 'z'},
  };
  WeightTableBuilder table{};
  for (int weight = 1; weight <= 32; ++weight) {
    for (unsigned char byte : letters[weight - 1]) {
      if (byte) table.weights[byte] = static_cast<unsigned char>(weight);
    }
  }
  return table;
}

constexpr WeightTableBuilder ENGLISH = makeEnglishWeights();
constexpr WeightTableBuilder TURKISH = makeTurkishWeights();

}  // namespace

const WeightTable& englishWeights = ENGLISH.weights;
const WeightTable& turkishWeights = TURKISH.weights;

int compareHeadwords(const WeightTable& weights, int length1, const void* text1, int length2,
                     const void* text2) {
  if (length1 <= 0) return length2 <= 0 ? 0 : 1;
  if (length2 <= 0) return -1;
  const unsigned char* bytes1 = static_cast<const unsigned char*>(text1);
  const unsigned char* bytes2 = static_cast<const unsigned char*>(text2);
  int common = length1 < length2 ? length1 : length2;
  for (int i = 0; i < common; ++i) {
    unsigned char w1 = weights[bytes1[i]];
    unsigned char w2 = weights[bytes2[i]];
    if (w1 != w2) return w1 > w2 ? 1 : -1;
  }
  return length1 < length2 ? -1 : (length1 > length2 ? 1 : 0);
}

int enNoCaseCollation(void*, int length1, const void* text1, int length2, const void* text2) {
  return compareHeadwords(englishWeights, length1, text1, length2, text2);
}

int trNoCaseCollation(void*, int length1, const void* text1, int length2, const void* text2) {
  return compareHeadwords(turkishWeights, length1, text1, length2, text2);
}
