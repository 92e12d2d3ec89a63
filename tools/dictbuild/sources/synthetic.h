// Synthetic dictionaries for load tests: count headwords per table of realistic lengths,
// the same for the same seed. Turkish headwords use the Turkish letters; every tr2en entry
// text is an en2tr headword.
#pragma once

#include <cstdint>
#include <string>

#include "store/dictTable.h"

constexpr std::uint64_t SYNTHETIC_DEFAULT_SEED = 20060101;

struct SyntheticSeed {
  std::uint64_t value;
};

// en2tr rows get names only: their texts are made while writing (makeSyntheticEntryText), so
// a million entries never sit in memory. Both tables come back sorted.
bool buildSynthetic(long count, std::uint64_t seed, DictTable& en2tr, DictTable& tr2en);

// EntryTextMaker for en2tr rows (context: a SyntheticSeed): 30 to 400 bytes of RTF with
// numbered senses as paragraphs and now and then a pronunciation with \u escapes.
void makeSyntheticEntryText(const DictRow& row, std::string& text, void* context);
