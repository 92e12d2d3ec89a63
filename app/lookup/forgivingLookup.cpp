#include "lookup/forgivingLookup.h"

#include <cstdio>

#include "Logger.h"
#include "headwordGroups.h"
#include "headwordList.h"
#include "lookup/database.h"
#include "lookup/inflectedLookup.h"
#include "lookup/scanIndexCache.h"
#include "spellingSuggestions.h"
#include "trimBlanks.h"

namespace {

// The names of offer's ids, read from the current table.
void readOfferNames(WordOffer& offer) {
  offer.names.clear();
  static DbFailure failure;
  for (int id : offer.ids) {
    std::string name;
    if (!readHeadwordName(id, name, failure)) failDatabase(failure);
    offer.names.push_back(name);
  }
}

// what, the word and the names offered: "... \"aci\": \"acı\", \"açı\"".
void logOffer(const char* what, const std::string& word, const WordOffer& offer) {
  std::string line = std::string(what) + " \"" + word.substr(0, 60) + "\":";
  for (std::size_t i = 0; i < offer.names.size(); ++i) {
    line += (i ? ", \"" : " \"") + offer.names[i].substr(0, 60) + "\"";
  }
  gLogger->log(line.c_str(), LOG_HERE);
}

// Hunspell's suggestions for word that are headwords of the current table, as their ids.
std::vector<int> suggestedHeadwordIds(const FoldedIndex& index, const std::string& word) {
  std::vector<int> ids;
  std::vector<int> same;
  for (const std::string& suggestion : spellingSuggestionsOf(currentDirection, word.c_str())) {
    headwordsWithFoldedKey(index, suggestion.c_str(), same);
    ids.insert(ids.end(), same.begin(), same.end());
  }
  return ids;
}

}  // namespace

int unmarkedLanding(const char* typed, int anchorId) {
  std::string text = typed;
  trimBlanks(text);
  if (text.empty()) return 0;
  static DbFailure failure;
  bool begins = false;
  if (!groupBeginsWith(anchorId, text.c_str(), begins, failure)) failDatabase(failure);
  if (begins) return 0;
  int id = firstWithFoldedPrefix(*foldedIndexFor(currentDirection), text.c_str());
  if (id) {
    std::string name;
    if (!readHeadwordName(id, name, failure)) failDatabase(failure);
    static char line[300];
    std::snprintf(line, sizeof line, "Isaretsiz yazilan \"%.60s\" icin liste \"%.60s\" basliginda",
                  text.c_str(), name.c_str());
    gLogger->log(line, LOG_HERE);
  }
  return id;
}

bool isHeadwordOfDirection(const std::string& word) {
  static DbFailure failure;
  bool found = false;
  if (!hasHeadword(currentTable(), word.c_str(), found, failure)) failDatabase(failure);
  return found;
}

bool findUnmarkedHeadwords(const std::string& word, WordOffer& offer) {
  offer = WordOffer{OFFER_UNMARKED, {}, {}};
  if (word.empty()) return false;
  headwordsWithFoldedKey(*foldedIndexFor(currentDirection), word.c_str(), offer.ids);
  if (offer.ids.empty()) return false;
  readOfferNames(offer);
  logOffer(offer.ids.size() == 1 ? "Isaretsiz kelimenin madde basi" : "Isaretsiz kelimenin madde baslari",
           word, offer);
  return true;
}

bool findSuggestions(const std::string& word, WordOffer& offer) {
  offer = WordOffer{OFFER_SUGGESTIONS, {}, {}};
  if (word.empty()) return false;
  std::shared_ptr<const FoldedIndex> index = foldedIndexFor(currentDirection);
  static DbFailure failure;
  static std::vector<Suggestion> suggestions;
  if (!suggestHeadwords(*index, word.c_str(), {}, suggestions, failure)) failDatabase(failure);
  // Hunspell's suggestions take a tenth of a second and more (Turkish): asked only when the
  // headwords themselves offer nothing.
  if (suggestions.empty() &&
      !suggestHeadwords(*index, word.c_str(), suggestedHeadwordIds(*index, word), suggestions,
                        failure)) {
    failDatabase(failure);
  }
  for (const Suggestion& suggestion : suggestions) {
    offer.ids.push_back(suggestion.id);
    offer.names.push_back(suggestion.name);
  }
  logOffer(offer.ids.empty() ? "Sozlukte olmayan kelime icin oneri yok"
                             : "Sozlukte olmayan kelime icin oneriler",
           word, offer);
  return !offer.ids.empty();
}
