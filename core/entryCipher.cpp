#include "entryCipher.h"

#include <cstring>

namespace {

constexpr std::uint32_t DELTA = 0x9E3779B9u;
constexpr int CYCLES = 32;

constexpr std::uint32_t littleEndianWord(const char* bytes) {
  return std::uint32_t(static_cast<unsigned char>(bytes[0])) |
         std::uint32_t(static_cast<unsigned char>(bytes[1])) << 8 |
         std::uint32_t(static_cast<unsigned char>(bytes[2])) << 16 |
         std::uint32_t(static_cast<unsigned char>(bytes[3])) << 24;
}

void readBlock(const unsigned char* bytes, std::uint32_t words[2]) {
  for (int w = 0; w < 2; ++w) {
    words[w] = std::uint32_t(bytes[4 * w]) | std::uint32_t(bytes[4 * w + 1]) << 8 |
               std::uint32_t(bytes[4 * w + 2]) << 16 | std::uint32_t(bytes[4 * w + 3]) << 24;
  }
}

void writeBlock(const std::uint32_t words[2], unsigned char* bytes) {
  for (int w = 0; w < 2; ++w) {
    for (int b = 0; b < 4; ++b) bytes[4 * w + b] = static_cast<unsigned char>(words[w] >> (8 * b));
  }
}

typedef void (*BlockCipher)(const std::uint32_t[2], std::uint32_t[2], const std::uint32_t[4]);

// Whole blocks one by one with blockCipher; the tail XORed with the enciphered zero block,
// which is the same key stream in both directions.
void transformEntryText(const void* data, void* out, int length, BlockCipher blockCipher) {
  if (length <= 0) return;
  const unsigned char* in = static_cast<const unsigned char*>(data);
  unsigned char* result = static_cast<unsigned char*>(out);
  int blocks = length / 8;
  for (int i = 0; i < blocks; ++i) {
    std::uint32_t words[2];
    readBlock(in + 8 * i, words);
    blockCipher(words, words, entryTextKey);
    writeBlock(words, result + 8 * i);
  }
  int tail = length % 8;
  if (tail) {
    const std::uint32_t zero[2] = {0, 0};
    std::uint32_t stream[2];
    xteaEncipherBlock(zero, stream, entryTextKey);
    unsigned char streamBytes[8];
    writeBlock(stream, streamBytes);
    for (int i = 0; i < tail; ++i) result[8 * blocks + i] = in[8 * blocks + i] ^ streamBytes[i];
  }
}

}  // namespace

const std::uint32_t entryTextKey[4] = {littleEndianWord("Xq7L"), littleEndianWord("m2Rt"),
                                       littleEndianWord("9Vb4"), littleEndianWord("Np1W")};

void xteaEncipherBlock(const std::uint32_t in[2], std::uint32_t out[2], const std::uint32_t key[4]) {
  std::uint32_t y = in[0], z = in[1], sum = 0;
  for (int i = 0; i < CYCLES; ++i) {
    y += (((z << 4) ^ (z >> 5)) + z) ^ (sum + key[sum & 3]);
    sum += DELTA;
    z += (((y << 4) ^ (y >> 5)) + y) ^ (sum + key[(sum >> 11) & 3]);
  }
  out[0] = y;
  out[1] = z;
}

void xteaDecipherBlock(const std::uint32_t in[2], std::uint32_t out[2], const std::uint32_t key[4]) {
  std::uint32_t y = in[0], z = in[1], sum = DELTA * CYCLES;
  for (int i = 0; i < CYCLES; ++i) {
    z -= (((y << 4) ^ (y >> 5)) + y) ^ (sum + key[(sum >> 11) & 3]);
    sum -= DELTA;
    y -= (((z << 4) ^ (z >> 5)) + z) ^ (sum + key[sum & 3]);
  }
  out[0] = y;
  out[1] = z;
}

void encipherEntryText(const void* data, void* out, int length) {
  transformEntryText(data, out, length, xteaEncipherBlock);
}

namespace {

// The deciphering rounds' key words (sum plus key word) worked out once: an entry is thousands
// of blocks a keystroke when a Turkish word shows the English entries of all its translations.
struct RoundKeys {
  std::uint32_t forZ[CYCLES];
  std::uint32_t forY[CYCLES];
};

RoundKeys makeRoundKeys(const std::uint32_t key[4]) {
  RoundKeys keys;
  std::uint32_t sum = DELTA * CYCLES;
  for (int i = 0; i < CYCLES; ++i) {
    keys.forZ[i] = sum + key[(sum >> 11) & 3];
    sum -= DELTA;
    keys.forY[i] = sum + key[sum & 3];
  }
  return keys;
}

// BLOCKS blocks deciphered side by side: their rounds do not wait on each other.
template <int BLOCKS>
void decipherBlocks(const unsigned char* in, unsigned char* out, const RoundKeys& keys) {
  std::uint32_t y[BLOCKS];
  std::uint32_t z[BLOCKS];
  for (int b = 0; b < BLOCKS; ++b) {
    std::uint32_t words[2];
    readBlock(in + 8 * b, words);
    y[b] = words[0];
    z[b] = words[1];
  }
  for (int i = 0; i < CYCLES; ++i) {
    for (int b = 0; b < BLOCKS; ++b) {
      z[b] -= (((y[b] << 4) ^ (y[b] >> 5)) + y[b]) ^ keys.forZ[i];
      y[b] -= (((z[b] << 4) ^ (z[b] >> 5)) + z[b]) ^ keys.forY[i];
    }
  }
  for (int b = 0; b < BLOCKS; ++b) {
    const std::uint32_t words[2] = {y[b], z[b]};
    writeBlock(words, out + 8 * b);
  }
}

}  // namespace

void decipherEntryText(const void* data, void* out, int length) {
  if (length <= 0) return;
  static const RoundKeys keys = makeRoundKeys(entryTextKey);
  const unsigned char* in = static_cast<const unsigned char*>(data);
  unsigned char* result = static_cast<unsigned char*>(out);
  int blocks = length / 8;
  int done = 0;
  for (; done + 4 <= blocks; done += 4) decipherBlocks<4>(in + 8 * done, result + 8 * done, keys);
  for (; done < blocks; ++done) decipherBlocks<1>(in + 8 * done, result + 8 * done, keys);
  // The tail as transformEntryText does it.
  int tail = length % 8;
  if (tail) transformEntryText(in + 8 * blocks, result + 8 * blocks, tail, xteaDecipherBlock);
}
