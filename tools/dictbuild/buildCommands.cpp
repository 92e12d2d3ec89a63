// freedict, tsv and synthetic: make the tables, write them, print counts and the time.
#include <chrono>
#include <cstring>

#include "cli.h"
#include "cp1254.h"
#include "commands.h"
#include "fileSystem.h"
#include "glossary/glossary.h"
#include "sources/freedictImport.h"
#include "sources/synthetic.h"
#include "sources/tsvImport.h"
#include "store/dbWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

int fail(const std::string& error, std::FILE* err) {
  std::fprintf(err, "dictbuild: %s\n", error.c_str());
  return EXIT_FAILED;
}

bool write(const std::string& outPath, const DictTable& en2tr, const DictTable& tr2en,
           std::string& error, const EnglishWordCounts* frequency = nullptr) {
  TableSource english, turkish;
  english.table = &en2tr;
  turkish.table = &tr2en;
  return writeDictionaryFile(outPath, english, turkish, error, frequency);
}

void printTables(const std::string& outPath, const DictTable& en2tr, const DictTable& tr2en,
                 std::FILE* out) {
  std::fprintf(out, "%s: en2tr %zu rows, tr2en %zu rows\n", outPath.c_str(), en2tr.rows.size(),
               tr2en.rows.size());
}

void printGlossaryCounts(const Glossary& glossary, std::FILE* out) {
  std::fprintf(out, "glossary: %zu terms\n", glossary.terms.size());
  for (std::size_t i = 0; i < GLOSSARY_SOURCES.size(); ++i) {
    const GlossarySourceCounts& counts = glossary.counts[i];
    std::fprintf(out, "  %-20s %8ld entries read, %6ld terms, %6ld pairs kept\n",
                 GLOSSARY_SOURCES[i].package, counts.entries, counts.terms, counts.kept);
  }
}

}  // namespace

int runGlossaryCommand(const std::string& cache, const std::string& outPath, std::FILE* out,
                       std::FILE* err) {
  Glossary glossary;
  std::string error, note;
  if (!readGlossaryWithVerbs(cache, glossary, note, error)) return fail(error, err);
  if (!note.empty()) std::fprintf(err, "dictbuild: %s\n", note.c_str());
  std::FILE* tsv = std::fopen(outPath.c_str(), "wb");
  if (!tsv) return fail(outPath + ": cannot be written", err);
  for (const auto& term : glossary.terms) {
    for (const GlossarySense& sense : term.second) {
      std::fprintf(tsv, "%s\t%s\t%s\t%d\t%d\n", term.first.c_str(), sense.turkish.c_str(),
                   sense.field.c_str(), sense.entries, sense.sources);
    }
  }
  if (std::fclose(tsv) != 0) return fail(outPath + ": cannot be written", err);
  printGlossaryCounts(glossary, out);
  return EXIT_DONE;
}

namespace {

// Every repair, one a line: "class<TAB>headword: before -> after" (UTF-8), for checking by hand.
bool writeRepairs(const std::string& path, const RepairLog& log) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::string utf8;
  for (int repair = 0; repair < REPAIR_CLASSES; ++repair) {
    for (const std::string& item : log.items[repair]) {
      utf8.clear();
      cp1254ToUtf8(item.data(), item.size(), utf8);
      std::fprintf(file, "%d\t%s\n", repair + 1, utf8.c_str());
    }
  }
  return std::fclose(file) == 0;
}

}  // namespace

