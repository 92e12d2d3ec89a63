// forgiving: how the headword list takes Turkish typed without its letters' marks, and what it
// suggests for misspellings, measured against the lists in tools/dictbuild/data. Markdown out.
#include <algorithm>
#include <chrono>

#include "cli.h"
#include "commands.h"
#include "cp1254.h"
#include "dictionary.h"
#include "forgiving/forgivingLists.h"
#include "forgiving/headwordLanding.h"
#include "headwordList.h"
#include "spellingSuggestions.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts hits (part) over tries (whole); each count adds 1 to whole and 1 or 0 to part, so part
// never exceeds whole.
struct Share {
  long part = 0;
  long whole = 0;
  void count(bool hit) {
    ++whole;
    part += hit;
  }
};

// For example, part 49 and whole 50 give "49 of 50 (98.0 %)"; whole 0 gives 0.0 instead of
// dividing by zero.
std::string shareText(const Share& share) {
  char text[64];
  std::snprintf(text, sizeof text, "%ld of %ld (%.1f %%)", share.part, share.whole,
                share.whole ? 100.0 * double(share.part) / double(share.whole) : 0.0);
  return text;
}

// The conversion's result is not checked; whatever text it produced is returned.
std::string utf8(const std::string& cp1254) {
  std::string text;
  cp1254ToUtf8(cp1254.data(), cp1254.size(), text);
  return text;
}

// What the tables and the Hunspell dictionaries of one measure hold.
struct Measure {
  // Indexed directly by the DIRECTION_ constants, so these must be below 3.
  FoldedIndex indexes[3];       // by direction
  WordStemmer stemmers[3];      // by direction; none loaded without --hunspell
  bool hunspell = false;
  DbFailure failure;
};

// "name" of row id, UTF-8, for the misses; "-" for none.
std::string nameOf(Measure& measure, int direction, int id) {
  std::string name;
  // Set before the read, as readHeadwordName gets no direction of its own.
  currentDirection = direction;
  // A failed read also gives "-" here, and the measure goes on.
  if (!id || !readHeadwordName(id, name, measure.failure)) return "-";
  return utf8(name);
}

// 1 for the first, 0 when absent.
int rankOf(const std::vector<int>& ids, int id) {
  // For example, ids {7, 3, 9} and id 9 give 3; an id that is absent gives 0.
  auto found = std::find(ids.begin(), ids.end(), id);
  return found == ids.end() ? 0 : int(found - ids.begin()) + 1;
}

// The cases follow the enum's order, which is also the order of the landings[] slots and of the
// loop that prints them.
const char* landingText(EnterLanding landing) {
  switch (landing) {
    case EnterLanding::TYPED_HEADWORD: return "the typed text is a headword";
    case EnterLanding::STEM: return "a headword of Hunspell's stem";
    case EnterLanding::ONE_FOLDED: return "one headword has its folded key";
    case EnterLanding::SEVERAL_FOLDED: return "several have it, all offered";
    case EnterLanding::SUGGESTIONS: return "none has it, suggestions";
  }
  return "";
}

