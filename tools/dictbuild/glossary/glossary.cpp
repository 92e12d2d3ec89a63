#include "glossary/glossary.h"

#include <dirent.h>

#include <algorithm>

#include "cp1254.h"
#include "inflectedWord.h"
#include "fileSystem.h"
#include "glossary/catalogueSentences.h"
#include "glossary/letterCase.h"
#include "glossary/termPairFilters.h"
#include "sources/poCatalogue.h"

const std::vector<GlossarySource> GLOSSARY_SOURCES = {
    {"kicad", u8"(elek.)", "KiCad"},
    {"libreoffice-l10n-tr", u8"(bilg.)", "LibreOffice"},
    {"librecad-data", u8"(mak.)", "LibreCAD"},    // technical drawing
    {"qgis-common", u8"(bilg.)", "QGIS"},         // geographic information systems
    {"kalzium-data", u8"(kim.)", "Kalzium"},
    {"labplot-data", u8"(mat.)", "LabPlot"},
    {"step", u8"(fiz.)", "Step"},
    {"cura", u8"(mak.)", "Ultimaker Cura"},
    {"qelectrotech", u8"(elek.)", "QElectroTech"},
};

namespace {

// The source whose field label a pair carries: the field of the most sources that give it (a
// pair that KiCad, QElectroTech and LibreOffice all give is electrical), on a tie the field of
// best, the source with the most entries for it, or else of the tied field's first source.
std::size_t labelSource(const std::vector<int>& entriesBySource, std::size_t best) {
  std::map<std::string, int> sourcesByField;
  for (std::size_t source = 0; source < entriesBySource.size(); ++source) {
    if (entriesBySource[source] > 0) ++sourcesByField[GLOSSARY_SOURCES[source].field];
  }
  int most = sourcesByField[GLOSSARY_SOURCES[best].field];
  std::size_t chosen = best;
  for (std::size_t source = 0; source < entriesBySource.size(); ++source) {
    if (entriesBySource[source] > 0 && sourcesByField[GLOSSARY_SOURCES[source].field] > most) {
      most = sourcesByField[GLOSSARY_SOURCES[source].field];
      chosen = source;
    }
  }
  return chosen;
}

// Takes off what marks a keyboard accelerator and what closes a menu or field label.
std::string withoutMarks(std::string text) {
  // "Dosya (&F)", as translations of Asian catalogues write it, and "Dosya(~F)".
  std::size_t open;
  while ((open = text.find("(&")) != std::string::npos || (open = text.find("(~")) != std::string::npos) {
    std::size_t close = text.find(')', open);
    if (close == std::string::npos || close > open + 4) break;
    text.erase(open, close - open + 1);
  }
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  text.erase(std::remove(text.begin(), text.end(), '~'), text.end());
  auto trim = [&] {
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  };
  trim();
  for (const char* ending : {"...", u8"…", ":"}) {
    std::size_t length = std::char_traits<char>::length(ending);
    if (text.size() >= length && text.compare(text.size() - length, length, ending) == 0) {
      text.erase(text.size() - length);
      trim();
    }
  }
  return text;
}

// Words of letters, a hyphen or (when allowed) an apostrophe only inside a word, single spaces
// between them; their number, or 0 when the text is no such run of words.
int wordCount(const std::string& cp1254, bool englishOnly, bool apostrophes) {
  int words = 0;
  bool inWord = false;
  for (std::size_t i = 0; i < cp1254.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(cp1254[i]);
    bool letter = englishOnly ? ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'))
                              : isLetter1254(byte);
    if (letter) {
      if (!inWord) ++words;
      inWord = true;
    } else if (byte == ' ') {
      if (!inWord) return 0;  // a leading or double blank
      inWord = false;
    } else if (byte == '-' || (apostrophes && byte == '\'')) {
      // Inside a word: a letter on both sides.
      if (!inWord || i + 1 >= cp1254.size() ||
          !isLetter1254(static_cast<unsigned char>(cp1254[i + 1]))) {
        return 0;
      }
    } else {
      return 0;
    }
  }
  return inWord ? words : 0;
}

int wordsOf(const std::string& utf8) {
  return int(std::count(utf8.begin(), utf8.end(), ' ')) + 1;
}

bool endsWith(const std::string& text, const char* ending) {
  std::size_t length = std::char_traits<char>::length(ending);
  return text.size() >= length && text.compare(text.size() - length, length, ending) == 0;
}

// The singular of an English plural: "computers", "batteries", "switches"; empty for a word that
// is no plural.
std::string englishSingular(const std::string& term) {
  if (!endsWith(term, "s") || endsWith(term, "ss") || term.size() < 4) return std::string();
  if (endsWith(term, "ies")) return term.substr(0, term.size() - 3) + "y";
  for (const char* ending : {"ches", "shes", "sses", "xes"}) {
    if (endsWith(term, ending)) return term.substr(0, term.size() - 2);
  }
  return term.substr(0, term.size() - 1);
}

// What the catalogues hold as a dictionary pair, or false: a term left untranslated, names in
// capitals (a spreadsheet's functions, "AVERAGEA", "ORTALAMAA") are none. A plural translated as
// a plural becomes the singulars ("Computers", "Bilgisayarlar": "computer", "bilgisayar"); one with
// a possessive ending too ("dosyaları") is none.
bool toDictionaryPair(std::string& term, std::string& translation) {
  std::string cp1254, asEnglish;
  utf8ToCp1254(translation.data(), translation.size(), cp1254);
  // Left untranslated: nothing to look up ("InOutQuad", which Turkish rules lower to "ınoutquad").
  asEnglish = cp1254;
  for (char& c : asEnglish) c = c == '\xFD' ? 'i' : c;  // ı
  lowerEnglish(asEnglish);
  if (asEnglish == term) return false;
  if (isCapitalAbbreviation(term)) return false;
  if (isCapitalAbbreviation(cp1254) && !isCapitalAbbreviation(term)) return false;
  std::string singular = englishSingular(term);
  if (singular.empty()) return true;
  if (endsWith(translation, u8"ları") || endsWith(translation, "leri")) return false;
  if ((endsWith(translation, "lar") || endsWith(translation, "ler")) && translation.size() >= 5) {
    term = singular;
    translation.erase(translation.size() - 3);
  }
  return true;
}

}  // namespace

