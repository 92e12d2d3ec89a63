// FreeDict marks British usage with a bare "ing." (İngiltere) and American usage with "ABD,";
// the inversion took them for translations. They become labels, "(İng.)" and "(ABD)", as the
// rest of the data writes them. Texts are code page 1254.
#pragma once

#include <string>

#include "repair/lexicon.h"

// Rewrites the usage labels of a sense line: "ing.", "ing", "(ing)", "(Ing.)" -> "(İng.)";
// "ABD," and "( ABD)" -> "(ABD)". A comma right after the label goes. Returns how many.
// "ing" as the English ending stays: among a verb's forms ("(ed, ing veya led, ling)") or cut
// off its word ("laugh ing gull", which the lexicon, when given, knows as "laughing").
int markUsageLabels(std::string& line, Lexicon* lexicon = nullptr);

// Why a text may not be a Turkish headword of the inversion for the English headword english,
// or nullptr when it may: a usage label, a fragment of one or two letters that is no Turkish
// word, or English words. A word the translation writes as the English does ("dolmen",
// "baronet") is the data's loanword: it may.
const char* turkishHeadwordFault(Lexicon& lexicon, const std::string& text, const std::string& english);