int runFreedictCommand(const std::string& outPath, const std::string& dictdFolder,
                       const std::string& glossaryCache, const std::string& repairsPath,
                       std::FILE* out, std::FILE* err) {
  Clock::time_point start = Clock::now();
  DictTable en2tr, tr2en;
  FreedictCounts counts;
  Report report;
  std::string error;
  Glossary glossary;
  std::string note;
  if (!glossaryCache.empty() && !readGlossaryWithVerbs(glossaryCache, glossary, note, error)) {
    return fail(error, err);
  }
  if (!note.empty()) std::fprintf(err, "dictbuild: %s\n", note.c_str());
  // WordNet's English word counts, when the cache has them, go along as table en_frequency.
  EnglishWordCounts frequency;
  bool counted = !glossaryCache.empty() && fileExists(wordFrequencyPath(glossaryCache));
  if (counted && !readWordCounts(wordFrequencyPath(glossaryCache), frequency, error)) {
    return fail(error, err);
  }
  // The repairs of FreeDict's text need both Hunspell dictionaries; without them the text stays
  // as FreeDict has it.
  Lexicon lexicon;
  RepairLog log;
  log.keep = !repairsPath.empty();
  bool repairing = loadLexicon(lexicon, note);
  if (!repairing) std::fprintf(err, "dictbuild: %s: FreeDict's text is not repaired\n", note.c_str());
  bool built = importFreedict(dictdFolder, en2tr, tr2en, counts, report, error,
                              glossaryCache.empty() ? nullptr : &glossary,
                              repairing ? &lexicon : nullptr, &log) &&
               write(outPath, en2tr, tr2en, error, counted ? &frequency : nullptr);
  freeLexicon(lexicon);
  if (!built) return fail(error, err);
  if (log.keep && !writeRepairs(repairsPath, log)) return fail(repairsPath + ": cannot be written", err);
  printTables(outPath, en2tr, tr2en, out);
  if (!glossaryCache.empty()) {
    printGlossaryCounts(glossary, out);
    std::fprintf(out, "  %8ld  English headwords that gained glossary senses\n", counts.glossaryMerged);
    std::fprintf(out, "  %8ld  English headwords only the glossary has\n", counts.glossaryNew);
    std::fprintf(out, "  %8ld  glossary senses added\n", counts.glossarySenses);
    std::fprintf(out, "  %8ld  tr2en rows from the glossary\n", counts.glossaryPairs);
    for (std::size_t i = 0; i < counts.glossaryBySource.size(); ++i) {
      const FreedictCounts::BySource& bySource = counts.glossaryBySource[i];
      std::fprintf(out, "  %-20s %6ld headwords gained senses, %6ld new headwords, %6ld senses, "
                   "%6ld tr2en rows\n", GLOSSARY_SOURCES[i].package, bySource.merged, bySource.added,
                   bySource.senses, bySource.pairs);
    }
  }
  if (counted) std::fprintf(out, "  %8zu  English word frequencies (en_frequency)\n", frequency.size());
  std::fprintf(out, "  %8ld  English entries read\n", counts.englishEntries);
  std::fprintf(out, "  %8ld  entries over 4999 bytes stored as several rows\n",
               counts.splitEntries);
  std::fprintf(out, "  %8ld  tr2en rows from freedict-tur-eng\n", counts.turEngPairs);
  std::fprintf(out, "  %8ld  tr2en rows from inverting freedict-eng-tur\n", counts.invertedPairs);
  std::fprintf(out, "  %8ld  duplicate Turkish-English pairs dropped\n", counts.duplicatePairs);
  std::fprintf(out, "  %8ld  freedict-tur-eng translations dropped: no en2tr headword\n",
               counts.unmatchedTranslations);
  std::fprintf(out, "  %8ld  freedict-eng-tur headwords with Turkish letters in the wrong code page, "
               "repaired\n", counts.repairedHeadwords);
  std::fprintf(out, "  %8ld  freedict-eng-tur sense lines with Turkish letters in the wrong code page, "
               "repaired\n", counts.repairedSenses);
  if (repairing) {
    std::fprintf(out, "repairs of FreeDict's text:\n");
    for (int repair = 0; repair < REPAIR_CLASSES; ++repair) {
      std::string name;
      cp1254ToUtf8(REPAIR_NAMES[repair], std::strlen(REPAIR_NAMES[repair]), name);
      std::fprintf(out, "  %8ld  %s\n", log.counts[repair], name.c_str());
    }
  }
  printReport(report, out);
  std::fprintf(out, "time: %.2f s\n", secondsSince(start));
  return EXIT_DONE;
}

int runTsvCommand(const std::string& en2trPath, const std::string& tr2enPath,
                  const std::string& outPath, std::FILE* out, std::FILE* err) {
  Clock::time_point start = Clock::now();
  DictTable en2tr, tr2en;
  TsvCounts counts;
  Report report;
  std::string error;
  if (!importTsv(en2trPath, tr2enPath, en2tr, tr2en, counts, report, error) ||
      !write(outPath, en2tr, tr2en, error)) {
    return fail(error, err);
  }
  printTables(outPath, en2tr, tr2en, out);
  std::fprintf(out, "  %8ld  entries over 4999 bytes stored as several rows\n",
               counts.splitEntries);
  printReport(report, out);
  std::fprintf(out, "time: %.2f s\n", secondsSince(start));
  return EXIT_DONE;
}

int runSyntheticCommand(long count, std::uint64_t seed, const std::string& outPath,
                        std::FILE* out, std::FILE* err) {
  Clock::time_point start = Clock::now();
  DictTable en2tr, tr2en;
  if (!buildSynthetic(count, seed, en2tr, tr2en)) return fail(outPath + ": too much data", err);
  double generated = secondsSince(start);
  SyntheticSeed context{seed};
  TableSource english, turkish;
  english.table = &en2tr;
  english.maker = makeSyntheticEntryText;
  english.context = &context;
  turkish.table = &tr2en;
  std::string error;
  if (!writeDictionaryFile(outPath, english, turkish, error)) return fail(error, err);
  printTables(outPath, en2tr, tr2en, out);
  std::fprintf(out, "seed %llu; headwords made and sorted in %.2f s\n",
               static_cast<unsigned long long>(seed), generated);
  std::fprintf(out, "time: %.2f s\n", secondsSince(start));
  return EXIT_DONE;
}