bool termFromMessage(const std::string& utf8, std::string& term) {
  std::string text = withoutMarks(utf8);
  int words = wordCount(text, true, false);
  if (words < 1 || words > 3 || text.size() < 2) return false;
  // Two small letters are a program's shorthand ("zp"), not a term; "PC" is one.
  bool abbreviation = isCapitalAbbreviation(text);
  if (!abbreviation && text.size() < 3) return false;
  if (!abbreviation) lowerEnglish(text);
  term = text;  // English letters only: the same bytes in UTF-8 and code page 1254
  return true;
}

bool translationFromMessage(const std::string& utf8, std::string& translation) {
  std::string text = withoutMarks(utf8);
  std::string cp1254;
  if (!utf8ToCp1254(text.data(), text.size(), cp1254)) return false;
  int words = wordCount(cp1254, false, true);
  if (words < 1 || words > 4 || cp1254.size() < 2) return false;
  if (!isCapitalAbbreviation(cp1254)) lowerTurkish(cp1254);
  translation.clear();
  return cp1254ToUtf8(cp1254.data(), cp1254.size(), translation);
}

void addCatalogue(Glossary& glossary, std::size_t source, const std::vector<CatalogueEntry>& entries,
                  std::map<std::string, std::map<std::string, std::vector<int>>>& pairs) {
  GlossarySourceCounts& counts = glossary.counts[source];
  std::string term, translation;
  for (const CatalogueEntry& entry : entries) {
    ++counts.entries;
    if (entry.translations.empty() || entry.translations[0].empty() || !termFromMessage(entry.id, term) ||
        !translationFromMessage(entry.translations[0], translation)) {
      continue;
    }
    if (!toDictionaryPair(term, translation)) continue;
    ++counts.terms;
    std::vector<int>& bySource = pairs[term][translation];
    bySource.resize(GLOSSARY_SOURCES.size());
    ++bySource[source];
  }
}

