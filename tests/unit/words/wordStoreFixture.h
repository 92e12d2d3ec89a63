// Fresh words.db files for the tests of the user's words, and rows in a form a failure prints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "words/wordStore.h"

// The date the set-aside tests name their files with.
extern const char* const ASIDE_DATE;

// A path in the test temporary folder with no store there: the file, its -wal and -shm, and
// what a set-aside of it under ASIDE_DATE would be called are removed.
std::string freshStorePath(const std::string& fileName);

// Opens a store at path, failing the test when it does not open.
void openTestStore(const std::string& path, WordStore& store);

WordRow makeRow(int kind, const char* headword, int direction, const char* translations,
              std::int64_t count, std::int64_t firstTime, std::int64_t lastTime);

// Every field of a row on one line, so that vectors of rows compare and print.
std::string describeRow(const WordRow& row);
std::vector<std::string> describeRows(const std::vector<WordRow>& rows);

// The rows of a list as describeRows gives them; a failure to read them fails the test.
std::vector<std::string> listedRows(WordStore& store, int kind);

// Writes bytes to a file as they are.
void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);
