#include "sources/freedictImport.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_set>
#include <vector>

#include "collation.h"
#include "cp1254.h"
#include "rtf/rtfText.h"
#include "sources/dictdFiles.h"
#include "sources/headword.h"
#include "sources/misdecodedTurkish.h"
#include "sources/senseParts.h"
#include "repair/cutWords.h"
#include "repair/headwordVariants.h"
#include "repair/letterMarks.h"
#include "repair/translationParts.h"
#include "repair/usageLabels.h"
#include "glossary/letterCase.h"

namespace {

// The eng-tur source wrapped some words of its headwords as usage labels: "(ark.)" for "ark",
// "di(sin.)fect" for "disinfect", "(i.)'d" for "I'd"; the pronunciation shows the real word.
// A parenthesised run of small letters ending in a period is put back as the letters.
std::string repairLabelledHeadword(const std::string& headword) {
  std::string repaired;
  std::size_t i = 0;
  while (i < headword.size()) {
    if (headword[i] == '(') {
      std::size_t j = i + 1;
      while (j < headword.size() && headword[j] >= 'a' && headword[j] <= 'z') ++j;
      if (j > i + 1 && j + 1 < headword.size() && headword[j] == '.' && headword[j + 1] == ')') {
        repaired.append(headword, i + 1, j - i - 1);
        i = j + 2;
        continue;
      }
    }
    repaired += headword[i++];
  }
  return repaired;
}

struct DictdFile {
  std::string dataPath;
  std::string data;
  std::vector<DictdEntry> entries;
};

// A FreeDict entry: "headword /pronunciation/" then one sense per line.
struct ParsedEntry {
  std::string headword;  // UTF-8 as in the file
  std::string pronunciation;
  std::vector<std::string> senses;
};

struct Pair {
  std::string turkish;
  std::string english;
  std::size_t glossarySource = 0;  // for the glossary's pairs, the source of the label
  bool inner = false;              // a translation inside a longer part
  bool idiom = false;              // a translation of an idiom: english is the idiom
  std::string nest = std::string();  // for a word derived from the headword, the headword
  std::string parent = std::string();  // for an idiom, the headword whose entry holds it
};

std::string englishKey(const std::string& text);

// Whether an idiom of several words holds the headword of its entry, or a word derived from
// it, as one of them ("broad daylight" under "broad", "be puzzled" under "puzzle").
bool holdsHeadword(const std::string& idiom, const std::string& headword, Lexicon& lexicon) {
  if (idiom.find(' ') == std::string::npos) return false;
  std::size_t begin = 0;
  while (begin < idiom.size()) {
    std::size_t end = idiom.find(' ', begin);
    if (end == std::string::npos) end = idiom.size();
    std::string word = idiom.substr(begin, end - begin);
    if ((word.size() == headword.size() && englishKey(word) == englishKey(headword)) ||
        (isDerivedWord(word, headword) && knowsEnglish(lexicon, word))) {
      return true;
    }
    begin = end + 1;
  }
  return false;
}

// Idioms of an entry that have no entry of their own get one: their translations, and where
// they come from ("(bak.) broad").
bool addIdiomEntries(std::vector<Pair>& idiomPairs, DictTable& en2tr, FreedictCounts& counts,
                     Lexicon& lexicon, RepairLog& log, std::string& error) {
  std::map<std::string, std::pair<std::string, std::vector<std::string>>> idioms;  // key -> parent, translations
  std::map<std::string, std::string> spelling;
  // One doubtful translation makes the idiom doubtful in that entry.
  std::set<std::string> doubtful;
  for (const Pair& pair : idiomPairs) {
    if (!mayBeHeadwordOfItsOwn(pair.english, pair.parent, pair.turkish, lexicon)) {
      doubtful.insert(pair.parent + "\t" + englishKey(pair.english));
    }
  }
  for (const Pair& pair : idiomPairs) {
    // A headword holds no comma ("lock, stock and barrel" stays inside its entry).
    if (!pair.nest.empty() || pair.english.find(',') != std::string::npos ||
        !holdsHeadword(pair.english, pair.parent, lexicon) ||
        doubtful.count(pair.parent + "\t" + englishKey(pair.english))) {
      continue;
    }
    if (findRow(en2tr, englishWeights, pair.english.data(), pair.english.size()) >= 0) continue;
    std::string key = englishKey(pair.english);
    auto& idiom = idioms[key];
    if (idiom.first.empty()) {
      idiom.first = pair.parent;
      spelling[key] = pair.english;
    }
    if (std::find(idiom.second.begin(), idiom.second.end(), pair.turkish) == idiom.second.end()) {
      idiom.second.push_back(pair.turkish);
    }
  }
  std::string plain, utf8, rtf;
  for (const auto& idiom : idioms) {
    plain = "1. ";
    for (std::size_t i = 0; i < idiom.second.second.size(); ++i) {
      plain += (i ? ", " : "") + idiom.second.second[i];
    }
    plain += "\n(bak.) " + idiom.second.first;
    utf8.clear();
    rtf.clear();
    TextFault fault;
    if (!cp1254ToUtf8(plain.data(), plain.size(), utf8) || !plainToRtf(utf8.data(), utf8.size(), rtf, fault)) {
      continue;
    }
    const std::string& headword = spelling[idiom.first];
    if (!addEntry(en2tr, headword, rtf, counts.splitEntries)) {
      error = "idiom \"" + headword + "\": too much data";
      return false;
    }
    noteRepair(log, REPAIR_IDIOM_HEADWORDS, headword + " (" + idiom.second.first + "): " + plain.substr(3, plain.find('\n') - 3));
  }
  if (!idioms.empty()) sortTable(en2tr, englishWeights);
  return true;
}

// What the repairs need while the import runs; lexicon null: no repairs.
struct Repairs {
  Lexicon* lexicon = nullptr;
  RepairLog* log = nullptr;
  std::set<std::string> labels;  // FreeDict's labels, as its text uses them
  WordCounts words;              // how often FreeDict's text writes each word
};

// A UTF-8 sense line repaired; one with a character code page 1254 lacks stays as it is.
void repairSense(std::string& sense, const std::string& headword, Repairs& repairs) {
  std::string line;
  if (!utf8ToCp1254(sense.data(), sense.size(), line)) return;
  repairSenseLine(line, headword, repairs.labels, repairs.words, *repairs.lexicon, *repairs.log);
  sense.clear();
  cp1254ToUtf8(line.data(), line.size(), sense);
}

// The inverted pair, unless the Turkish side may be no headword (noted).
void invert(const std::string& turkish, const std::string& headword, bool inner, Repairs& repairs,
            std::vector<Pair>& inverted) {
  if (repairs.lexicon) {
    if (const char* fault = turkishHeadwordFault(*repairs.lexicon, turkish, headword)) {
      noteRepair(*repairs.log, REPAIR_LABEL_ROWS, turkish + " (" + fault + ") -> " + headword);
      return;
    }
  }
  Pair pair{turkish, headword};
  pair.inner = inner;
  inverted.push_back(pair);
}

bool loadDictd(const std::string& folder, const char* name, DictdFile& file,
               std::string& error) {
  std::string base = folder + "/" + name;
  file.dataPath = base + ".dict.dz";
  if (!readDictdIndex(base + ".index", file.entries, error)) return false;
  if (!readDictzip(file.dataPath, file.data, error)) return false;
  for (const DictdEntry& entry : file.entries) {
    if (entry.offset > file.data.size() || entry.length > file.data.size() - entry.offset) {
      error = base + ".index:" + std::to_string(entry.indexLine) +
              ": entry lies outside the data file";
      return false;
    }
  }
  return true;
}

std::string where(const DictdFile& file, std::size_t offset) {
  return file.dataPath + ":" + std::to_string(lineAtOffset(file.data, offset)) + ": ";
}

bool parseEntry(const DictdFile& file, const DictdEntry& entry, ParsedEntry& parsed,
                std::string& error) {
  const char* text = file.data.data() + entry.offset;
  std::size_t bad;
  if (!isValidUtf8(text, entry.length, bad)) {
    error = where(file, entry.offset + bad) + "invalid UTF-8";
    return false;
  }
  parsed = ParsedEntry();
  bool first = true;
  std::size_t start = 0;
  while (start < entry.length) {
    std::size_t end = start;
    while (end < entry.length && text[end] != '\n') ++end;
    std::string line(text + start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (first) {
      // The pronunciation closes the line: "a la carte /ˌala kˈɑːt/".
      std::size_t slash = line.find(" /");
      if (slash != std::string::npos && line.size() > slash + 2 && line.back() == '/') {
        parsed.pronunciation = line.substr(slash + 1);
        line.erase(slash);
      }
      parsed.headword = repairLabelledHeadword(line);
      first = false;
    } else if (!line.empty()) {
      parsed.senses.push_back(line);
    }
  }
  return true;
}

// The headword in code page 1254; false for a skipped one (reported) and for bad input.
bool takeHeadword(const DictdFile& file, const DictdEntry& entry, const std::string& headword,
                  std::string& out, bool& fatal, Report& report, std::string& error) {
  std::uint32_t character;
  HeadwordStatus status = convertHeadword(headword.data(), headword.size(), out, character);
  fatal = isFatalHeadwordStatus(status);
  if (status == HEADWORD_OK) return true;
  std::string reason = describeHeadwordStatus(status, character);
  if (fatal) {
    error = where(file, entry.offset) + reason;
  } else {
    reportItem(report, headwordSkipCategory(status),
               where(file, entry.offset) + "headword \"" + headword + "\" skipped: " + reason);
  }
  return false;
}

std::string entryPlainText(const ParsedEntry& parsed) {
  std::string plain = parsed.pronunciation;
  for (const std::string& sense : parsed.senses) {
    if (!plain.empty()) plain += '\n';
    plain += sense;
  }
  return plain;
}

// Equal pairs under the collations make one key: the weights of both texts.
std::string pairKey(const std::string& turkish, const std::string& english) {
  std::string key = std::to_string(turkish.size()) + ":";
  for (unsigned char byte : turkish) key += char(turkishWeights[byte]);
  for (unsigned char byte : english) key += char(englishWeights[byte]);
  return key;
}

// The glossary by the weights of its terms, as the English collation compares headwords.
struct GlossaryIndex {
  std::map<std::string, const std::pair<const std::string, std::vector<GlossarySense>>*> byKey;
  std::set<std::string> used;
};

std::string englishKey(const std::string& text) {
  std::string key;
  for (unsigned char byte : text) key += char(englishWeights[byte]);
  return key;
}

// The number the next sense takes: one past the highest "N. " that opens a sense line, or past
// the count of unnumbered senses.
int nextSenseNumber(const std::vector<std::string>& senses) {
  int highest = 0;
  for (const std::string& sense : senses) {
    std::size_t digits = 0;
    while (digits < sense.size() && digits < 4 && sense[digits] >= '0' && sense[digits] <= '9') ++digits;
    if (digits > 0 && sense.compare(digits, 2, ". ") == 0) {
      highest = std::max(highest, std::atoi(sense.substr(0, digits).c_str()));
    }
  }
  return highest > 0 ? highest + 1 : int(senses.size()) + 1;
}

// newHeadword: the headword is the glossary's own; otherwise FreeDict's gains the senses.
void appendGlossarySenses(const std::vector<GlossarySense>& glossarySenses, bool newHeadword,
                          std::vector<std::string>& senses, FreedictCounts& counts) {
  int number = nextSenseNumber(senses);
  counts.glossaryBySource.resize(GLOSSARY_SOURCES.size());
  std::vector<bool> counted(GLOSSARY_SOURCES.size());
  for (const GlossarySense& sense : glossarySenses) {
    senses.push_back(std::to_string(number++) + ". " + sense.field + " " + sense.turkish);
    ++counts.glossarySenses;
    FreedictCounts::BySource& bySource = counts.glossaryBySource[sense.source];
    ++bySource.senses;
    if (!counted[sense.source]) ++(newHeadword ? bySource.added : bySource.merged);
    counted[sense.source] = true;
  }
}

// The glossary's pairs of one English headword (code page 1254) as tr2en pairs.
void addGlossaryPairs(const std::vector<GlossarySense>& glossarySenses, const std::string& headword,
                      std::vector<Pair>& pairs) {
  std::string turkish;
  std::uint32_t character;
  for (const GlossarySense& sense : glossarySenses) {
    if (convertHeadword(sense.turkish.data(), sense.turkish.size(), turkish, character) == HEADWORD_OK) {
      pairs.push_back({turkish, headword, sense.source});
    }
  }
}

bool readEnglishTurkish(const std::string& folder, DictTable& en2tr, std::vector<Pair>& inverted,
                        std::vector<Pair>& idiomPairs, std::vector<Pair>& glossaryPairs,
                        GlossaryIndex* glossary, FreedictCounts& counts, Repairs& repairs,
                        Report& report, std::string& error) {
  DictdFile file;
  if (!loadDictd(folder, "freedict-eng-tur", file, error)) return false;
  if (repairs.lexicon) {
    std::string text = roughCp1254(file.data);
    collectLabels(text, repairs.labels);
    countWords(text, repairs.words);
  }
  ParsedEntry parsed;
  std::string headword, rtf, turkish;
  std::vector<std::string> parts, inside, variants;
  std::vector<IdiomTranslation> idioms;
  for (const DictdEntry& entry : file.entries) {
    if (!parseEntry(file, entry, parsed, error)) return false;
    ++counts.englishEntries;
    // The pronunciation stays as it is: there ð is the sound of "the".
    if (repairMisdecodedTurkish(parsed.headword)) ++counts.repairedHeadwords;
    for (std::string& sense : parsed.senses) {
      if (repairMisdecodedTurkish(sense)) ++counts.repairedSenses;
    }
    bool fatal;
    if (!takeHeadword(file, entry, parsed.headword, headword, fatal, report, error)) {
      if (fatal) return false;
      continue;
    }
    variants.assign(1, headword);
    if (repairs.lexicon) {
      for (std::string& sense : parsed.senses) repairSense(sense, headword, repairs);
      headwordVariants(headword, *repairs.lexicon, variants);
      if (variants.size() > 1 || variants[0] != headword) {
        std::string item = headword + " ->";
        for (const std::string& variant : variants) item += " | " + variant;
        noteRepair(*repairs.log, REPAIR_HEADWORD_VARIANTS, item);
      }
      headword = variants[0];
    }
    std::size_t freedictSenses = parsed.senses.size();
    if (glossary) {
      // The first entry of a headword takes the glossary's senses.
      std::string key = englishKey(headword);
      auto found = glossary->byKey.find(key);
      if (found != glossary->byKey.end() && glossary->used.insert(key).second) {
        appendGlossarySenses(found->second->second, false, parsed.senses, counts);
        addGlossaryPairs(found->second->second, headword, glossaryPairs);
        ++counts.glossaryMerged;
      }
    }
    std::string plain = entryPlainText(parsed);
    rtf.clear();
    TextFault fault;
    if (!plainToRtf(plain.data(), plain.size(), rtf, fault)) {
      error = where(file, entry.offset) + fault.what + " in the entry";
      return false;
    }
    // Each spelling a headword of its own, with the entry.
    for (const std::string& variant : variants) {
      if (!addEntry(en2tr, variant, rtf, counts.splitEntries)) {
        error = file.dataPath + ": too much data";
        return false;
      }
    }
    for (std::size_t i = 0; i < freedictSenses; ++i) {
      const std::string& sense = parsed.senses[i];
      splitSenseLine(sense, true, parts);
      for (const std::string& part : parts) {
        std::uint32_t character;
        if (convertHeadword(part.data(), part.size(), turkish, character) != HEADWORD_OK) continue;
        if (isShortTranslation(turkish)) invert(turkish, headword, false, repairs, inverted);
        if (!repairs.lexicon) continue;
        std::string name = namedInPhrase(turkish, *repairs.lexicon);
        if (!name.empty()) invert(name, headword, true, repairs, inverted);
        translationsInside(turkish, *repairs.lexicon, inside);
        for (const std::string& translation : inside) invert(translation, headword, true, repairs, inverted);
      }
      std::string line;
      if (repairs.lexicon && utf8ToCp1254(sense.data(), sense.size(), line)) {
        idiomTranslations(line, headword, *repairs.lexicon, idioms);
        for (const IdiomTranslation& idiom : idioms) {
          if (turkishHeadwordFault(*repairs.lexicon, idiom.turkish, idiom.english)) continue;
          Pair pair{idiom.turkish, idiom.english};
          pair.idiom = true;
          if (isEntryWord(idiom.english, headword)) pair.nest = headword;
          pair.parent = headword;
          idiomPairs.push_back(pair);
        }
      }
    }
  }
  if (!glossary) return true;
  // Terms FreeDict lacks: headwords of their own, only the glossary's senses.
  for (const auto& term : glossary->byKey) {
    if (glossary->used.count(term.first)) continue;
    const std::string& headword = term.second->first;  // English letters: code page 1254 as it is
    std::vector<std::string> senses;
    appendGlossarySenses(term.second->second, true, senses, counts);
    std::string plain;
    for (const std::string& sense : senses) plain += (plain.empty() ? "" : "\n") + sense;
    rtf.clear();
    TextFault fault;
    if (!plainToRtf(plain.data(), plain.size(), rtf, fault)) {
      error = "glossary term \"" + headword + "\": " + fault.what;
      return false;
    }
    if (!addEntry(en2tr, headword, rtf, counts.splitEntries)) {
      error = "glossary term \"" + headword + "\": too much data";
      return false;
    }
    addGlossaryPairs(term.second->second, headword, glossaryPairs);
    ++counts.glossaryNew;
  }
  return true;
}

bool readTurkishEnglish(const std::string& folder, const DictTable& en2tr,
                        std::vector<Pair>& pairs, FreedictCounts& counts, Report& report,
                        std::string& error) {
  DictdFile file;
  if (!loadDictd(folder, "freedict-tur-eng", file, error)) return false;
  ParsedEntry parsed;
  std::string turkish, english;
  std::vector<std::string> parts;
  for (const DictdEntry& entry : file.entries) {
    if (!parseEntry(file, entry, parsed, error)) return false;
    bool fatal;
    if (!takeHeadword(file, entry, parsed.headword, turkish, fatal, report, error)) {
      if (fatal) return false;
      continue;
    }
    for (const std::string& sense : parsed.senses) {
      splitSenseLine(sense, false, parts);
      for (const std::string& part : parts) {
        std::uint32_t character;
        long row = -1;
        if (convertHeadword(part.data(), part.size(), english, character) == HEADWORD_OK) {
          row = findRow(en2tr, englishWeights, english.data(), english.size());
        }
        if (row < 0) {
          ++counts.unmatchedTranslations;
          continue;
        }
        // The English headword's own bytes: the program finds it by equality.
        const DictRow& found = en2tr.rows[std::size_t(row)];
        pairs.push_back({turkish, std::string(rowName(en2tr, found), found.nameLength)});
      }
    }
  }
  return true;
}

// Letterless Turkish headwords ("gurultu") become the right spelling beside them ("gürültü")
// when Hunspell knows that one and not the bare one.
void joinLetterless(std::vector<Pair>& pairs, Lexicon& lexicon, RepairLog& log) {
  std::set<std::string> headwords;
  for (const Pair& pair : pairs) {
    std::string lowered = pair.turkish;
    lowerTurkish(lowered);
    headwords.insert(lowered);
  }
  std::map<std::string, std::string> joined;  // bare spelling -> right one, or "" for none
  for (Pair& pair : pairs) {
    auto found = joined.find(pair.turkish);
    if (found == joined.end()) {
      std::string marked, lowered;
      if (markedText(lexicon, pair.turkish, marked)) {
        lowered = marked;
        lowerTurkish(lowered);
        if (!headwords.count(lowered)) marked.clear();
      } else {
        marked.clear();
      }
      found = joined.emplace(pair.turkish, marked).first;
    }
    if (found->second.empty()) continue;
    noteRepair(log, REPAIR_LETTERLESS, pair.turkish + " -> " + found->second + " (" + pair.english + ")");
    pair.turkish = found->second;
  }
}

}  // namespace

bool importFreedict(const std::string& folder, DictTable& en2tr, DictTable& tr2en,
                    FreedictCounts& counts, Report& report, std::string& error,
                    const Glossary* glossary, Lexicon* lexicon, RepairLog* log) {
  Repairs repairs;
  RepairLog unkept;
  repairs.lexicon = lexicon;
  repairs.log = log ? log : &unkept;
  std::vector<Pair> inverted, pairs, glossaryPairs, idiomPairs;
  GlossaryIndex index;
  if (glossary) {
    for (const auto& term : glossary->terms) index.byKey.emplace(englishKey(term.first), &term);
  }
  if (!readEnglishTurkish(folder, en2tr, inverted, idiomPairs, glossaryPairs,
                          glossary ? &index : nullptr, counts, repairs, report, error)) {
    return false;
  }
  sortTable(en2tr, englishWeights);
  if (lexicon && !addIdiomEntries(idiomPairs, en2tr, counts, *lexicon, *repairs.log, error)) return false;
  // An idiom's translations go to the idiom's own entry, when it has one; a derived word's to
  // the entry that holds it.
  for (Pair& pair : idiomPairs) {
    long row = findRow(en2tr, englishWeights, pair.english.data(), pair.english.size());
    if (row < 0 && !pair.nest.empty()) row = findRow(en2tr, englishWeights, pair.nest.data(), pair.nest.size());
    if (row < 0) continue;
    const DictRow& found = en2tr.rows[std::size_t(row)];
    pair.english.assign(rowName(en2tr, found), found.nameLength);
    inverted.push_back(pair);
  }
  if (!readTurkishEnglish(folder, en2tr, pairs, counts, report, error)) return false;
  long fromTurEng = long(pairs.size());
  long fromEngTur = fromTurEng + long(inverted.size());
  pairs.insert(pairs.end(), inverted.begin(), inverted.end());
  pairs.insert(pairs.end(), glossaryPairs.begin(), glossaryPairs.end());
  if (lexicon) {
    // The glossary's translations are held to the same rule as FreeDict's.
    std::size_t kept = std::size_t(fromEngTur);
    for (std::size_t i = std::size_t(fromEngTur); i < pairs.size(); ++i) {
      if (const char* fault = turkishHeadwordFault(*lexicon, pairs[i].turkish, pairs[i].english)) {
        noteRepair(*repairs.log, REPAIR_LABEL_ROWS, pairs[i].turkish + " (" + fault + ") -> " + pairs[i].english);
        continue;
      }
      pairs[kept++] = pairs[i];
    }
    pairs.resize(kept);
    joinLetterless(pairs, *lexicon, *repairs.log);
  }
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (!seen.insert(pairKey(pairs[i].turkish, pairs[i].english)).second) {
      ++counts.duplicatePairs;
      continue;
    }
    if (pairs[i].inner || pairs[i].idiom) {
      noteRepair(*repairs.log, pairs[i].idiom ? REPAIR_IDIOM_TRANSLATIONS : REPAIR_INNER_TRANSLATIONS,
                 pairs[i].turkish + " -> " + pairs[i].english);
    }
    ++(long(i) < fromTurEng   ? counts.turEngPairs
       : long(i) < fromEngTur ? counts.invertedPairs
                              : counts.glossaryPairs);
    if (long(i) >= fromEngTur) ++counts.glossaryBySource[pairs[i].glossarySource].pairs;
    if (!addRow(tr2en, pairs[i].turkish, pairs[i].english)) {
      error = folder + ": too much data";
      return false;
    }
  }
  sortTable(tr2en, turkishWeights);
  return true;
}
