// The lists that measure the forgiving search (dictbuild forgiving): Turkish typed without the
// marks of its letters, and misspellings of both languages, each with the headword meant.
#pragma once

#include <string>
#include <vector>

enum class ForgivingListKind {
  UNMARKED,     // "typed<TAB>intended": Turkish, looked up in tr2en
  MISSPELLINGS  // "typed<TAB>intended<TAB>en|tr"
};

struct ForgivingItem {
  std::string typed;     // code page 1254
  std::string intended;  // code page 1254
  int direction;         // DIRECTION_EN2TR or DIRECTION_TR2EN: the table intended is a headword of
  long line;             // in the list file, for the misses
};

struct ForgivingList {
  ForgivingListKind kind = ForgivingListKind::UNMARKED;
  std::vector<ForgivingItem> items;
};

// Reads a list (UTF-8; blank lines and lines starting with '#' skipped). Its kind is told by the
// columns of its first line; every line has as many. False with "file:line: message".
bool readForgivingList(const std::string& path, ForgivingList& list, std::string& error);
