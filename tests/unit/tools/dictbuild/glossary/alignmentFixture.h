// A small English-Turkish corpus whose word pairs are known, for the aligner's tests.
#pragma once

#include <vector>

#include "glossary/wordAligner.h"

std::vector<SentencePair> alignmentFixture();
