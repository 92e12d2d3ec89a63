// Entry texts longer than the program reads (4999 bytes) become several rows of the same
// headword, each text labelled "(1) ", "(2) "... and cut between escapes, preferably at a
// paragraph break, else at a space.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "entryDocument.h"

constexpr std::size_t ENTRY_TEXT_LIMIT = ENTRY_TEXT_SIZE - 1;

// Room kept in every part for its label.
constexpr std::size_t PART_LABEL_ROOM = 8;

// The parts of an RTF fragment, each at most limit bytes; the text itself when it fits.
void splitEntryText(const std::string& rtf, std::size_t limit, std::vector<std::string>& parts);
