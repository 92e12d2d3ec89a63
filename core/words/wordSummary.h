// The translations of an entry on one line, as the user's word lists keep them and a flash
// card's back shows them. Code page 1254 in and out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Longer summaries are cut at a word and end in "…".
constexpr std::size_t WORD_SUMMARY_LIMIT = 400;

// Ranked translations as "a, b, c".
std::string joinedTranslations(const std::vector<std::string>& translations);

// An entry's displayed text without its headword line, pronunciation ("/pen/") and homograph
// numbers, its lines (senses) run together, one that does not end in a stop closed with a
// semicolon: "1. (mak.) dişli; 2. dişli takımı; ...".
std::string entrySummary(const std::string& displayText, const std::string& headword);
