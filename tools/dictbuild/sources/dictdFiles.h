// The dictd format FreeDict ships: an index of "word<TAB>offset<TAB>length" lines (numbers in
// base64 digits, most significant first) and a dictzip (gzip) data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DictdEntry {
  std::string word;
  std::size_t offset;
  std::size_t length;
  long indexLine;
};

// A dictd number ("ig" = 34*64+32); false on an empty text or a character outside the digits.
bool decodeDictdNumber(const char* text, std::size_t length, std::uint64_t& value);

// The index lines in file order, the 00database meta entries left out. False with
// "file:line: message" on a malformed line.
bool readDictdIndex(const std::string& path, std::vector<DictdEntry>& entries,
                    std::string& error);

// The whole uncompressed data file. False with "file: message" when it is missing, not gzip
// or corrupt.
bool readDictzip(const std::string& path, std::string& data, std::string& error);

// 1-based line of the data byte at offset.
long lineAtOffset(const std::string& data, std::size_t offset);
