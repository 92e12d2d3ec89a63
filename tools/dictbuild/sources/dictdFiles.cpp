/*
 * Reads the two files of a dictd dictionary: the index, whose lines give each word's offset and
 * length in base64 digits, and the gzip-compressed data those offsets point into. readDictdIndex
 * validates each line and returns the entries in file order. readDictzip inflates the whole data
 * file through zlib. lineAtOffset maps a data offset back to a line for error messages.
 */
#include "sources/dictdFiles.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "fileSystem.h"

namespace {

// Digits follow the base64 alphabet: 'B' is 1, 'b' 27 and '0' 52, so "Bb" decodes to 1*64+27 = 91.
int dictdDigit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string where(const std::string& path, long line) {
  return path + ":" + std::to_string(line) + ": ";
}

bool isMetaEntry(const std::string& word) {
  return word.compare(0, 10, "00database") == 0 || word.compare(0, 11, "00-database") == 0;
}

}  // namespace

bool decodeDictdNumber(const char* text, std::size_t length, std::uint64_t& value) {
  if (length == 0 || length > 10) return false;  // 60 bits are plenty for any file
  value = 0;
  // When a later digit is invalid, value is left partly built.
  for (std::size_t i = 0; i < length; ++i) {
    int digit = dictdDigit(text[i]);
    if (digit < 0) return false;
    value = value * 64 + std::uint64_t(digit);
  }
  return true;
}

bool readDictdIndex(const std::string& path, std::vector<DictdEntry>& entries,
                    std::string& error) {
  std::string contents;
  if (!readWholeFile(path, contents, error)) return false;
  entries.clear();
  long line = 0;
  std::size_t start = 0;
  const char* text;
  std::size_t length;
  while (nextLine(contents, start, text, length)) {
    // Blank lines are counted too, so messages name the real line of the file.
    ++line;
    if (length == 0) continue;
    const char* tab1 = static_cast<const char*>(std::memchr(text, '\t', length));
    const char* tab2 =
        tab1 ? static_cast<const char*>(std::memchr(tab1 + 1, '\t', text + length - tab1 - 1))
             : nullptr;
    if (!tab2) {
      error = where(path, line) + "expected word<TAB>offset<TAB>length";
      return false;
    }
    DictdEntry entry;
    entry.word.assign(text, tab1);
    entry.indexLine = line;
    std::uint64_t offset, size;
    // A fourth field (some dictd versions add the original headword) is ignored.
    const char* tab3 =
        static_cast<const char*>(std::memchr(tab2 + 1, '\t', text + length - tab2 - 1));
    const char* sizeEnd = tab3 ? tab3 : text + length;
    if (!decodeDictdNumber(tab1 + 1, std::size_t(tab2 - tab1 - 1), offset) ||
        !decodeDictdNumber(tab2 + 1, std::size_t(sizeEnd - tab2 - 1), size)) {
      error = where(path, line) + "offset or length is not a dictd number";
      return false;
    }
    // Meta entries are skipped only after their numbers are checked, so a malformed one still
    // fails the read.
    if (isMetaEntry(entry.word)) continue;
    entry.offset = std::size_t(offset);
    entry.length = std::size_t(size);
    entries.push_back(entry);
  }
  return true;
}

bool readDictzip(const std::string& path, std::string& data, std::string& error) {
  if (!fileExists(path)) {
    error = path + ": no such file";
    return false;
  }
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) {
    error = path + ": cannot open";
    return false;
  }
  // A 128 KiB zlib buffer, read out in 64 KiB chunks.
  gzbuffer(file, 1 << 17);
  data.clear();
  char buffer[1 << 16];
  int got;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0) data.append(buffer, std::size_t(got));
  int code = Z_OK;
  const char* message = gzerror(file, &code);
  // A read error or zlib error code takes precedence over the close and format checks below.
  std::string reason = got < 0 || code != Z_OK ? std::string(message) : std::string();
  // zlib reads a file without the gzip header as it is; a dictzip always has one.
  bool plain = gzdirect(file) != 0;
  int closed = gzclose(file);
  // gzclose can report truncation that the reads did not.
  if (reason.empty() && closed != Z_OK) reason = "truncated or corrupt compressed data";
  if (reason.empty() && plain) reason = "not a dictzip (gzip) file";
  if (!reason.empty()) {
    error = path + ": " + reason;
    data.clear();
    return false;
  }
  return true;
}

long lineAtOffset(const std::string& data, std::size_t offset) {
  offset = std::min(offset, data.size());
  return 1 + long(std::count(data.begin(), data.begin() + long(offset), '\n'));
}
