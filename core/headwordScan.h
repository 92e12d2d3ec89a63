// The headword scan: every headword of the current direction that contains the scan text
// anywhere, letters compared by the weights that order the headwords.
#pragma once

#include "collation.h"
#include "dictionary.h"

constexpr int SCAN_TEXT_SIZE = 4999;

extern char scanText[SCAN_TEXT_SIZE];      // the text scanned for, code page 1254
extern const WeightTable* scanWeights;     // English or Turkish weights, by direction

// Chooses the weights of the current direction for the scan.
void selectScanWeights();

// 1 when the two bytes weigh the same under scanWeights.
int sameLetter(unsigned char a, unsigned char b);

// 1 when headword contains scanText under scanWeights.
int containsText(const char* headword);

// Runs "SELECT name FROM <table> ORDER BY id" over the current table, calling onRow(context,
// name) for each row (in id order); onRow keeps the program responsive and adds matches.
bool scanHeadwords(void (*onRow)(void* context, const char* name), void* context,
                   DbFailure& failure);
