/*
 * Finds where the headword list lands for a typed text by querying one direction's headword table
 * and combining folded-key lookups, Hunspell stems and suggestions. landOnEnter tries these in a
 * fixed order: the exact name, then headwords sharing the folded key, then a stem's headword, then
 * suggestions. landLetterByLetter anchors on a prefix group instead. Both set the global
 * currentDirection from index before any lookup, and every statement goes through singleRow, so a
 * database error comes back as false with failure filled.
 */
#include "forgiving/headwordLanding.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

#include "headwordGroups.h"
#include "headwordList.h"
#include "inflectedWord.h"
#include "spellingSuggestions.h"
#include "tableHeadwords.h"

namespace {

// Runs a kept statement of one bound parameter and one column; found tells whether it gave a
// row, whose column is handed to onRow.
template <typename Bind, typename OnRow>
bool singleRow(const char* statementText, Bind bind, OnRow onRow, DbFailure& failure) {
  // A null statement returns false before anything is bound or stepped.
  sqlite3_stmt* statement = keptStatement(statementText, failure);
  if (!statement) return false;
  bind(statement);
  // Only the first row is read; the step code goes to finishKeptStatement, whose result is the
  // function's result.
  int step = sqlite3_step(statement);
  if (step == SQLITE_ROW) onRow(statement);
  return finishKeptStatement(statement, step, failure);
}

}  // namespace

bool headwordFirstRow(int direction, const char* name, int& id, DbFailure& failure) {
  // The fixed text is under 40 bytes, which leaves the rest for the table name; snprintf would cut
  // off a longer name rather than overrun.
  char statementText[100];
  // min() over no matching rows still yields one row holding NULL, which sqlite3_column_int reads
  // as 0; that is how "no headword" becomes id 0.
  std::snprintf(statementText, sizeof statementText, "SELECT min(id) FROM %s WHERE name = ?",
                directionTable(direction));
  // Reset first, so a failed query also leaves id at 0.
  id = 0;
  return singleRow(
      statementText,
      [&](sqlite3_stmt* statement) { sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC); },
      [&](sqlite3_stmt* statement) { id = sqlite3_column_int(statement, 0); }, failure);
}

bool landOnEnter(const FoldedIndex& index, const char* typed, WordStemmer* stemmer,
                 EnterResult& result, DbFailure& failure) {
  int direction = index.direction;
  currentDirection = direction;
  // Clears fields left over from an earlier call on the same result.
  result = EnterResult();
  // Filled before any branch, so foldedIds is reported even when the text is a headword itself.
  headwordsWithFoldedKey(index, typed, result.foldedIds);
  if (!headwordFirstRow(direction, typed, result.landedId, failure)) return false;
  if (result.landedId) {
    result.landing = EnterLanding::TYPED_HEADWORD;
    return true;
  }
  // A text that differs from headwords only by marks is taken for them before Hunspell reads
  // stems in it ("isi": ısı, not a form of "is").
  if (!result.foldedIds.empty()) {
    result.landing =
        result.foldedIds.size() == 1 ? EnterLanding::ONE_FOLDED : EnterLanding::SEVERAL_FOLDED;
    // With one folded headword, offered stays empty; with several, all are offered and the list
    // lands on the first.
    result.landedId = result.foldedIds[0];
    if (result.foldedIds.size() > 1) result.offered = result.foldedIds;
    return true;
  }
  std::string stemHeadword;
  // With no stemmer, stemHeadword stays empty and the text falls through to suggestions.
  if (stemmer && !findInflectedHeadword(direction, typed, *stemmer, stemHeadword, failure)) {
    return false;
  }
  if (!stemHeadword.empty()) {
    result.landing = EnterLanding::STEM;
    // The landing is already STEM here; landedId is 0 if the stem's name has no row.
    return headwordFirstRow(direction, stemHeadword.c_str(), result.landedId, failure);
  }
  // landedId stays 0, and offered takes the suggestions' ids in their order.
  result.landing = EnterLanding::SUGGESTIONS;
  std::vector<Suggestion> suggestions;
  if (!suggestHeadwords(index, typed, {}, suggestions, failure)) return false;
  for (const Suggestion& suggestion : suggestions) result.offered.push_back(suggestion.id);
  return true;
}

bool landLetterByLetter(const FoldedIndex& index, const char* typed, int& id, bool& exactPrefix,
                        DbFailure& failure) {
  currentDirection = index.direction;
  int anchorId = 0;
  if (!findAnchorId(typed, anchorId, failure) ||
      !groupBeginsWith(anchorId, typed, exactPrefix, failure)) {
    return false;
  }
  // An exact prefix keeps the anchor; otherwise the folded prefix decides.
  id = exactPrefix ? anchorId : firstWithFoldedPrefix(index, typed);
  return true;
}
