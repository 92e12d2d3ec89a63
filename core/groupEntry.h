// The entry of a headword group (headwordGroups.h) as the user reads it, an RTF document as
// entryDocument.h composes one row's.
//  - English, several rows (homographs): the headword once, then each row's entry as a numbered
//    block.
//  - Turkish: the headword, then its English translations (one a row, each once), numbered in
//    ranked order; each with the field label of the English sense that holds the Turkish word,
//    when it has one, and a gist: the English entry's first one or two senses, the holding one
//    in bold (added after them when it is further down).
// Links: each English translation is a link to its English entry. The document draws them as
// links (underlined, in colour 1 of its colour table); the entry carries them as ranges of the
// displayed text (character positions as a rich edit control counts them: every byte of code
// page 1254 text one, every \par one), so that a click on position p opens the target of the
// range holding p.
#pragma once

#include <cstddef>

#include "dictionary.h"
#include "entryDocument.h"
#include "rtfWriter.h"

constexpr int GROUP_DOCUMENT_SIZE = 65536;  // composed document: at most 65535 bytes
constexpr int GROUP_LINKS = 256;            // links kept; a group with more shows the rest unlinked
constexpr int SENSE_LABEL_SIZE = 32;

struct GroupEntry {
  char headword[HEADWORD_SIZE];           // the group's first row's name
  char document[GROUP_DOCUMENT_SIZE];     // RTF, zero-terminated
  EntryLink links[GROUP_LINKS];           // in the order shown: the ranked translations
  int linkCount;
  int translations;                       // numbered items or blocks shown
  char fault[ENTRY_FAULT_SIZE];           // rows that could not be shown, as a log text
  char translationFault[ENTRY_FAULT_SIZE];  // the first broken English entry of a translation,
                                            // as a log text; its gist is left out
};

// What ranks one translation of a Turkish word, read from the English entry of the translation
// (all its homographs, in id order).
struct TranslationSignals {
  int holdingSense;      // 1-based sense number, counted over the homographs, whose
                         // translations include the Turkish word; 0 when none does
  int holdingHomograph;  // 0-based homograph of that sense
  int senseInHomograph;  // 1-based number of the sense inside its homograph
  int placeInSense;      // 1-based place of the Turkish word among the sense's translations
  int senses;            // senses of the English entry, over all homographs
  bool technical;        // the holding sense carries a technical field label
  char label[SENSE_LABEL_SIZE];  // its first field label ("(elek.)"), or empty
  long frequency;        // the English word's count in table en_frequency; 0 when the file has
                         // no such table or no count for the word
};

// The senses and field label of english's entry for the Turkish word turkish, both code page
// 1254; english's entry texts are given as plain texts (entryPlainText), homographs in id order.
// The frequency is left 0: readEnglishFrequency fills it.
void readTranslationSignals(const char* turkish, const char* const* englishTexts, int homographs,
                            TranslationSignals& signals);

// The count of english (code page 1254) in table en_frequency of the open file, looked up
// lower-cased; 0 when the file has no such table or no count for it. False, with failure
// filled, when the table cannot be read.
bool readEnglishFrequency(const char* english, long& frequency, DbFailure& failure);

// Whether translation a is shown before b (never both ways: ties go by the English word). The
// English word counts decide only between words more than a fixed ratio apart, so with them the
// order need not be transitive; the group's insertion sort then keeps such words in row order.
bool ranksBefore(const TranslationSignals& a, const char* englishA, const TranslationSignals& b,
                 const char* englishB);

// The plain text of a stored entry fragment: "\par " a line break, "\tab " a tab, \\ \{ \} the
// character, "\uN?" its '?' replacement. Cut to capacity - 1 bytes.
void entryPlainText(const char* fragment, char* plain, std::size_t capacity);

// Composes the group of count rows from firstId in the current table.
bool composeGroupEntry(int firstId, int count, GroupEntry& entry, DbFailure& failure);
