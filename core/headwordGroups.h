// The headword list with each headword once: rows of a table whose names are equal under the
// table's collation (homographs, a Turkish word with many translations) stand as one group.
// Grouping is done when the list is read; the stored tables stay as they are, so any dict.db
// works. A group is its first row's id and its row count: ids follow collation order, so the
// rows of a group are consecutive.
#pragma once

#include "dictionary.h"

constexpr int GROUPS_ABOVE_ANCHOR = 50;  // groups loaded above the anchor when there are that many
constexpr int GROUP_PAGE_SIZE = 100;     // groups loaded at a time

// Called once a group, in id order: its name as its first row stores it, its first id and how
// many rows it holds.
typedef void (*AddGroup)(void* context, const char* name, int firstId, int rows);

// Up to maxGroups groups of the current table from the group that holds id fromId on. count
// tells how many were given.
bool loadGroupsFrom(int fromId, int maxGroups, AddGroup addGroup, void* context, int& count,
                    DbFailure& failure);

// Up to maxGroups groups of the current table that lie wholly before the group holding id
// beforeId (scrolling up), given in id order; count tells how many.
bool loadGroupsBefore(int beforeId, int maxGroups, AddGroup addGroup, void* context, int& count,
                      DbFailure& failure);

// The page around anchorId (from findAnchorId, or any row of a group): up to
// GROUPS_ABOVE_ANCHOR groups above the anchor's group, then groups from it on, GROUP_PAGE_SIZE
// in all. anchorIndex is the list position of the anchor's group (the groups given above it).
// Without a row anchorId the page stands around the next row there is. A failing statement
// gives "Database hatası! : <SQLite's text>\n", as the list always gave it.
bool loadGroupPage(int anchorId, AddGroup addGroup, void* context, int& anchorIndex,
                   DbFailure& failure);

// The group that holds row id: its first id and row count; rows 0 when there is no such row.
bool findGroupOf(int id, int& firstId, int& rows, DbFailure& failure);

// Whether the headword of row id begins with text (trimmed of blanks) under the current
// table's collation: whether a headword begins with what was typed, when id is where it landed.
bool groupBeginsWith(int id, const char* text, bool& begins, DbFailure& failure);
