// The entry-text cipher: XTEA (32 cycles) in electronic codebook mode over whole 8-byte
// blocks, the tail XORed with the encipherment of a zero block. Every entry in "dict.db" is
// stored this way.
#pragma once

#include <cstdint>

// "Xq7Lm2Rt9Vb4Np1W" as four little-endian 32-bit words.
extern const std::uint32_t entryTextKey[4];

// One block: in[0] and in[1] are words 0 and 1 (bytes 0..3 and 4..7, little-endian).
void xteaEncipherBlock(const std::uint32_t in[2], std::uint32_t out[2], const std::uint32_t key[4]);
void xteaDecipherBlock(const std::uint32_t in[2], std::uint32_t out[2], const std::uint32_t key[4]);

// length bytes of data into out (same length, not zero-terminated); nothing when length <= 0.
void encipherEntryText(const void* data, void* out, int length);
void decipherEntryText(const void* data, void* out, int length);
