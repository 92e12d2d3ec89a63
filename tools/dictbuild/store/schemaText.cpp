/*
 * Finds a column's declared collation by reading the table's CREATE statement. declaredCollation
 * fetches that text from sqlite_master, and collationInCreateStatement cuts its column list at
 * top-level commas. definitionCollation then checks whether a part defines the column and takes
 * its COLLATE name, while nextWord splits each part into identifiers and single punctuation marks.
 */
#include "store/schemaText.h"

#include <sqlite3.h>

#include <cctype>
#include <strings.h>

namespace {

bool isNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The identifier at position (quotes, brackets or backticks removed); position moves past it.
std::string nextWord(const std::string& text, std::size_t& position) {
  while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position]))) {
    ++position;
  }
  if (position >= text.size()) return std::string();
  char open = text[position];
  // A quoted or bracketed name keeps its spaces, so "[my col] TEXT" gives my col; with no closing
  // mark, the rest of the text is the word.
  if (open == '"' || open == '[' || open == '`' || open == '\'') {
    char close = open == '[' ? ']' : open;
    std::size_t end = text.find(close, position + 1);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(position + 1, end - position - 1);
    position = end + 1;
    return word;
  }
  std::size_t start = position;
  while (position < text.size() && isNameCharacter(text[position])) ++position;
  if (position == start) ++position;  // punctuation counts as a word of its own
  return text.substr(start, position - start);
}

// The collation of one column definition ("name TEXT NOT NULL COLLATE EN_NoCase") when it
// defines column.
bool definitionCollation(const std::string& definition, const char* column,
                         std::string& collation) {
  std::size_t position = 0;
  if (strcasecmp(nextWord(definition, position).c_str(), column) != 0) return false;
  // A definition without COLLATE keeps BINARY, and with several the last one wins. Table
  // constraints such as "PRIMARY KEY (id)" start with another word and are passed over.
  collation = "BINARY";
  while (position < definition.size()) {
    if (strcasecmp(nextWord(definition, position).c_str(), "COLLATE") == 0) {
      collation = nextWord(definition, position);
    }
  }
  return true;
}

}  // namespace

std::string collationInCreateStatement(const std::string& sql, const char* column) {
  std::size_t open = sql.find('(');
  if (open == std::string::npos) return std::string();
  // Column definitions are the comma-separated parts inside the outer parentheses.
  std::string collation;
  int depth = 0;
  std::size_t start = open + 1;
  for (std::size_t i = open + 1; i < sql.size(); ++i) {
    char c = sql[i];
    // Depth keeps commas inside nested parentheses, as in DECIMAL(10,2), from splitting a
    // definition; a ')' at depth zero closes the list and ends the last definition.
    if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    } else if ((c == ',' && depth == 0) || c == ')') {
      if (definitionCollation(sql.substr(start, i - start), column, collation)) return collation;
      if (c == ')') break;
      start = i + 1;
    }
  }
  return std::string();
}

std::string declaredCollation(sqlite3* db, const char* table, const char* column) {
  sqlite3_stmt* statement = nullptr;
  std::string collation;
  if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type='table' AND name=?", -1,
                         &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
    // No matching table row, or a failed prepare, leaves the result empty; finalizing a null
    // statement is harmless.
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
      collation = collationInCreateStatement(
          reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), column);
    }
  }
  sqlite3_finalize(statement);
  return collation;
}