// For each item, looks up the intended headword's row, what Enter does with the typed text, and
// where letter-by-letter typing stands. Items whose intended text is no headword are noted and
// left out. Each remaining item counts in one of three shares, chosen by how many headwords share
// its folded key, and in the letter-by-letter share. Misses are gathered as Markdown rows and
// printed after the summary tables.
bool measureUnmarked(const ForgivingList& list, Measure& measure, std::FILE* out) {
  // One slot per EnterLanding value, indexed by int(landing).
  long landings[5] = {};
  Share unambiguous, ambiguous, none, letterByLetter;
  std::string misses;
  for (const ForgivingItem& item : list.items) {
    FoldedIndex& index = measure.indexes[item.direction];
    WordStemmer* stemmer = measure.hunspell ? &measure.stemmers[item.direction] : nullptr;
    int intendedId = 0, typedId = 0;
    bool exactPrefix = false;
    EnterResult enter;
    // Any database failure ends the whole measure; the caller prints measure.failure.
    if (!headwordFirstRow(item.direction, item.intended.c_str(), intendedId, measure.failure) ||
        !landOnEnter(index, item.typed.c_str(), stemmer, enter, measure.failure) ||
        !landLetterByLetter(index, item.typed.c_str(), typedId, exactPrefix, measure.failure)) {
      return false;
    }
    // Enter and letter by letter have already run for a left-out item, so a database failure there
    // still stops the measure.
    if (!intendedId) {
      std::fprintf(out, "line %ld: %s is no headword: left out\n\n", item.line, utf8(item.intended).c_str());
      continue;
    }
    ++landings[int(enter.landing)];
    bool landed = enter.landedId == intendedId;
    bool offered = landed || rankOf(enter.offered, intendedId) > 0;
    std::size_t folded = enter.foldedIds.size();
    (folded == 1 ? unambiguous : folded > 1 ? ambiguous : none).count(folded == 1 ? landed : offered);
    letterByLetter.count(typedId == intendedId);
    // A row is written only when Enter or letter by letter missed.
    if ((folded == 1 ? landed : offered) && typedId == intendedId) continue;
    // A row longer than 600 bytes is cut off by snprintf.
    char row[600];
    std::snprintf(row, sizeof row, "| %ld | %s | %s | %zu | %s: %s | %s%s |\n", item.line,
                  utf8(item.typed).c_str(), utf8(item.intended).c_str(), folded,
                  landingText(enter.landing),
                  nameOf(measure, item.direction, enter.landedId).c_str(),
                  nameOf(measure, item.direction, typedId).c_str(),
                  exactPrefix ? " (a headword begins with the typed text)" : "");
    misses += row;
  }
  std::fprintf(out, "| Enter | words |\n| --- | ---: |\n");
  // Relies on the five EnterLanding values being 0 to 4 in declaration order.
  for (int landing = 0; landing < 5; ++landing) {
    std::fprintf(out, "| %s | %ld |\n", landingText(EnterLanding(landing)), landings[landing]);
  }
  std::fprintf(out, "\n| measure | share | target |\n| --- | ---: | ---: |\n");
  std::fprintf(out, "| Enter lands on the intended headword, one headword with the folded key | %s | 98 %% |\n",
               shareText(unambiguous).c_str());
  std::fprintf(out, "| Enter offers the intended headword, several with the folded key | %s | 100 %% |\n",
               shareText(ambiguous).c_str());
  // The row appears only when some item had no headword with its folded key.
  if (none.whole) {
    std::fprintf(out, "| a suggestion is the intended headword, none with the folded key | %s | |\n",
                 shareText(none).c_str());
  }
  std::fprintf(out, "| typed letter by letter, the list stands on the intended headword | %s | |\n",
               shareText(letterByLetter).c_str());
  std::fprintf(out, "\nMisses (Enter or letter by letter):\n\n");
  if (misses.empty()) {
    std::fprintf(out, "none\n");
  } else {
    std::fprintf(out, "| line | typed | intended | folded key's headwords | Enter | letter by letter |\n"
                      "| ---: | --- | --- | ---: | --- | --- |\n%s", misses.c_str());
  }
  return true;
}

// The ids of the headwords that Hunspell's suggestions for typed fold to, each once.
void hunspellIds(Measure& measure, const ForgivingItem& item, std::vector<int>& extraIds) {
  // Keeps the first-seen order and drops duplicates with a linear search for each id.
  extraIds.clear();
  std::vector<int> ids;
  for (const std::string& word : wordSuggestions(measure.stemmers[item.direction], item.typed.c_str())) {
    headwordsWithFoldedKey(measure.indexes[item.direction], word.c_str(), ids);
    for (int id : ids) {
      if (std::find(extraIds.begin(), extraIds.end(), id) == extraIds.end()) extraIds.push_back(id);
    }
  }
}

// Per language: the plain suggestions and those with Hunspell's extra ids, each as "intended
// first" and "intended among the suggestions".
struct LanguageShares {
  Share first, five, firstHunspell, fiveHunspell;
};