void selectSenses(Glossary& glossary,
                  const std::map<std::string, std::map<std::string, std::vector<int>>>& pairs,
                  const std::set<std::string>& labelledByEntries) {
  glossary.terms.clear();
  for (const auto& term : pairs) {
    std::vector<GlossarySense> candidates;
    for (const auto& translation : term.second) {
      GlossarySense sense;
      sense.turkish = translation.first;
      std::size_t best = 0;
      for (std::size_t source = 0; source < translation.second.size(); ++source) {
        int given = translation.second[source];
        sense.entries += given;
        sense.sources += given > 0;
        if (given > translation.second[best]) best = source;
      }
      sense.source = labelledByEntries.count(term.first) ? best : labelSource(translation.second, best);
      sense.field = GLOSSARY_SOURCES[sense.source].field;
      candidates.push_back(sense);
    }
    std::vector<std::size_t> order(candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      if (candidates[a].entries != candidates[b].entries) return candidates[a].entries > candidates[b].entries;
      return candidates[a].sources > candidates[b].sources;
    });
    int top = candidates[order[0]].entries;
    std::vector<GlossarySense>& kept = glossary.terms[term.first];
    for (std::size_t i : order) {
      const GlossarySense& sense = candidates[i];
      bool variant = sense.entries * 4 < top;
      // A phrase is a term when the programs agree on it; one program's phrase is its own text.
      bool phrase = wordsOf(term.first) >= 2 && sense.sources < 2;
      bool weak = sense.entries == 1 && sense.sources == 1 &&
                  (top > 1 || wordsOf(sense.turkish) >= 3);
      if (variant || weak || phrase || kept.size() >= 3) continue;
      kept.push_back(sense);
      ++glossary.counts[sense.source].kept;
    }
    if (kept.empty()) glossary.terms.erase(term.first);
  }
}

std::string asInfinitive(const std::string& utf8, WordStemmer& turkish) {
  std::string word;
  if (utf8.find(' ') != std::string::npos || !utf8ToCp1254(utf8.data(), utf8.size(), word)) return utf8;
  const char* infinitive = infinitiveSuffix(word.c_str());
  // "-ma", "-me" make a verb's noun ("hızlandırma", acceleration), never a command the programs
  // show; with the infinitive suffix they would say the opposite ("hızlandırmamak").
  bool verbalNoun = word.size() > 2 && (word.compare(word.size() - 2, 2, "ma") == 0 ||
                                        word.compare(word.size() - 2, 2, "me") == 0);
  if (!infinitive || verbalNoun) return utf8;
  const char* plural = std::string(infinitive) == "mek" ? "ler" : "lar";
  if (!isKnownWord(turkish, (word + infinitive).c_str()) || isKnownWord(turkish, (word + plural).c_str())) {
    return utf8;
  }
  std::string verb;
  cp1254ToUtf8((word + infinitive).data(), word.size() + 3, verb);
  return verb;
}

bool asDictionaryTranslation(std::string& translation, WordStemmer& turkish) {
  std::size_t lastWord = translation.rfind(' ');
  if (lastWord != std::string::npos &&
      asInfinitive(translation.substr(lastWord + 1), turkish) != translation.substr(lastWord + 1)) {
    return false;
  }
  translation = asInfinitive(translation, turkish);
  return true;
}

void addAlignedTerms(const std::vector<TermPair>& candidates, WordStemmer& turkish, WordStemmer& english,
                     std::map<std::string, std::map<std::string, std::vector<int>>>& pairs,
                     std::set<std::string>& aligned) {
  std::vector<TermPair> admitted;
  for (TermPair candidate : candidates) {
    // The catalogues' own pairs of a term are better evidence than words inside sentences.
    if (!isAdmittedTermPair(candidate) || pairs.count(candidate.english)) continue;
    if (!isDictionaryTermPair(candidate, english, turkish)) continue;
    if (!asDictionaryTranslation(candidate.turkish, turkish)) continue;
    admitted.push_back(candidate);
    aligned.insert(candidate.english);
  }
  addTermCandidates(admitted, GLOSSARY_SOURCES.size(), pairs);
}

