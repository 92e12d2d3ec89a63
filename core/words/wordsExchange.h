// The user's words out of the program: a CSV file for spreadsheets (and for import back, see
// wordsImport.h) and Anki's text notes for flash cards. Both UTF-8: the store's code page 1254
// texts are converted here, on the way out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wordStore.h"

// The CSV's header line; import knows a file of ours by it.
extern const char* const WORDS_CSV_HEADER;

// "favourite" / "history", "en-tr" / "tr-en": the texts of the CSV's kind and direction columns.
const char* wordKindText(int kind);
const char* wordDirectionText(int direction);

// A time as "YYYY-MM-DD HH:MM" in UTC (the store keeps UTC; minutes are all a reader needs), and
// back. Parsing is strict: false on anything but that form with a real date.
std::string isoMinute(std::int64_t time);
bool parseIsoMinute(const std::string& text, std::int64_t& time);

// A UTF-8 field as RFC 4180 writes it: quoted, its quotes doubled, when it holds a comma, a quote
// or a line end.
std::string csvField(const std::string& utf8);

// UTF-8 with a byte order mark (without it Excel reads the Turkish letters as code page 1252),
// the header, one row a line, CRLF line ends. Columns: kind, headword, direction, translations,
// count, first, last; a favourite's count and last are empty, its first is when it was added.
std::string wordsCsv(const std::vector<WordRow>& rows);

// Anki's text import, with its file headers (Anki 2.1.54 and on): tab-separated, fields as HTML,
// note type Basic, front the headword, back the translations; a line end inside a field is
// "<br>", a tab a space, and & < > " are HTML entities, so no field can break a line or a column
// (a field starting with a quote would otherwise be read as a quoted one). A word in both lists
// is one note.
std::string ankiNotes(const std::vector<WordRow>& rows);