// "name (rank of the intended headword)" of what came first.
std::string firstText(const std::vector<Suggestion>& suggestions, int rank) {
  if (suggestions.empty()) return "nothing";
  std::string text = utf8(suggestions[0].name);
  // Rank 3 gives "name (intended 3.)"; rank 0 gives "(intended not in five)".
  return text + (rank ? " (intended " + std::to_string(rank) + ".)" : " (intended not in five)");
}

// For each item, ranks the intended headword among the plain suggestions and, with Hunspell
// loaded, among suggestions given Hunspell's extra ids. It counts the results per language and
// prints a table per language, the Hunspell time and the misses.
bool measureMisspellings(const ForgivingList& list, Measure& measure, std::FILE* out) {
  // Indexed by direction, like Measure's arrays.
  LanguageShares shares[3];
  std::string misses;
  std::vector<Suggestion> plain, withHunspell;
  std::vector<int> extraIds;
  double hunspellSeconds = 0;
  for (const ForgivingItem& item : list.items) {
    FoldedIndex& index = measure.indexes[item.direction];
    currentDirection = item.direction;
    int intendedId = 0;
    // The plain suggestions are computed before the left-out check, so a failure there stops the
    // measure even for a left-out item.
    if (!headwordFirstRow(item.direction, item.intended.c_str(), intendedId, measure.failure) ||
        !suggestHeadwords(index, item.typed.c_str(), {}, plain, measure.failure)) {
      return false;
    }
    if (!intendedId) {
      std::fprintf(out, "line %ld: %s is no headword: left out\n\n", item.line, utf8(item.intended).c_str());
      continue;
    }
    std::vector<int> plainIds, hunspellIdsFound;
    for (const Suggestion& suggestion : plain) plainIds.push_back(suggestion.id);
    int plainRank = rankOf(plainIds, intendedId), hunspellRank = 0;
    LanguageShares& language = shares[item.direction];
    language.first.count(plainRank == 1);
    language.five.count(plainRank > 0);
    if (measure.hunspell) {
      // Times only the collection of Hunspell's ids, not the second suggestHeadwords call.
      Clock::time_point start = Clock::now();
      hunspellIds(measure, item, extraIds);
      hunspellSeconds += std::chrono::duration<double>(Clock::now() - start).count();
      if (!suggestHeadwords(index, item.typed.c_str(), extraIds, withHunspell, measure.failure)) {
        return false;
      }
      for (const Suggestion& suggestion : withHunspell) hunspellIdsFound.push_back(suggestion.id);
      hunspellRank = rankOf(hunspellIdsFound, intendedId);
      language.firstHunspell.count(hunspellRank == 1);
      language.fiveHunspell.count(hunspellRank > 0);
    }
    // An item is a miss when the intended headword is not first in the plain suggestions, or not
    // first with Hunspell when Hunspell is loaded.
    if (plainRank == 1 && (!measure.hunspell || hunspellRank == 1)) continue;
    misses += "| " + std::to_string(item.line) + " | " +
              (item.direction == DIRECTION_EN2TR ? "en" : "tr") + " | " + utf8(item.typed) + " | " +
              utf8(item.intended) + " | " + firstText(plain, plainRank) + " |";
    if (measure.hunspell) misses += " " + firstText(withHunspell, hunspellRank) + " |";
    misses += "\n";
  }
  std::fprintf(out, "| language | words | intended first | in the first five |%s\n",
               measure.hunspell ? " first, with Hunspell | first five, with Hunspell |" : "");
  std::fprintf(out, "| --- | ---: | ---: | ---: |%s\n", measure.hunspell ? " ---: | ---: |" : "");
  for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
    const LanguageShares& language = shares[direction];
    // A language with no counted item gets no row.
    if (!language.first.whole) continue;
    std::fprintf(out, "| %s | %ld | %s | %s |", direction == DIRECTION_EN2TR ? "en" : "tr",
                 language.first.whole, shareText(language.first).c_str(),
                 shareText(language.five).c_str());
    if (measure.hunspell) {
      std::fprintf(out, " %s | %s |", shareText(language.firstHunspell).c_str(),
                   shareText(language.fiveHunspell).c_str());
    }
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "\nTargets: the intended headword first for 80 %%, in the first five for 95 %%.\n");
  if (measure.hunspell) {
    // The count is every list item, including those left out.
    std::fprintf(out, "Hunspell's suggestions took %.1f s for %zu words.\n", hunspellSeconds,
                 list.items.size());
  }
  std::fprintf(out, "\nMisses (the intended headword not first):\n\n");
  if (misses.empty()) {
    std::fprintf(out, "none\n");
  } else {
    std::fprintf(out, "| line | language | typed | intended | first |%s\n| ---: | --- | --- | --- | --- |%s\n%s",
                 measure.hunspell ? " first, with Hunspell |" : "",
                 measure.hunspell ? " --- |" : "", misses.c_str());
  }
  return true;
}

