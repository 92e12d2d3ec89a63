// One table's headwords read in id order, each once: of the rows equal under the table's
// collation (next to each other, as ids follow collation order), the first row's id and name.
// What the indexes built on a background thread read.
#pragma once

#include <cstddef>

#include "collation.h"
#include "dictionary.h"

struct sqlite3;

// The weight table of a direction: English for DIRECTION_EN2TR, otherwise Turkish.
const WeightTable& directionWeights(int direction);

// Called once a headword: its first row's id (0 unless asked for) and name (to its first zero
// byte, size bytes).
typedef void (*OnTableHeadword)(void* context, int id, const char* name, std::size_t size);

// Reads direction's table from db ("SELECT name, id FROM <table> ORDER BY id"). withIds: the
// ids are read too, one more column a headword (a seventh more time on a million rows), so only
// an index that keeps them asks for them. onRows, when given, is called every 4096 rows
// (to keep windows alive). A failing statement gives "Database hatası! : <SQLite's text>\n";
// the headwords given before it stand.
bool readTableHeadwords(sqlite3* db, int direction, bool withIds, OnTableHeadword onHeadword,
                        void* context, DbFailure& failure, void (*onRows)() = nullptr);
