/*
 * Reads a forgiving-search list into ForgivingList items, each holding its line number, the typed
 * and intended text in code page 1254, and a direction. The first line that is neither empty nor a
 * comment decides the kind for the whole file: three columns make a misspellings list, any other
 * count an unmarked list. Every later line must have that kind's column count, and the first bad
 * line stops the read with a "path:line: reason" error.
 */
#include "forgiving/forgivingLists.h"

#include "cp1254.h"
#include "dictionary.h"
#include "fileSystem.h"

namespace {

// Splits at every tab and keeps empty columns: a line without a tab gives one column, and "a\t"
// gives two.
std::vector<std::string> columns(const char* text, std::size_t length) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] == '\t') {
      parts.emplace_back();
    } else {
      parts.back() += text[i];
    }
  }
  return parts;
}

// The item of one line's columns, its kind already known; false with the line's fault in why.
bool readItem(ForgivingListKind kind, const std::vector<std::string>& parts, ForgivingItem& item,
              std::string& why) {
  bool misspellings = kind == ForgivingListKind::MISSPELLINGS;
  if (parts.size() != (misspellings ? 3u : 2u)) {
    why = misspellings ? "expected typed<TAB>intended<TAB>en|tr" : "expected typed<TAB>intended";
    return false;
  }
  if (parts[0].empty() || parts[1].empty()) {
    why = "typed and intended may not be empty";
    return false;
  }
  // Unmarked lists are always tr2en; only a misspellings line marked en switches to en2tr.
  item.direction = DIRECTION_TR2EN;
  if (misspellings) {
    if (parts[2] != "en" && parts[2] != "tr") {
      why = "the language is en or tr";
      return false;
    }
    if (parts[2] == "en") item.direction = DIRECTION_EN2TR;
  }
  if (!utf8ToCp1254(parts[0].data(), parts[0].size(), item.typed) ||
      !utf8ToCp1254(parts[1].data(), parts[1].size(), item.intended)) {
    why = "no code page 1254 text";
    return false;
  }
  return true;
}

}  // namespace

bool readForgivingList(const std::string& path, ForgivingList& list, std::string& error) {
  list.items.clear();
  std::string contents;
  if (!readWholeFile(path, contents, error)) return false;
  std::size_t start = 0;
  const char* text = nullptr;
  std::size_t length = 0;
  long number = 0;
  while (nextLine(contents, start, text, length)) {
    ++number;
    // Empty lines and lines starting with '#' are skipped but still counted, so error line numbers
    // match the file.
    if (length == 0 || text[0] == '#') continue;
    std::vector<std::string> parts = columns(text, length);
    // The kind is set only until the first item is stored. Since any bad line returns at once,
    // this means it is set by the first data line.
    if (list.items.empty()) {
      list.kind = parts.size() == 3 ? ForgivingListKind::MISSPELLINGS : ForgivingListKind::UNMARKED;
    }
    ForgivingItem item;
    item.line = number;
    std::string why;
    if (!readItem(list.kind, parts, item, why)) {
      error = path + ":" + std::to_string(number) + ": " + why;
      return false;
    }
    list.items.push_back(item);
  }
  // A file of only blank or comment lines is an error too.
  if (list.items.empty()) {
    error = path + ": no word to measure";
    return false;
  }
  return true;
}