// Loads the Hunspell dictionary of each direction the list needs from folder.
bool loadStemmers(const ForgivingList& list, const std::string& folder, Measure& measure,
                  std::string& error) {
  // Only directions that some item uses are loaded; for example, folder "/h" for Turkish gives
  // "/h/tr_TR.aff" and "/h/tr_TR.dic".
  for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
    bool needed = std::any_of(list.items.begin(), list.items.end(),
                              [&](const ForgivingItem& item) { return item.direction == direction; });
    if (!needed) continue;
    std::string base = folder + (direction == DIRECTION_EN2TR ? "/en_US" : "/tr_TR");
    std::string why;
    if (!loadWordStemmer((base + ".aff").c_str(), (base + ".dic").c_str(),
                         measure.stemmers[direction], why)) {
      error = base + ": " + utf8(why);
      return false;
    }
  }
  // Set only after every needed dictionary loaded, so a failure leaves hunspell false.
  measure.hunspell = true;
  return true;
}

// Called on every path after the dictionary has been opened, including failures.
void freeMeasure(Measure& measure) {
  for (int direction : {DIRECTION_EN2TR, DIRECTION_TR2EN}) {
    clearFoldedIndex(measure.indexes[direction]);
    freeWordStemmer(measure.stemmers[direction]);
  }
  closeDictionary();
}

}  // namespace

// Reads the list, opens the database and, when a folder is given, the Hunspell dictionaries. It
// builds the folded index of each direction the list uses, prints a heading, then measures by the
// list's kind. Every failure is reported on err and gives EXIT_FAILED.
int runForgivingCommand(const std::string& listPath, const std::string& dbPath,
                        const std::string& hunspellFolder, std::FILE* out, std::FILE* err) {
  ForgivingList list;
  std::string error;
  if (!readForgivingList(listPath, list, error)) {
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  Measure measure;
  if (!openDictionaryFile(roughCp1254(dbPath).c_str(), dbPath.c_str(), measure.failure)) {
    std::fprintf(err, "dictbuild: %s\n", utf8(measure.failure.text).c_str());
    return EXIT_FAILED;
  }
  if (!hunspellFolder.empty() && !loadStemmers(list, hunspellFolder, measure, error)) {
    std::fprintf(err, "dictbuild: %s\n", error.c_str());
    freeMeasure(measure);
    return EXIT_FAILED;
  }
  bool done = true;
  for (const ForgivingItem& item : list.items) {
    FoldedIndex& index = measure.indexes[item.direction];
    // An index is built while its direction is still 0, that is, the first time an item of that
    // direction appears; after one build fails, done stays false and no more are tried.
    if (done && !index.direction) {
      done = buildFoldedIndex(dictionaryDb, item.direction, index, measure.failure);
    }
  }
  std::fprintf(out, "## %s on %s%s\n\n", listPath.c_str(), dbPath.c_str(),
               measure.hunspell ? (", Hunspell dictionaries of " + hunspellFolder).c_str() : "");
  if (done) {
    done = list.kind == ForgivingListKind::UNMARKED ? measureUnmarked(list, measure, out)
                                                    : measureMisspellings(list, measure, out);
  }
  // Prints the failure text for a database error during an index build or during the measure.
  if (!done) std::fprintf(err, "dictbuild: %s: %s\n", dbPath.c_str(), utf8(measure.failure.text).c_str());
  freeMeasure(measure);
  return done ? EXIT_DONE : EXIT_FAILED;
}
