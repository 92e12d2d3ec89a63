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
};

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
                        std::vector<Pair>& glossaryPairs, GlossaryIndex* glossary,
                        FreedictCounts& counts, Report& report, std::string& error) {
  DictdFile file;
  if (!loadDictd(folder, "freedict-eng-tur", file, error)) return false;
  ParsedEntry parsed;
  std::string headword, rtf, turkish;
  std::vector<std::string> parts;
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
    if (!addEntry(en2tr, headword, rtf, counts.splitEntries)) {
      error = file.dataPath + ": too much data";
      return false;
    }
    for (std::size_t i = 0; i < freedictSenses; ++i) {
      const std::string& sense = parsed.senses[i];
      splitSenseLine(sense, true, parts);
      for (const std::string& part : parts) {
        std::uint32_t character;
        if (convertHeadword(part.data(), part.size(), turkish, character) == HEADWORD_OK &&
            isShortTranslation(turkish)) {
          inverted.push_back({turkish, headword});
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

}  // namespace

bool importFreedict(const std::string& folder, DictTable& en2tr, DictTable& tr2en,
                    FreedictCounts& counts, Report& report, std::string& error,
                    const Glossary* glossary) {
  std::vector<Pair> inverted, pairs, glossaryPairs;
  GlossaryIndex index;
  if (glossary) {
    for (const auto& term : glossary->terms) index.byKey.emplace(englishKey(term.first), &term);
  }
  if (!readEnglishTurkish(folder, en2tr, inverted, glossaryPairs, glossary ? &index : nullptr,
                          counts, report, error)) {
    return false;
  }
  sortTable(en2tr, englishWeights);
  if (!readTurkishEnglish(folder, en2tr, pairs, counts, report, error)) return false;
  long fromTurEng = long(pairs.size());
  long fromEngTur = fromTurEng + long(inverted.size());
  pairs.insert(pairs.end(), inverted.begin(), inverted.end());
  pairs.insert(pairs.end(), glossaryPairs.begin(), glossaryPairs.end());
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (!seen.insert(pairKey(pairs[i].turkish, pairs[i].english)).second) {
      ++counts.duplicatePairs;
      continue;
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
