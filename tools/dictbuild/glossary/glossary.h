// The technical glossary: English terms and their Turkish translations taken from the Turkish
// catalogues of engineering and office programs (fetched by scripts/fetch-glossary-sources.sh),
// each pair with the field of its source, ranked by how many catalogue entries and sources agree.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "glossary/termPairs.h"
#include "sources/moCatalogue.h"
#include "wordStems.h"

struct GlossarySource {
  const char* package;  // the Debian package, and the cache folder's name
  const char* field;    // the field label of its pairs, UTF-8: u8"(elek.)"
  const char* name;     // the program, for the credits
};
extern const std::vector<GlossarySource> GLOSSARY_SOURCES;

struct GlossarySense {
  std::string turkish;  // UTF-8, lower case by Turkish rules (an abbreviation kept)
  std::string field;    // the label of the source with the most entries for the pair
  std::size_t source = 0;  // the source whose label it carries (GLOSSARY_SOURCES)
  int entries = 0;      // catalogue entries that give the pair
  int sources = 0;      // sources among them
};

struct GlossarySourceCounts {
  long entries = 0;  // catalogue entries read
  long terms = 0;    // entries that give a term and a translation
  long kept = 0;     // pairs kept that carry this source's label
};

struct Glossary {
  // English term (UTF-8, lower case by English rules, an abbreviation kept) -> senses, best first.
  std::map<std::string, std::vector<GlossarySense>> terms;
  std::vector<GlossarySourceCounts> counts;  // by GLOSSARY_SOURCES
};

// A term from a message id: accelerators (& ~) and a closing ":" or "..." taken off, then one to
// three words of English letters (a hyphen inside a word allowed), lower-cased unless an
// abbreviation. False for anything else (placeholders, punctuation, sentences).
bool termFromMessage(const std::string& utf8, std::string& term);
// A translation from a message string: accelerators ("(&K)", & ~) and a closing ":" or "..."
// taken off, then one to four words of letters code page 1254 holds (a hyphen or apostrophe
// inside a word allowed), lower-cased by Turkish rules unless an abbreviation. UTF-8 out.
bool translationFromMessage(const std::string& utf8, std::string& translation);

// Adds the pairs of one source's catalogue entries (plural entries by their singular forms),
// leaving out what is no dictionary pair (a term left untranslated, names in capitals) and
// taking a plural translated as a plural by both singulars.
void addCatalogue(Glossary& glossary, std::size_t source, const std::vector<CatalogueEntry>& entries,
                  std::map<std::string, std::map<std::string, std::vector<int>>>& pairs);

// Keeps, for each term, its translations that enough entries give: a translation given by fewer
// than a quarter of the entries of the term's best one is a variant and goes; a translation that
// one entry of one source gives goes when another translation of the term is given by more, or
// when it has three words; a term of several words stays only with a translation that two
// sources or more give. At most three translations a term; one
// carries the field label that most of the sources giving it have (on a tie, the label of the
// source with the most entries for it). A term of labelledByEntries carries the label of the
// source with the most entries for the pair: the aligner's pairs, whose sources are those of whole
// sentences.
void selectSenses(Glossary& glossary,
                  const std::map<std::string, std::map<std::string, std::vector<int>>>& pairs,
                  const std::set<std::string>& labelledByEntries = std::set<std::string>());

// A translation that is a command's verb ("güncelle", the imperative the programs show) as the
// dictionary writes verbs: the infinitive ("güncellemek"). A word is taken for a verb when the
// Turkish dictionary knows it with the infinitive suffix and not with the plural one, which a
// noun takes ("yay" stays: "yaylar"); a word ending in "-ma" or "-me", a verb's noun, stays too. A
// text of several words stays as it is.
std::string asInfinitive(const std::string& utf8, WordStemmer& turkish);

// A catalogue's translation as the glossary takes it: a command's verb as the infinitive
// (asInfinitive); false for a command of several words ending in a verb ("açıklamayı düzenle"),
// which is no term.
bool asDictionaryTranslation(std::string& translation, WordStemmer& turkish);

// Adds the aligner's candidates that isAdmittedTermPair and isDictionaryTermPair take, for the
// terms pairs has nothing for (the catalogues give them no pair), their translations as
// asDictionaryTranslation leaves them; the terms go to aligned.
void addAlignedTerms(const std::vector<TermPair>& candidates, WordStemmer& turkish, WordStemmer& english,
                     std::map<std::string, std::map<std::string, std::vector<int>>>& pairs,
                     std::set<std::string>& aligned);

// The entries of every catalogue (.mo, .po) in the folder of one source (GLOSSARY_SOURCES)
// under cache, file after file in the order of their names.
bool readSourceCatalogues(const std::string& cache, std::size_t source,
                          std::vector<CatalogueEntry>& entries, std::string& error);

// The entries of every catalogue (.mo, .po) in folder, file after file in the order of their
// names. False with error empty when there is no such folder, else with the file and reason.
bool readCatalogueFolder(const std::string& folder, std::vector<CatalogueEntry>& entries,
                         std::string& error);

// Reads every catalogue of each source's folder under cache; a source whose folder is missing is
// an error: the cache is made by scripts/fetch-glossary-sources.sh. With a Turkish stemmer,
// commands' verbs become infinitives, commands of several words ending in a verb are left out,
// and, with an English stemmer too and ALIGNED_TERMS_ADMITTED (off), the word aligner's admitted
// pairs of the catalogues' sentences give the terms the catalogues have no pair for
// (addAlignedTerms).
bool readGlossary(const std::string& cache, Glossary& glossary, std::string& error,
                  WordStemmer* turkish = nullptr, WordStemmer* english = nullptr);

// Reads the glossary with Debian's Turkish Hunspell dictionary (hunspell-tr) for the verbs and,
// when the aligner's pairs are admitted, the English one (hunspell-en-us) for them; without them,
// the verbs stay as the catalogues write them, no aligned pair is added, and note says so.
bool readGlossaryWithVerbs(const std::string& cache, Glossary& glossary, std::string& note,
                           std::string& error);
