// English headwords of FreeDict that hold several spellings with commas: "brusque, brusk",
// "vigor ,ing. vigour", "phlegmatic ,- ical", "spirituel, (dişil.) -elle", "actuar,y",
// "aden, gulf of". Each spelling becomes a headword of its own. Code page 1254.
#pragma once

#include <string>
#include <vector>

#include "repair/lexicon.h"

// The headwords one headword stands for, first the first spelling. A headword without a comma
// gives itself. A part after a usage label loses the label ("ing. vigour" -> "vigour"); a part
// of "-" and an ending gives the first spelling with that ending ("phlegmatical"); a part
// ending in "of" takes the name before it ("gulf of aden"); letters glued after a comma go
// back to the word before when English knows the whole ("actuary").
void headwordVariants(const std::string& headword, Lexicon& lexicon,
                      std::vector<std::string>& variants);
