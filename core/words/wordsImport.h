// Reading back the CSV that wordsCsv writes (or a spreadsheet saved from it): record by record,
// so that a bad line costs only itself, with each refused line's number and reason for the
// report the user is shown. Rows come out as the store keeps them (code page 1254).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wordStore.h"

// A record longer than this is refused without being kept: no headword with its translations
// comes near it, and a file of one endless line must not fill the memory.
constexpr std::size_t WORDS_CSV_RECORD_LIMIT = 64 * 1024;

// Reasons past this many are only counted: a wrong file would refuse every one of its lines.
constexpr std::size_t WORDS_REFUSALS_KEPT = 1000;

enum WordsRefusalCause {
  REFUSED_UTF16,          // the file is UTF-16 (reading stops there)
  REFUSED_NOT_UTF8,       // a code page 1254 (or other) file, or a NUL byte
  REFUSED_TOO_LONG,       // over WORDS_CSV_RECORD_LIMIT
  REFUSED_QUOTES,         // a quote inside an unquoted field, or one never closed
  REFUSED_COLUMNS,        // not seven columns
  REFUSED_KIND,           // neither "favourite" nor "history"
  REFUSED_DIRECTION,      // neither "en-tr" nor "tr-en"
  REFUSED_EMPTY_HEADWORD,
  REFUSED_NOT_CP1254,     // a letter code page 1254 cannot hold (Greek, Cyrillic, ...)
  REFUSED_COUNT,          // a history count that is no whole number from 1 on
  REFUSED_DATE,           // a date not in the form YYYY-MM-DD HH:MM
};

struct WordsRefusal {
  std::size_t line;  // where the record starts, from 1
  WordsRefusalCause cause;
  std::string reason;  // code page 1254, for the report
};

struct WordsCsvImport {
  std::vector<WordRow> rows;
  std::vector<WordsRefusal> refusals;  // the first WORDS_REFUSALS_KEPT
  std::size_t refusedCount = 0;
};

// What an import did, for the report the user is shown.
struct WordsImportReport {
  WordsCsvImport read;     // rows read and lines refused
  WordImportCounts added;  // of the rows read: taken, or skipped as already there
};

// Reads a whole text (the fuzz target, the tests).
void readWordsCsvText(const std::string& text, WordsCsvImport& result);

// Reads a file a piece at a time; false, with error filled, when it cannot be opened or read.
bool readWordsCsvFile(const std::string& path, WordsCsvImport& result, std::string& error);

// Reads a file and adds its rows to the store in one transaction (a connection of its own: the
// writer thread's writes wait under the busy timeout, or this does). False, with error filled,
// when the file cannot be read or the store cannot take the rows; refused lines are no failure.
bool importWordsCsvFile(WordStore& store, const std::string& path, WordsImportReport& report,
                        std::string& error);

// A refused line for the report: "satır 12: <reason>", code page 1254.
std::string refusalText(const WordsRefusal& refusal);
