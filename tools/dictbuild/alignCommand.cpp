// dictbuild align: the term pairs that the word aligner finds in the catalogues' sentences.
#include <sys/resource.h>

#include <chrono>

#include "cli.h"
#include "commands.h"
#include "glossary/catalogueSentences.h"
#include "glossary/termPairs.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int LEAST_COUNT = 2;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int runAlignCommand(const std::string& cache, const std::string& outPath, std::FILE* out,
                    std::FILE* err) {
  Clock::time_point start = Clock::now();
  std::vector<SentencePair> corpus;
  std::string error;
  if (!readCatalogueSentences(cache, MOST_SENTENCE_WORDS, corpus, error)) {
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  double read = secondsSince(start);
  std::vector<std::vector<WordLink>> alignments = alignSentencePairs(corpus, AlignerSettings());
  double aligned = secondsSince(start);
  // Without hunspell-tr the Turkish words are only counted without their endings.
  WordStemmer turkish;
  std::string why;
  bool stems = loadWordStemmer("/usr/share/hunspell/tr_TR.aff", "/usr/share/hunspell/tr_TR.dic", turkish, why);
  if (!stems) std::fprintf(err, "dictbuild: hunspell-tr not readable (%s): Turkish forms as the corpus has them\n", why.c_str());
  std::vector<TermPair> pairs = countTermPairs(corpus, alignments, stems ? &turkish : nullptr);
  freeWordStemmer(turkish);
  std::vector<TermPair> candidates = termCandidates(pairs, LEAST_COUNT);
  std::FILE* tsv = std::fopen(outPath.c_str(), "wb");
  if (!tsv) {
    std::fprintf(err, "dictbuild: %s: cannot be written\n", outPath.c_str());
    return EXIT_FAILED;
  }
  for (const TermPair& pair : candidates) {
    std::fprintf(tsv, "%s\t%s\t%d\t%.3f\t%.3f\n", pair.english.c_str(), pair.turkish.c_str(),
                 pair.count, pair.turkishGivenEnglish, pair.englishGivenTurkish);
  }
  if (std::fclose(tsv) != 0) {
    std::fprintf(err, "dictbuild: %s: cannot be written\n", outPath.c_str());
    return EXIT_FAILED;
  }
  long links = 0;
  for (const std::vector<WordLink>& alignment : alignments) links += long(alignment.size());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(out, "sentence pairs: %zu (up to %zu words a side), links: %ld\n", corpus.size(),
               MOST_SENTENCE_WORDS, links);
  std::fprintf(out, "phrase pairs: %zu, term pairs written (given %d times or more): %zu\n",
               pairs.size(), LEAST_COUNT, candidates.size());
  std::fprintf(out, "time: %.1f s (reading %.1f s, aligning %.1f s), peak memory: %ld MB\n",
               secondsSince(start), read, aligned - read, usage.ru_maxrss / 1024);
  return EXIT_DONE;
}
