// The sentence pairs of the glossary's catalogues, for the word aligner: every translated entry,
// not only the terms the glossary takes.
#pragma once

#include <string>
#include <vector>

#include "glossary/wordAligner.h"
#include "sources/moCatalogue.h"

// Long enough for a dialog's explanation; longer messages are paragraphs of help text, slow to
// align and poor in terms.
constexpr std::size_t MOST_SENTENCE_WORDS = 40;

// The entries' message ids and translations (plurals by their singular forms) as words, each
// pair with one to mostWords words a side; untranslated entries and text with letters code
// page 1254 lacks are left out.
void addCatalogueSentences(const std::vector<CatalogueEntry>& entries, std::size_t source,
                           std::size_t mostWords, std::vector<SentencePair>& corpus);

// The sentence pairs of every source's catalogues under cache (as readGlossary reads them).
bool readCatalogueSentences(const std::string& cache, std::size_t mostWords,
                            std::vector<SentencePair>& corpus, std::string& error);
