// The sub-commands, their arguments already parsed. Each returns the exit code.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// glossaryCache empty: FreeDict alone. repairsPath not empty: every repair of FreeDict's text
// is written there.
int runFreedictCommand(const std::string& outPath, const std::string& dictdFolder,
                       const std::string& glossaryCache, const std::string& repairsPath,
                       std::FILE* out, std::FILE* err);
int runGlossaryCommand(const std::string& cache, const std::string& outPath, std::FILE* out,
                       std::FILE* err);
// The term pairs of the catalogues' sentence pairs, word-aligned, written to outPath best first.
int runAlignCommand(const std::string& cache, const std::string& outPath, std::FILE* out,
                    std::FILE* err);
// half empty: every term of the reference; "tune" or "report": the terms of that half.
int runQualityCommand(const std::string& referencePath, const std::string& dbPath,
                      const std::string& glossaryCache, const std::string& half, std::FILE* out,
                      std::FILE* err);
// The reference terms (of half, unless empty) whose English stands in a message of the glossary's
// catalogues under cache or of the catalogues in extraFolders, and those with an accepted
// translation in the same message's translation: what any derivation from them can reach.
int runCeilingCommand(const std::string& referencePath, const std::string& cache,
                      const std::string& half, const std::vector<std::string>& extraFolders,
                      std::FILE* out, std::FILE* err);
// The forgiving search of dbPath against a list of unmarked Turkish or of misspellings.
// hunspellFolder empty: without Hunspell's stems and suggestions.
int runForgivingCommand(const std::string& listPath, const std::string& dbPath,
                        const std::string& hunspellFolder, std::FILE* out, std::FILE* err);
int runTsvCommand(const std::string& en2trPath, const std::string& tr2enPath,
                  const std::string& outPath, std::FILE* out, std::FILE* err);
int runSyntheticCommand(long count, std::uint64_t seed, const std::string& outPath,
                        std::FILE* out, std::FILE* err);
int runCheckCommand(const std::string& dbPath, std::FILE* out, std::FILE* err);
int runExportCommand(const std::string& dbPath, const std::string& folder, std::FILE* out,
                     std::FILE* err);
// listClass 1..6 lists every fault of that class, one a line; 0 prints the summary.
int runAuditCommand(const std::string& dbPath, int listClass, std::FILE* out, std::FILE* err);
