/*
 * Reads reference terms into word lists indexed by their first English word, then marks, per term,
 * whether its English stands in a message id and whether an accepted Turkish translation stands in
 * the same entry's translations. prepareCeilingTerms must fill the index before findCeilingTerms
 * runs. findCeilingTerms looks up each message word and its possible singulars, checks the whole
 * term with englishTermAt, and only then splits that entry's translations for holdsTurkish.
 */
#include "glossary/termCeiling.h"

#include "cp1254.h"
#include "glossary/sentenceWords.h"
#include "glossary/turkishEndings.h"

namespace {

bool endsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The singulars a word may be the plural of, the word itself first.
std::vector<std::string> singularsOf(const std::string& word) {
  // Endings are stripped without checking one another: "batteries" gives "batteries", "battery",
  // "batteri" and "batterie". A wrong candidate only misses in byFirstWord.
  std::vector<std::string> singulars{word};
  if (endsWith(word, "ies")) singulars.push_back(word.substr(0, word.size() - 3) + "y");
  if (endsWith(word, "es")) singulars.push_back(word.substr(0, word.size() - 2));
  if (endsWith(word, "s")) singulars.push_back(word.substr(0, word.size() - 1));
  return singulars;
}

bool isPluralOf(const std::string& word, const std::string& singular) {
  if (word == singular + "s" || word == singular + "es") return true;
  return endsWith(singular, "y") && word == singular.substr(0, singular.size() - 1) + "ies";
}

// A message's word as the last word of a translation: the same, or the word before its ending.
bool inflects(const std::string& word, const std::string& last) {
  // Tried in order: the word as it is, then without a case ending after a possessive
  // ("aralığının": "aralığı"), then each stem before a noun ending with a softened consonant
  // restored ("direnci": "direnç").
  if (word == last) return true;
  std::string possessive = withoutCaseAfterPossessive(word);
  if (possessive == last) return true;
  for (const std::string& stem : stemsBeforeEnding(word)) {
    if (stem == last) return true;
  }
  return false;
}

}  // namespace

void ceilingWords(const std::string& utf8, bool turkish, std::vector<std::string>& words) {
  std::string plain;
  // The round trip through code page 1254 comes before the split, and the splitters' false result
  // is ignored.
  std::string rough = roughCp1254(utf8);
  cp1254ToUtf8(rough.data(), rough.size(), plain);
  if (turkish) {
    turkishWords(plain, words);
  } else {
    englishWords(plain, words);
  }
}

bool englishTermAt(const std::vector<std::string>& words, std::size_t at,
                   const std::vector<std::string>& term) {
  if (term.empty() || at + term.size() > words.size()) return false;
  for (std::size_t i = 0; i + 1 < term.size(); ++i) {
    if (words[at + i] != term[i]) return false;
  }
  const std::string& last = words[at + term.size() - 1];
  return last == term.back() || isPluralOf(last, term.back());
}

bool holdsTurkish(const std::vector<std::string>& words, const std::vector<std::string>& accepted) {
  if (accepted.empty()) return false;
  // Each start where the whole translation fits is tried. i reaches the last position only when
  // every leading word matched, and only the last word may be inflected ("güven aralığı" in "güven
  // aralığının").
  for (std::size_t at = 0; at + accepted.size() <= words.size(); ++at) {
    std::size_t i = 0;
    while (i + 1 < accepted.size() && words[at + i] == accepted[i]) ++i;
    if (i + 1 == accepted.size() && inflects(words[at + i], accepted.back())) return true;
  }
  return false;
}

void prepareCeilingTerms(const std::vector<ReferenceTerm>& reference, CeilingTerms& prepared) {
  prepared.terms.assign(reference.size(), CeilingTerm());
  prepared.byFirstWord.clear();
  for (std::size_t t = 0; t < reference.size(); ++t) {
    CeilingTerm& term = prepared.terms[t];
    ceilingWords(reference[t].english, false, term.english);
    for (const std::string& accepted : reference[t].accepted) {
      std::string utf8;
      // Accepted translations arrive in code page 1254, while the English side is already UTF-8.
      cp1254ToUtf8(accepted.data(), accepted.size(), utf8);
      term.accepted.emplace_back();
      ceilingWords(utf8, true, term.accepted.back());
    }
    // A term with no English words is never indexed, so it is never marked.
    if (!term.english.empty()) prepared.byFirstWord[term.english[0]].push_back(t);
  }
}

void findCeilingTerms(const CeilingTerms& prepared, const std::vector<CatalogueEntry>& entries,
                      CeilingSightings& sightings) {
  // resize keeps marks already set, so several entry lists can be scanned into one sightings.
  sightings.english.resize(prepared.terms.size(), 0);
  sightings.paired.resize(prepared.terms.size(), 0);
  std::vector<std::string> words;
  std::vector<std::vector<std::string>> translations;
  for (const CatalogueEntry& entry : entries) {
    bool translationsRead = false;
    for (const std::string* id : {&entry.id, &entry.idPlural}) {
      if (id->empty()) continue;
      ceilingWords(*id, false, words);
      for (std::size_t at = 0; at < words.size(); ++at) {
        // A one-word term may stand in the plural, so each possible singular is a key.
        // englishTermAt then rejects terms whose words do not all fit from here.
        for (const std::string& singular : singularsOf(words[at])) {
          auto found = prepared.byFirstWord.find(singular);
          if (found == prepared.byFirstWord.end()) continue;
          for (std::size_t t : found->second) {
            const CeilingTerm& term = prepared.terms[t];
            if (!englishTermAt(words, at, term.english)) continue;
            sightings.english[t] = 1;
            if (sightings.paired[t]) continue;
            // The translations' words once an entry, and only for an entry that holds a term.
            if (!translationsRead) {
              translations.clear();
              for (const std::string& text : entry.translations) {
                if (text.empty()) continue;
                translations.emplace_back();
                ceilingWords(text, true, translations.back());
              }
              translationsRead = true;
            }
            for (const std::vector<std::string>& accepted : term.accepted) {
              for (const std::vector<std::string>& translation : translations) {
                if (holdsTurkish(translation, accepted)) sightings.paired[t] = 1;
              }
            }
          }
        }
      }
    }
  }
}
