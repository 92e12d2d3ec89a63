// Reading a dict.db: opened read-only with the program's collations, entry texts deciphered.
#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

// False with "path: reason" when the file is missing or no SQLite database.
bool openDictionaryReadOnly(const std::string& path, sqlite3*& db, std::string& error);

// The entry text of a desc column (the enciphered text and its trailing byte), any length.
void readDescText(sqlite3_stmt* statement, int column, std::string& text);
