// A small English-Turkish corpus whose word pairs are known, for the aligner's tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "glossary/wordAligner.h"

// The messages and their translations as a catalogue has them.
std::vector<std::pair<std::string, std::string>> alignmentMessages();
// The same as words.
std::vector<SentencePair> alignmentFixture();