bool readGlossaryWithVerbs(const std::string& cache, Glossary& glossary, std::string& note,
                           std::string& error) {
  WordStemmer turkish, english;
  std::string why;
  note.clear();
  if (!loadWordStemmer("/usr/share/hunspell/tr_TR.aff", "/usr/share/hunspell/tr_TR.dic", turkish, why)) {
    note = "hunspell-tr not readable (" + why + "): the glossary's verbs stay as the programs show them";
  } else if (ALIGNED_TERMS_ADMITTED &&
             !loadWordStemmer("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic", english, why)) {
    note = "hunspell-en-us not readable (" + why + "): no term of the word aligner is added";
  }
  bool read = readGlossary(cache, glossary, error, turkish.hunspell ? &turkish : nullptr,
                           english.hunspell ? &english : nullptr);
  freeWordStemmer(english);
  freeWordStemmer(turkish);
  return read;
}

bool readSourceCatalogues(const std::string& cache, std::size_t source,
                          std::vector<CatalogueEntry>& entries, std::string& error) {
  std::string folder = cache + "/" + GLOSSARY_SOURCES[source].package;
  if (!readCatalogueFolder(folder, entries, error)) {
    if (error.empty()) error = folder + ": no such folder (run scripts/fetch-glossary-sources.sh)";
    return false;
  }
  return true;
}

bool readCatalogueFolder(const std::string& folder, std::vector<CatalogueEntry>& entries,
                         std::string& error) {
  error.clear();
  DIR* listing = opendir(folder.c_str());
  if (!listing) return false;
  std::vector<std::string> files;
  while (dirent* item = readdir(listing)) {
    std::string name = item->d_name;
    if (name.size() > 3 && (name.compare(name.size() - 3, 3, ".mo") == 0 ||
                            name.compare(name.size() - 3, 3, ".po") == 0)) {
      files.push_back(name);
    }
  }
  closedir(listing);
  std::sort(files.begin(), files.end());
  for (const std::string& name : files) {
    std::string path = folder + "/" + name, bytes;
    std::vector<CatalogueEntry> read;
    std::string why;
    if (!readWholeFile(path, bytes, why)) {
      error = path + ": " + why;
      return false;
    }
    bool readable;
    if (name.compare(name.size() - 3, 3, ".mo") == 0) {
      readable = readMoCatalogue(bytes, read, why);
    } else {
      readable = readPoCatalogue(bytes, read, why);
    }
    if (!readable) {
      error = path + ": " + why;
      return false;
    }
    entries.insert(entries.end(), read.begin(), read.end());
  }
  return true;
}

bool readGlossary(const std::string& cache, Glossary& glossary, std::string& error,
                  WordStemmer* turkish, WordStemmer* english) {
  glossary = Glossary();
  glossary.counts.resize(GLOSSARY_SOURCES.size());
  std::map<std::string, std::map<std::string, std::vector<int>>> pairs;
  std::vector<SentencePair> corpus;
  for (std::size_t source = 0; source < GLOSSARY_SOURCES.size(); ++source) {
    std::vector<CatalogueEntry> entries;
    if (!readSourceCatalogues(cache, source, entries, error)) return false;
    addCatalogueSentences(entries, source, MOST_SENTENCE_WORDS, corpus);
    if (turkish) {
      for (CatalogueEntry& entry : entries) {
        std::string translation;
        if (entry.translations.empty() || !translationFromMessage(entry.translations[0], translation)) {
          continue;
        }
        if (!asDictionaryTranslation(translation, *turkish)) translation.clear();
        entry.translations[0] = translation;
      }
    }
    addCatalogue(glossary, source, entries, pairs);
  }
  std::set<std::string> aligned;
  // The aligner's pairs were measured with the Turkish words in their dictionary form and the
  // words of both sides known to Hunspell, which need both stemmers.
  if (ALIGNED_TERMS_ADMITTED && turkish && english) {
    std::vector<std::vector<WordLink>> alignments = alignSentencePairs(corpus, AlignerSettings());
    addAlignedTerms(termCandidates(countTermPairs(corpus, alignments, turkish), ADMITTED_LEAST_COUNT),
                    *turkish, *english, pairs, aligned);
  }
  selectSenses(glossary, pairs, aligned);
  return true;
}
