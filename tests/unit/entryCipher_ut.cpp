#include "entryCipher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string toHex(const std::vector<unsigned char>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

std::vector<unsigned char> encipher(const std::string& plain) {
  std::vector<unsigned char> out(plain.size());
  encipherEntryText(plain.data(), out.data(), int(plain.size()));
  return out;
}

}  // namespace

TEST(EntryCipher, KeyIsTheTextReadAsLittleEndianWords) {
  EXPECT_EQ(0x4C377158u, entryTextKey[0]);  // "Xq7L"
  EXPECT_EQ(0x5731704Eu, entryTextKey[3]);  // "Np1W"
}

TEST(EntryCipher, MatchesVectorsComputedIndependently) {
  // Computed with a separate script from the published XTEA rounds and the key text.
  struct Vector {
    std::string plain;
    const char* cipherHex;
  };
  const Vector vectors[] = {
      {"abcdefgh", "eac1eaff64aa67af"},                                // one block, no tail
      {"xyz", "1c66e3"},                                               // tail only
      {std::string("\\par merhaba d\xfcnya"), "1286ed536c4a514571c4c7b4a4c9c7dc1d7e"},  // 2 blocks + 2
  };
  for (const Vector& v : vectors) {
    EXPECT_EQ(v.cipherHex, toHex(encipher(v.plain))) << v.plain;
  }
}

TEST(EntryCipher, RoundTripsEveryLengthFromZeroToSeventeen) {
  std::mt19937 random(20061147);
  for (int length = 0; length <= 17; ++length) {
    std::string plain(length, '\0');
    for (char& c : plain) c = static_cast<char>(random() & 0xFF);
    std::vector<unsigned char> cipher = encipher(plain);
    std::vector<unsigned char> back(length + 1, 0xAA);
    decipherEntryText(cipher.data(), back.data(), length);
    EXPECT_EQ(plain, std::string(back.begin(), back.begin() + length)) << "length " << length;
    EXPECT_EQ(0xAA, back[length]) << "nothing written past the length";
    if (length >= 8) {
      EXPECT_NE(plain.substr(0, 8), std::string(cipher.begin(), cipher.begin() + 8));
    }
  }
}

TEST(EntryCipher, BlocksAreIndependentAndTailsShareOneKeyStream) {
  // Electronic codebook: equal blocks give equal ciphertext wherever they stand.
  std::vector<unsigned char> twice = encipher("12345678123456781");
  EXPECT_EQ(std::vector<unsigned char>(twice.begin(), twice.begin() + 8),
            std::vector<unsigned char>(twice.begin() + 8, twice.begin() + 16));
  // Every tail is XORed with the same bytes: a 1-byte text and the 17th byte agree.
  EXPECT_EQ(encipher("1")[0], twice[16]);
}

TEST(EntryCipher, NothingIsDecipheredForLengthZeroOrLess) {
  unsigned char data[4] = {1, 2, 3, 4};
  unsigned char out[4] = {9, 9, 9, 9};
  decipherEntryText(data, out, 0);
  decipherEntryText(data, out, -5);
  EXPECT_EQ(9, out[0]);
  EXPECT_EQ(9, out[3]);
}
