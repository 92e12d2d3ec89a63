/*
 * Parses the text form of a gettext catalogue into the same CatalogueEntry list that the .mo
 * reader returns. Each keyword line points target at a field of the current entry. Its quoted
 * string, and any bare quoted lines after it, are appended to that field by readQuoted with
 * escapes resolved. A blank line, a new msgctxt or msgid, or the end of the text hands the entry
 * to finish. finish checks the header's charset and keeps entries whose id is not empty. Comment
 * lines are skipped without ending anything.
 */
#include "sources/poCatalogue.h"

#include <cctype>
#include <cstdlib>

namespace {

// The quoted string that starts at text[at] ('"'), its escapes resolved; at moves past it.
bool readQuoted(const std::string& text, std::size_t& at, std::string& out) {
  // Requires text[at] to be the opening quote.
  ++at;  // the opening quote
  while (at < text.size() && text[at] != '"') {
    char c = text[at++];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (at >= text.size()) return false;
    char escape = text[at++];
    switch (escape) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case '"': case '\\': case '\'': case '?': out += escape; break;
      // At most two hex digits are read, so "\x41B" gives "AB", not one longer number.
      case 'x': {
        std::size_t start = at;
        while (at < text.size() && at - start < 2 && std::isxdigit(static_cast<unsigned char>(text[at]))) ++at;
        if (at == start) return false;
        out += char(std::strtol(text.substr(start, at - start).c_str(), nullptr, 16));
        break;
      }
      default:
        // Up to three octal digits: "\101" gives 65, which is 'A'.
        if (escape < '0' || escape > '7') return false;
        {
          int value = escape - '0';
          for (int digits = 1; digits < 3 && at < text.size() && text[at] >= '0' && text[at] <= '7'; ++digits) {
            value = value * 8 + (text[at++] - '0');
          }
          out += char(value);
        }
    }
  }
  // The line ran out before a closing quote.
  if (at >= text.size()) return false;
  ++at;  // the closing quote
  return true;
}

struct PoEntry {
  CatalogueEntry entry;
  // Tells an entry whose msgid is empty (the header) apart from one where no msgid was seen. An
  // entry without msgid, such as a lone msgctxt, is dropped in finish.
  bool hasId = false;
};


// Ends an entry: the header is checked, any other entry with an id kept.
bool finish(PoEntry& current, std::vector<CatalogueEntry>& entries, std::string& error) {
  if (current.hasId) {
    if (current.entry.id.empty()) {
      // The header, unless a context stands before the empty id: then no message at all.
      if (current.entry.context.empty() && !current.entry.translations.empty() &&
          !catalogueHeaderIsUtf8(current.entry.translations[0])) {
        error = "the catalogue is not UTF-8";
        return false;
      }
    } else {
      entries.push_back(current.entry);
    }
  }
  // Resets to a fresh entry. Any target pointer into the old entry must be reassigned before use.
  current = PoEntry();
  return true;
}

}  // namespace

bool readPoCatalogue(const std::string& text, std::vector<CatalogueEntry>& entries,
                     std::string& error) {
  entries.clear();
  PoEntry current;
  // Cleared on a blank line, so a quoted line after a blank is an error rather than a
  // continuation.
  std::string* target = nullptr;  // the string the next quoted line goes on
  std::size_t lineStart = 0;
  long lineNumber = 0;
  while (lineStart < text.size()) {
    ++lineNumber;
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    std::string line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    // Strips the CR of CRLF line endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t at = line.find_first_not_of(" \t");
    auto fail = [&](const char* reason) {
      error = "line " + std::to_string(lineNumber) + ": " + reason;
      return false;
    };
    // A comment neither ends the entry nor clears target. A quoted line after a comment still
    // extends the previous string.
    if (at == std::string::npos || line[at] == '#') {
      if (at == std::string::npos && !finish(current, entries, error)) return fail(error.c_str());
      if (at == std::string::npos) target = nullptr;
      continue;
    }
    if (line[at] != '"') {
      std::size_t keywordEnd = line.find_first_of(" \t", at);
      std::string keyword = line.substr(at, keywordEnd == std::string::npos ? std::string::npos : keywordEnd - at);
      // A new message starts with its context or its id.
      if ((keyword == "msgctxt" || keyword == "msgid") && current.hasId) {
        if (!finish(current, entries, error)) return fail(error.c_str());
      }
      if (keyword == "msgctxt") {
        target = &current.entry.context;
      } else if (keyword == "msgid") {
        current.hasId = true;
        target = &current.entry.id;
      } else if (keyword == "msgid_plural") {
        target = &current.entry.idPlural;
      } else if (keyword == "msgstr" || keyword.compare(0, 7, "msgstr[") == 0) {
        current.entry.translations.emplace_back();
        target = &current.entry.translations.back();
      } else {
        return fail("not a catalogue line");
      }
      // The string is searched for after the keyword, so the keyword's own characters are never
      // mistaken for the quote.
      at = line.find('"', keywordEnd == std::string::npos ? line.size() : keywordEnd);
      if (at == std::string::npos) return fail("a keyword without its string");
    }
    if (!target) return fail("a string outside an entry");
    if (!readQuoted(line, at, *target)) return fail("an unclosed string or an unknown escape");
  }
  // The final entry has no blank line after it. fail lives inside the loop, so the line prefix is
  // added by hand here.
  if (!finish(current, entries, error)) {
    error = "line " + std::to_string(lineNumber) + ": " + error;
    return false;
  }
  return true;
}
