// English word frequencies for ranking a Turkish word's translations: the sense-tag counts of
// WordNet 3.0 (cntlist.rev, lines "sense_key sense_number tag_count"; the lemma is the sense
// key before '%', '_' a space), summed per lemma, lower-cased, in code page 1254.
#pragma once

#include <map>
#include <string>

typedef std::map<std::string, long> EnglishWordCounts;  // lower-cased name (code page 1254) -> count

// The file's path in a glossary cache (scripts/fetch-glossary-sources.sh puts it there).
std::string wordFrequencyPath(const std::string& cache);

// Reads cntlist.rev text. A lemma code page 1254 cannot hold, or a malformed line, is left out.
void parseWordCounts(const std::string& text, EnglishWordCounts& counts);

// Reads the file at path; false (error says why) when it cannot be read.
bool readWordCounts(const std::string& path, EnglishWordCounts& counts, std::string& error);
