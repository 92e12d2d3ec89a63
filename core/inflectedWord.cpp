/*
 * Turns a word that is not itself a headword into an ordered list of candidate headwords, then
 * looks them up in the direction's table. headwordCandidates builds the list from the noun root
 * and the stems, and for Turkish from the stems' infinitives made by infinitiveSuffix.
 * findInflectedHeadword tries the word first, then each candidate in turn, and stops at the first
 * that is a headword.
 */
#include "inflectedWord.h"

#include <algorithm>
#include <cstring>

#include "headwordList.h"
#include "turkishEndings.h"

const char* infinitiveSuffix(const char* stem) {
  // Code page 1254 bytes, so that the letters mean the same in every build.
  static const char FRONT[] = "ei\xF6\xFC" "E\xDD\xD6\xDC" "\xEE";  // e i ö ü E İ Ö Ü î
  static const char BACK[] = "a\xFDou" "AIOU" "\xE2\xFB";          // a ı o u A I O U â û
  // The scan runs backwards, so the last vowel decides: "gel" gives "mek", "oku" gives "mak", and
  // "str" gives nullptr.
  for (std::size_t i = std::strlen(stem); i-- > 0;) {
    if (std::strchr(FRONT, stem[i])) return "mek";
    if (std::strchr(BACK, stem[i])) return "mak";
  }
  return nullptr;
}

std::vector<std::string> headwordCandidates(int direction, const char* word, const WordStems& stems) {
  bool turkish = direction == DIRECTION_TR2EN;
  std::vector<std::string> candidates;
  auto addInfinitive = [&](const std::string& stem) {
    const char* suffix = infinitiveSuffix(stem.c_str());
    if (!suffix) return;
    std::string infinitive = stem + suffix;
    // A stem's infinitive can be offered twice, once at 102 and again at 106. The check keeps only
    // its first, earlier place.
    if (std::find(candidates.begin(), candidates.end(), infinitive) == candidates.end()) {
      candidates.push_back(infinitive);
    }
  };
  const std::string& root = stems.nounRoot;
  if (!root.empty()) candidates.push_back(root);
  for (const std::string& stem : stems.stems) {
    if (turkish && followedByVerbEnding(word, stem)) addInfinitive(stem);
    // With root "gerilim" and stem "gerili", compare(0, 6, "gerili") is 0, so the stem is skipped.
    // A stem longer than the root never compares equal this way.
    if (root.empty() || root.compare(0, stem.size(), stem) != 0) candidates.push_back(stem);
  }
  if (turkish) {
    for (const std::string& stem : stems.stems) addInfinitive(stem);
  }
  return candidates;
}

bool findInflectedHeadword(int direction, const char* word, WordStemmer& stemmer,
                           std::string& headword, DbFailure& failure) {
  headword.clear();
  const char* table = directionTable(direction);
  bool found = false;
  // When the word is itself a headword, headword stays empty (it was cleared above).
  if (!hasHeadword(table, word, found, failure)) return false;
  if (found) return true;
  for (const std::string& candidate : headwordCandidates(direction, word, wordStems(stemmer, word))) {
    // A database failure ends the lookup at once, returning false with headword empty.
    if (!hasHeadword(table, candidate.c_str(), found, failure)) return false;
    if (found) {
      headword = candidate;
      return true;
    }
  }
  return true;
}
