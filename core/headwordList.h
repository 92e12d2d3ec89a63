// The database side of the headword list: where typed text lands, and the page of up to 100
// headwords around it.
#pragma once

#include <string>

#include "dictionary.h"

constexpr int HEADWORDS_ABOVE_ANCHOR = 50;  // rows loaded above the anchor when there are that many
constexpr int HEADWORD_PAGE_SIZE = 100;     // rows loaded at a time
constexpr int SEARCH_TEXT_SIZE = 5000;

// The list position of the anchor row: 50, or fewer near the start of the table.
int anchorIndexFor(int anchorId);

// The id of the first headword of the current table not below typedText (trimmed of
// spaces) under the table's collation; 1 for an empty text or one beyond the last headword.
bool findAnchorId(const char* typedText, int& anchorId, DbFailure& failure);

// The name row id of the current table stores; empty when there is no such row.
bool readHeadwordName(int id, std::string& name, DbFailure& failure);

// Whether table ("en2tr" or "tr2en") has a headword equal to text under its collation.
bool hasHeadword(const char* table, const char* text, bool& found, DbFailure& failure);

// Calls addHeadword(context, name) for each of up to HEADWORD_PAGE_SIZE headwords from firstId
// on, in id order.
bool loadHeadwordPage(int firstId, void (*addHeadword)(void* context, const char* name),
                      void* context, DbFailure& failure);
