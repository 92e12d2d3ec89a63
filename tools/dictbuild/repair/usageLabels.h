// FreeDict marks British usage with a bare "ing." (İngiltere) and American usage with "ABD,";
// the inversion took them for translations. They become labels, "(İng.)" and "(ABD)", as the
// rest of the data writes them. Texts are code page 1254.
#pragma once

#include <string>

#include "repair/lexicon.h"

// Rewrites the usage labels of a sense line: "ing.", "ing", "(ing)", "(Ing.)" -> "(İng.)";
// "ABD," and "( ABD)" -> "(ABD)". A comma right after the label goes. Returns how many.
int markUsageLabels(std::string& line);

// Why a text may not be a Turkish headword of the inversion, or nullptr when it may: a usage
// label, a fragment of one or two letters that is no Turkish word, or English words.
const char* turkishHeadwordFault(Lexicon& lexicon, const std::string& text);
