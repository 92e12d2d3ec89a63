/*
 * Turns catalogue entries into word-split English and Turkish sentence pairs for the word aligner,
 * then gathers them over every glossary source in order. Each pair records the index of the source
 * it came from.
 */
#include "glossary/catalogueSentences.h"

#include "glossary/glossary.h"
#include "glossary/sentenceWords.h"

void addCatalogueSentences(const std::vector<CatalogueEntry>& entries, std::size_t source,
                           std::size_t mostWords, std::vector<SentencePair>& corpus) {
  // One pair is reused for every entry; push_back stores a copy, and only source stays fixed.
  SentencePair pair;
  pair.source = source;
  for (const CatalogueEntry& entry : entries) {
    // Skips entries that are untranslated, or whose translation is the English text left
    // unchanged.
    if (entry.translations.empty() || entry.translations[0].empty() || entry.translations[0] == entry.id) {
      continue;
    }
    // An entry whose text fails to become words on either side is skipped.
    if (!englishWords(entry.id, pair.english) || !turkishWords(entry.translations[0], pair.turkish)) {
      continue;
    }
    // With mostWords 40, a side of 41 words drops the pair, as does an empty side.
    if (pair.english.empty() || pair.turkish.empty() || pair.english.size() > mostWords ||
        pair.turkish.size() > mostWords) {
      continue;
    }
    corpus.push_back(pair);
  }
}

bool readCatalogueSentences(const std::string& cache, std::size_t mostWords,
                            std::vector<SentencePair>& corpus, std::string& error) {
  // The first source that fails to read stops the loop; the pairs of earlier sources stay in
  // corpus.
  for (std::size_t source = 0; source < GLOSSARY_SOURCES.size(); ++source) {
    std::vector<CatalogueEntry> entries;
    if (!readSourceCatalogues(cache, source, entries, error)) return false;
    addCatalogueSentences(entries, source, mostWords, corpus);
  }
  return true;
}
